/*
 * Holds a date value, a double counting days from 30 December 1899, to its other forms: calendar
 * fields, an Instant and civil day numbers. Encoding and decoding are checked against literal
 * dates and then against each other by round trips, mostly compared through InstantOf because two
 * doubles may differ in bits and still mean the same millisecond. The last tests leave doubles
 * aside and compare whole-day arithmetic with itself and with <chrono>.
 */
#include "zoneclock/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Fields {
    int year, month, day, hour, minute, second, millisecond, dayOfWeek;
};

// DayOfWeek is asked separately, so a value near midnight fails unless both functions round it to
// the same day.
void expectDecodes(TDateTime t, const Fields &f)
{
    const CalendarFields d = DecodeDateTime(t);
    EXPECT_EQ(d.year, f.year) << t;
    EXPECT_EQ(d.month, f.month) << t;
    EXPECT_EQ(d.day, f.day) << t;
    EXPECT_EQ(d.hour, f.hour) << t;
    EXPECT_EQ(d.minute, f.minute) << t;
    EXPECT_EQ(d.second, f.second) << t;
    EXPECT_EQ(d.millisecond, f.millisecond) << t;
    EXPECT_EQ(d.dayOfWeek, f.dayOfWeek) << t;
    EXPECT_EQ(DayOfWeek(t), f.dayOfWeek) << t;
}

TEST(DateTime, DayZeroIsSaturday30December1899)
{
    expectDecodes(0.0, {1899, 12, 30, 0, 0, 0, 0, 7});
    expectDecodes(1.0, {1899, 12, 31, 0, 0, 0, 0, 1});
    expectDecodes(2.0, {1900, 1, 1, 0, 0, 0, 0, 2});
    // 1900 is no leap year; 2000 is.
    expectDecodes(EncodeDateTime(1900, 3, 1), {1900, 3, 1, 0, 0, 0, 0, 5});
    expectDecodes(EncodeDateTime(2000, 2, 29, 12), {2000, 2, 29, 12, 0, 0, 0, 3});
    expectDecodes(EncodeDateTime(2024, 3, 5, 23, 30), {2024, 3, 5, 23, 30, 0, 0, 3});
    EXPECT_DOUBLE_EQ(EncodeDateTime(2024, 1, 1), 45292.0);
}

TEST(DateTime, RoundsToTheMillisecondBeforeDecoding)
{
    // A double of this size resolves steps of about 0.0006 ms, so 0.4 and 0.6 ms fall clearly on
    // either side of the rounding point. Rounding must come before the split into day and time:
    // done after it, 23:59:59.9996 would stay on the 5th with 24:00 as its time.
    const TDateTime midnight = EncodeDateTime(2024, 3, 6);
    // 23:59:59.999 stays on its own day.
    expectDecodes(midnight - 1.0 / kMsPerDay, {2024, 3, 5, 23, 59, 59, 999, 3});
    // 0.4 ms before midnight rounds up into the next day.
    expectDecodes(midnight - 0.4 / kMsPerDay, {2024, 3, 6, 0, 0, 0, 0, 4});
    // 0.6 ms before midnight rounds to 23:59:59.999.
    expectDecodes(midnight - 0.6 / kMsPerDay, {2024, 3, 5, 23, 59, 59, 999, 3});
    // 01:59:59.9996 counts as 02:00.
    expectDecodes(EncodeDateTime(2024, 3, 10, 2) - 0.4 / kMsPerDay,
                  {2024, 3, 10, 2, 0, 0, 0, 1});
}

// The fraction counts forward from the whole day below: -0.25 is day -1 plus 0.75. OLE Automation
// dates would read it as 06:00 on day 0 instead.
TEST(DateTime, DatesBefore1899AreReadLinearly)
{
    // -0.25 is six hours before day 0: 29 December 1899, 18:00, a Friday.
    expectDecodes(-0.25, {1899, 12, 29, 18, 0, 0, 0, 6});
    expectDecodes(EncodeDateTime(1582, 10, 15, 6), {1582, 10, 15, 6, 0, 0, 0, 6});
    expectDecodes(EncodeDateTime(1, 1, 1), {1, 1, 1, 0, 0, 0, 0, 2});
    // The odd fraction moves the time of day at each step, and the range starts before year 1.
    // Fields hold nothing finer than a millisecond, so the round trip promises the same instant,
    // not the same double.
    for (TDateTime t = -800000.0; t < 80000.0; t += 997.123) {
        const CalendarFields d = DecodeDateTime(t);
        EXPECT_EQ(InstantOf(EncodeDateTime(d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond)),
                  InstantOf(t));
    }
}

// C++ leaves the cast of a NaN or an out-of-range double to an integer undefined, so such values
// must be bounded first. Only month and weekday are held to a range here, not the year.
TEST(DateTime, NonsenseValuesDecodeWithoutFault)
{
    for (double t : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        const CalendarFields d = DecodeDateTime(t);
        EXPECT_GE(d.month, 1);
        EXPECT_LE(d.month, 12);
        EXPECT_GE(d.dayOfWeek, 1);
        EXPECT_LE(d.dayOfWeek, 7);
    }
}

// A date value is the instant it stands for to the nearest millisecond, on both
// sides of day 0 and of 1970, and far beyond any calendar without overflow.
TEST(DateTime, AnInstantAndItsDateValue)
{
    using std::chrono::milliseconds;
    const Instant day0 = Instant{} - milliseconds{25'569LL * 86'400'000};
    struct Case {
        TDateTime t;
        Instant instant;
    } cases[] = {
        {0.0, day0},
        {1.5, day0 + milliseconds{86'400'000 + 43'200'000}},
        {-1.5, day0 - milliseconds{86'400'000 + 43'200'000}},
        {25569.0, Instant{}},
        {EncodeDateTime(2024, 1, 1), Instant{std::chrono::seconds{1'704'067'200}}},
        {EncodeDateTime(1969, 12, 31, 23, 59, 59, 999), Instant{} - milliseconds{1}},
        {1.5 + 0.4 / kMsPerDay, day0 + milliseconds{86'400'000 + 43'200'000}},
        {1.5 + 0.6 / kMsPerDay, day0 + milliseconds{86'400'000 + 43'200'001}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(InstantOf(c.t), c.instant) << c.t;
        EXPECT_EQ(InstantOf(DateTimeOf(c.instant)), c.instant) << c.t;
    }
    EXPECT_DOUBLE_EQ(DateTimeOf(day0 - milliseconds{43'200'000}), -0.5);
    const Instant far = Instant{} + milliseconds{3'913'056'000'123 - 25'569LL * 86'400'000};
    EXPECT_EQ(InstantOf(DateTimeOf(far)), far);
    // Nonsense values land somewhere definite; the ends of time have a date value.
    EXPECT_EQ(InstantOf(std::numeric_limits<double>::quiet_NaN()), day0);
    EXPECT_LT(InstantOf(-std::numeric_limits<double>::infinity()), InstantOf(-1e9));
    EXPECT_GT(InstantOf(std::numeric_limits<double>::infinity()), InstantOf(1e9));
    // 1e11 days are 8.64e18 ms, close to the 9.22e18 that a signed 64-bit count can hold.
    EXPECT_GT(DateTimeOf(kFarFuture), 1e11);
    EXPECT_LT(DateTimeOf(kFarPast), -1e11);
}

// Fields carry over instead of being refused: 30 February 2024 is 1 March because that February
// has 29 days. Code that must reject such input has to check it before encoding.
TEST(DateTime, EncodeCarriesFieldsOutsideTheirRange)
{
    EXPECT_EQ(InstantOf(EncodeDateTime(2023, 13, 1)), InstantOf(EncodeDateTime(2024, 1, 1)));
    EXPECT_EQ(InstantOf(EncodeDateTime(2024, 0, 1)), InstantOf(EncodeDateTime(2023, 12, 1)));
    EXPECT_EQ(InstantOf(EncodeDateTime(2024, 2, 30)), InstantOf(EncodeDateTime(2024, 3, 1)));
    EXPECT_EQ(InstantOf(EncodeDateTime(2024, 3, 1, 24)), InstantOf(EncodeDateTime(2024, 3, 2)));
}

} // namespace

#include "base/civil.h"

#include <chrono>

namespace {

TEST(Calendar, YearOfDayAgreesWithFullDecodingAcrossCenturies)
{
    // Every day from 1600 to 2500 and a sparse walk far beyond.
    for (std::int64_t day = civil::yearStartDay(1600); day < civil::yearStartDay(2500); ++day)
        ASSERT_EQ(civil::yearOfDay(day), civil::dateFromDays(day).year) << day;
    // The step shares no factor with the 146,097 days of the 400-year cycle, so each sample falls
    // on a different place in it. Negative days would expose a division that truncates toward
    // zero.
    for (std::int64_t day = -100'000'000; day < 100'000'000; day += 99'991)
        ASSERT_EQ(civil::yearOfDay(day), civil::dateFromDays(day).year) << day;
}

TEST(Calendar, DaysDatesAndWeekdaysAgreeWithChrono)
{
    // Every day from 1600 to 2500, and far out within what <chrono> holds, against
    // <chrono>'s own calendar.
    using namespace std::chrono;
    // 45,296,789 ms is 12:34:56.789. <chrono> counts days from 1970 and weekdays from Sunday as 0,
    // hence the shift by kUnixEpochDay and the + 1.
    auto agrees = [](std::int64_t day) {
        const year_month_day ymd{sys_days{days{day - civil::kUnixEpochDay}}};
        const CalendarFields f = civil::fieldsFromMilliseconds(day * civil::kMsPerDay + 45'296'789);
        return f.year == int(ymd.year()) && f.month == int(unsigned(ymd.month())) &&
               f.day == int(unsigned(ymd.day())) &&
               f.dayOfWeek == int(weekday{sys_days{ymd}}.c_encoding()) + 1 &&
               civil::daysInMonth(f.year, f.month) ==
                   int(unsigned(year_month_day_last{ymd.year(), month_day_last{ymd.month()}}.day())) &&
               f.hour == 12 && f.minute == 34 && f.second == 56 && f.millisecond == 789;
    };
    for (std::int64_t day = civil::yearStartDay(1600); day < civil::yearStartDay(2500); ++day)
        ASSERT_TRUE(agrees(day)) << day;
    // std::chrono::year reaches only 32,767 either way, which bounds this walk.
    for (std::int64_t day = civil::yearStartDay(-32'000); day < civil::yearStartDay(32'000); day += 997)
        ASSERT_TRUE(agrees(day)) << day;
}

} // namespace
