#include "zoneclock/clock.h"

#include "support/zone_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Fixes the clocks, the machine's zone and the weekday names for one test.
class FakeClock : public ClockSource {
public:
    TDateTime utc = 0;
    TDateTime local = 0;
    win::TIME_ZONE_INFORMATION machine;
    Instant utcNow() override { return InstantOf(utc); }
    TDateTime localNow() override { return local; }
    win::TIME_ZONE_INFORMATION machineZone(Instant) override { return machine; }
    std::string weekdayName(int dayOfWeek) override { return "day" + std::to_string(dayOfWeek); }
};

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { setClockSource(&fake); }
    void TearDown() override { setClockSource(nullptr); }
    FakeClock fake;
};

using test_support::zoneWithRules;

// Rules are {wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds}.
// US Eastern: second Sunday of March 02:00, first Sunday of November 02:00.
const win::TIME_ZONE_INFORMATION kEastern =
    zoneWithRules(300, -60, {0, 3, 0, 2, 2, 0, 0, 0}, {0, 11, 0, 1, 2, 0, 0, 0});
// Sydney: first Sunday of October 02:00, first Sunday of April 03:00.
const win::TIME_ZONE_INFORMATION kSydney =
    zoneWithRules(-600, -60, {0, 10, 0, 1, 2, 0, 0, 0}, {0, 4, 0, 1, 3, 0, 0, 0});
// Central Europe: last Sunday of March 02:00, last Sunday of October 03:00.
const win::TIME_ZONE_INFORMATION kBerlin =
    zoneWithRules(-60, -60, {0, 3, 0, 5, 2, 0, 0, 0}, {0, 10, 0, 5, 3, 0, 0, 0});
// A change at 24:00 of the last Thursday of March, written as 23:59:59.999.
const win::TIME_ZONE_INFORMATION kMidnightChange =
    zoneWithRules(-120, -60, {0, 3, 4, 5, 23, 59, 59, 999}, {0, 10, 5, 5, 1, 0, 0, 0});
// Morocco: standard +01:00, an hour back for Ramadan (second Sunday of March
// 03:00 to second Sunday of April 02:00 in 2024): the "daylight" offset is behind.
const win::TIME_ZONE_INFORMATION kCasablanca =
    zoneWithRules(-60, 60, {0, 3, 0, 2, 3, 0, 0, 0}, {0, 4, 0, 2, 2, 0, 0, 0});
// Calendar-day rules: 15 March 02:00 to 20 October 03:00, every year.
const win::TIME_ZONE_INFORMATION kFixedDates =
    zoneWithRules(0, -60, {2024, 3, 0, 15, 2, 0, 0, 0}, {2024, 10, 0, 20, 3, 0, 0, 0});

TDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return EncodeDateTime(y, mo, d, h, mi, s, ms);
}

TDateTime msBefore(TDateTime t)
{
    return DateTimeOf(InstantOf(t) - std::chrono::milliseconds{1});
}

struct DaylightCase {
    const char *what;
    const win::TIME_ZONE_INFORMATION *zone;
    TDateTime utc;
    bool daylight;
};

TEST_F(ClockTest, DaylightFollowsEachZonesRulesAtTheExactMillisecond)
{
    const DaylightCase cases[] = {
        // New York 2024: from 10 March 07:00 UTC to 3 November 06:00 UTC.
        {"Eastern, winter", &kEastern, at(2024, 1, 15, 12), false},
        {"Eastern, last ms of EST", &kEastern, msBefore(at(2024, 3, 10, 7)), false},
        {"Eastern, first ms of EDT", &kEastern, at(2024, 3, 10, 7), true},
        {"Eastern, summer", &kEastern, at(2024, 7, 15), true},
        {"Eastern, last ms of EDT", &kEastern, msBefore(at(2024, 11, 3, 6)), true},
        {"Eastern, first ms of EST", &kEastern, at(2024, 11, 3, 6), false},
        {"Eastern, 2025 start", &kEastern, at(2025, 3, 9, 7), true},
        {"Eastern, 2025 day before", &kEastern, at(2025, 3, 8, 7), false},
        // Sydney 2024: until 6 April 16:00 UTC, again from 5 October 16:00 UTC.
        {"Sydney, January", &kSydney, at(2024, 1, 15), true},
        {"Sydney, last ms of AEDT", &kSydney, msBefore(at(2024, 4, 6, 16)), true},
        {"Sydney, first ms of AEST", &kSydney, at(2024, 4, 6, 16), false},
        {"Sydney, July", &kSydney, at(2024, 7, 1), false},
        {"Sydney, last ms of AEST", &kSydney, msBefore(at(2024, 10, 5, 16)), false},
        {"Sydney, first ms of AEDT", &kSydney, at(2024, 10, 5, 16), true},
        {"Sydney, new year's eve UTC, new year there", &kSydney, at(2024, 12, 31, 14), true},
        // Week 5 is the last: 31 March 2024 (five Sundays), 26 March 2023 (four).
        {"Berlin 2024, before", &kBerlin, msBefore(at(2024, 3, 31, 1)), false},
        {"Berlin 2024, after", &kBerlin, at(2024, 3, 31, 1), true},
        {"Berlin 2024, not the 4th Sunday", &kBerlin, at(2024, 3, 24, 12), false},
        {"Berlin 2023, before", &kBerlin, msBefore(at(2023, 3, 26, 1)), false},
        {"Berlin 2023, after", &kBerlin, at(2023, 3, 26, 1), true},
        {"Berlin 2024, last ms of CEST", &kBerlin, msBefore(at(2024, 10, 27, 1)), true},
        {"Berlin 2024, first ms of CET", &kBerlin, at(2024, 10, 27, 1), false},
        // 24:00 of Thursday 28 March 2024 at +02:00 is 22:00:00.000 UTC, not a
        // millisecond before, though the rule writes it as 23:59:59.999.
        {"midnight change, 2 ms early", &kMidnightChange, at(2024, 3, 28, 21, 59, 59, 998), false},
        {"midnight change, 1 ms early", &kMidnightChange, at(2024, 3, 28, 21, 59, 59, 999), false},
        {"midnight change, at 24:00", &kMidnightChange, at(2024, 3, 28, 22), true},
        // Ramadan 2024: from 10 March 02:00 UTC to 14 April 02:00 UTC.
        {"Casablanca, before", &kCasablanca, msBefore(at(2024, 3, 10, 2)), false},
        {"Casablanca, start", &kCasablanca, at(2024, 3, 10, 2), true},
        {"Casablanca, last ms", &kCasablanca, msBefore(at(2024, 4, 14, 2)), true},
        {"Casablanca, end", &kCasablanca, at(2024, 4, 14, 2), false},
        {"Casablanca, summer", &kCasablanca, at(2024, 7, 1), false},
        // Calendar days, in the rule's year and in any other.
        {"fixed 2024, before", &kFixedDates, msBefore(at(2024, 3, 15, 2)), false},
        {"fixed 2024, start", &kFixedDates, at(2024, 3, 15, 2), true},
        {"fixed 2024, last ms", &kFixedDates, msBefore(at(2024, 10, 20, 2)), true},
        {"fixed 2024, end", &kFixedDates, at(2024, 10, 20, 2), false},
        {"fixed 2031, start", &kFixedDates, at(2031, 3, 15, 2), true},
        {"fixed 1950, summer", &kFixedDates, at(1950, 7, 1), true},
    };
    for (const DaylightCase &c : cases) {
        EXPECT_EQ(ZoneInDaylightAt(*c.zone, InstantOf(c.utc)), c.daylight) << c.what;
        fake.utc = c.utc;
        EXPECT_EQ(ZoneInDaylight(*c.zone), c.daylight) << c.what << " (now)";
        const int expected = c.zone->Bias + (c.daylight ? c.zone->DaylightBias : c.zone->StandardBias);
        EXPECT_EQ(ZoneBiasAt(*c.zone, InstantOf(c.utc)), expected) << c.what;
        EXPECT_EQ(CurrentZoneBias(*c.zone), expected) << c.what << " (now)";
    }
}

TEST_F(ClockTest, ChangesNearTheTurnOfTheYearLookAcrossIt)
{
    // Daylight ends at 00:30 on 1 January daylight time, i.e. 23:30 UTC on
    // 31 December, while standard time there is still the old year.
    const win::TIME_ZONE_INFORMATION endsAtNewYear =
        zoneWithRules(0, -60, {1, 10, 0, 1, 2, 0, 0, 0}, {1, 1, 0, 1, 0, 30, 0, 0});
    EXPECT_TRUE(ZoneInDaylightAt(endsAtNewYear, InstantOf(msBefore(at(2024, 12, 31, 23, 30)))));
    EXPECT_FALSE(ZoneInDaylightAt(endsAtNewYear, InstantOf(at(2024, 12, 31, 23, 30))));
    // With the "daylight" clock behind, a change written for 31 December 23:30
    // falls on 1 January 00:30 UTC of the next year.
    const win::TIME_ZONE_INFORMATION endsAfterNewYear =
        zoneWithRules(0, 60, {1, 6, 0, 1, 0, 0, 0, 0}, {1, 12, 0, 31, 23, 30, 0, 0});
    EXPECT_TRUE(ZoneInDaylightAt(endsAfterNewYear, InstantOf(at(2025, 1, 1, 0, 15))));
    EXPECT_FALSE(ZoneInDaylightAt(endsAfterNewYear, InstantOf(at(2025, 1, 1, 0, 30))));
    EXPECT_FALSE(ZoneInDaylightAt(endsAfterNewYear, InstantOf(at(2025, 5, 31))));
    EXPECT_TRUE(ZoneInDaylightAt(endsAfterNewYear, InstantOf(at(2025, 6, 1))));
}

TEST_F(ClockTest, FarYearsFollowTheSameRules)
{
    // The calendar repeats every 400 years (146,097 days, whole weeks), and so
    // must every answer, far before day 0 as well as far ahead.
    const win::TIME_ZONE_INFORMATION *zones[] = {&kEastern, &kSydney, &kCasablanca, &kFixedDates};
    for (const win::TIME_ZONE_INFORMATION *z : zones) {
        for (TDateTime t = at(2024, 1, 1); t < at(2025, 1, 1); t += 0.37) {
            const bool daylight = ZoneInDaylightAt(*z, InstantOf(t));
            for (int cycles : {-7, -1, 1, 20})
                ASSERT_EQ(ZoneInDaylightAt(*z, InstantOf(t + cycles * 146'097.0)), daylight) << t << " " << cycles;
        }
    }
}

// An instant no clock gives (NaN, infinite, far past any calendar) still gets one
// defined answer, reached without an undefined conversion on the way (the
// sanitizer build checks that part).
TEST_F(ClockTest, NonsenseInstantsGetADefinedAnswer)
{
    // NaN is read as day 0, 30 December 1899: summer in Sydney, winter in New York.
    const double nan = std::nan("");
    EXPECT_FALSE(ZoneInDaylightAt(kEastern, InstantOf(nan)));
    EXPECT_TRUE(ZoneInDaylightAt(kSydney, InstantOf(nan)));
    EXPECT_EQ(ZoneBiasAt(kSydney, InstantOf(nan)), -660);
    // Its local time stays NaN rather than becoming a plausible time.
    EXPECT_TRUE(std::isnan(ZoneLocalTime(kSydney, nan)));

    const double inf = std::numeric_limits<double>::infinity();
    for (double far : {inf, -inf, 1e300, -1e300}) {
        // One of the zone's own two biases, and a local time as far out as the
        // instant (the bias is below what a double that size can show).
        const int bias = ZoneBiasAt(kSydney, InstantOf(far));
        EXPECT_TRUE(bias == -600 || bias == -660) << far;
        EXPECT_EQ(ZoneLocalTime(kSydney, far), far) << far;
        EXPECT_EQ(ZoneInDaylightAt(kEastern, InstantOf(far)), ZoneBiasAt(kEastern, InstantOf(far)) == 240) << far;
    }
}

TEST_F(ClockTest, NoDaylightWithoutBothRules)
{
    const win::SYSTEMTIME march{0, 3, 0, 2, 2, 0, 0, 0};
    const win::SYSTEMTIME november{0, 11, 0, 1, 2, 0, 0, 0};
    const win::SYSTEMTIME none{};
    const win::TIME_ZONE_INFORMATION daylightOnly = zoneWithRules(300, -60, march, none, 7);
    const win::TIME_ZONE_INFORMATION standardOnly = zoneWithRules(300, -60, none, november, 7);
    for (TDateTime t : {at(2024, 1, 15), at(2024, 7, 15), at(2024, 12, 15)}) {
        EXPECT_FALSE(ZoneInDaylightAt(daylightOnly, InstantOf(t)));
        EXPECT_FALSE(ZoneInDaylightAt(standardOnly, InstantOf(t)));
        // A zone without a standard rule ignores its StandardBias.
        EXPECT_EQ(ZoneBiasAt(daylightOnly, InstantOf(t)), 300);
        EXPECT_EQ(ZoneBiasAt(standardOnly, InstantOf(t)), 307);
    }
}

// Rules whose two changes fall on one instant make a daylight period of no length:
// standard time holds on both sides of it, all year.
TEST_F(ClockTest, TwoChangesAtOneInstantLeaveStandardTime)
{
    // Last Sunday of March (31 March 2024): to daylight time at 02:00 on the standard
    // clock, back at 03:00 on the daylight one, both 02:00 UTC.
    const win::TIME_ZONE_INFORMATION tie = zoneWithRules(0, -60, {0, 3, 0, 5, 2, 0, 0, 0}, {0, 3, 0, 5, 3, 0, 0, 0});
    // The same with the daylight clock behind: both changes at 03:00 UTC.
    const win::TIME_ZONE_INFORMATION tieBehind = zoneWithRules(-60, 60, {0, 3, 0, 5, 4, 0, 0, 0}, {0, 3, 0, 5, 3, 0, 0, 0});
    struct Case {
        const win::TIME_ZONE_INFORMATION *zone;
        TDateTime utc;
        int bias;
    } cases[] = {
        {&tie, msBefore(at(2024, 3, 31, 2)), 0}, {&tie, at(2024, 3, 31, 2), 0},
        {&tie, at(2024, 3, 31, 2, 30), 0},       {&tie, at(2024, 7, 1), 0},
        {&tie, at(2024, 1, 1), 0},               {&tieBehind, at(2024, 3, 31, 3), -60},
        {&tieBehind, at(2024, 3, 31, 3, 30), -60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.utc);
        EXPECT_FALSE(ZoneInDaylightAt(*c.zone, InstantOf(c.utc)));
        EXPECT_EQ(ZoneBiasAt(*c.zone, InstantOf(c.utc)), c.bias);
    }
    const auto changes = RuleChangesInYear(tie, 2024);
    ASSERT_TRUE(changes);
    EXPECT_EQ(changes->toDaylight, changes->toStandard) << "the two changes do fall on one instant";
}

TEST_F(ClockTest, ZoneLocalTimeShiftsByTheBiasInForceAtThatInstant)
{
    // India: no rules, Bias -330.
    win::TIME_ZONE_INFORMATION kolkata;
    kolkata.Bias = -330;
    EXPECT_EQ(InstantOf(ZoneLocalTime(kolkata, at(2024, 1, 1, 20))),
              InstantOf(at(2024, 1, 2, 1, 30)));

    // Now is July, when New York keeps daylight time; January is shifted by
    // January's bias all the same.
    fake.utc = at(2024, 7, 1, 12);
    EXPECT_EQ(InstantOf(ZoneLocalTime(kEastern, at(2024, 1, 15, 12))),
              InstantOf(at(2024, 1, 15, 7)));
    EXPECT_EQ(InstantOf(ZoneLocalTime(kEastern, fake.utc)), InstantOf(at(2024, 7, 1, 8)));

    // The hour that clocks go back happens twice in local time, once per UTC hour.
    EXPECT_EQ(InstantOf(ZoneLocalTime(kEastern, msBefore(at(2024, 11, 3, 6)))),
              InstantOf(at(2024, 11, 3, 1, 59, 59, 999)));
    EXPECT_EQ(InstantOf(ZoneLocalTime(kEastern, at(2024, 11, 3, 6))),
              InstantOf(at(2024, 11, 3, 1)));
    // Ramadan: clocks go from 03:00 back to 02:00.
    EXPECT_EQ(InstantOf(ZoneLocalTime(kCasablanca, at(2024, 3, 10, 2))),
              InstantOf(at(2024, 3, 10, 2)));
    EXPECT_EQ(InstantOf(ZoneLocalTime(kCasablanca, msBefore(at(2024, 3, 10, 2)))),
              InstantOf(at(2024, 3, 10, 2, 59, 59, 999)));
}

TEST_F(ClockTest, AcrossMidnightTheWeekdayIsTheZonesOwn)
{
    win::TIME_ZONE_INFORMATION plusOne;
    plusOne.Bias = -60;
    const TDateTime local = ZoneLocalTime(plusOne, at(2024, 3, 5, 23, 30)); // a Tuesday in UTC
    EXPECT_EQ(InstantOf(local), InstantOf(at(2024, 3, 6, 0, 30)));
    EXPECT_EQ(WeekdayName(local), "day4"); // Wednesday
}

TEST_F(ClockTest, TheMachinesZoneAndLocalClockNeverEnterAnotherZonesAnswer)
{
    const TDateTime instants[] = {at(2024, 3, 10, 7), msBefore(at(2024, 3, 10, 7)), at(2024, 7, 1),
                                  at(2024, 11, 3, 6), at(2024, 12, 31, 23, 59)};
    const win::TIME_ZONE_INFORMATION machines[] = {win::TIME_ZONE_INFORMATION{}, kSydney, kBerlin,
                                              zoneWithRules(-840, -120, {0, 1, 0, 1, 0, 0, 0, 0},
                                                   {0, 12, 0, 5, 0, 0, 0, 0})};
    for (TDateTime t : instants) {
        fake.utc = t;
        fake.machine = win::TIME_ZONE_INFORMATION{};
        fake.local = t;
        const bool daylight = ZoneInDaylight(kEastern);
        const int bias = CurrentZoneBias(kEastern);
        const TDateTime shown = ZoneLocalTime(kEastern, NowUtc());
        for (const win::TIME_ZONE_INFORMATION &machine : machines) {
            fake.machine = machine;
            fake.local = t + 0.3; // a local clock that agrees with nothing
            EXPECT_EQ(ZoneInDaylight(kEastern), daylight);
            EXPECT_EQ(CurrentZoneBias(kEastern), bias);
            EXPECT_EQ(ZoneLocalTime(kEastern, NowUtc()), shown);
        }
    }
}

TEST_F(ClockTest, TheMachinesOwnBiasFollowsItsOwnRule)
{
    fake.machine = kEastern;
    fake.utc = at(2024, 7, 1, 12);
    EXPECT_EQ(CurrentLocalBias(), 240);
    fake.utc = at(2024, 1, 1, 12);
    EXPECT_EQ(CurrentLocalBias(), 300);
    EXPECT_EQ(NowUtc(), fake.utc);
}

TEST_F(ClockTest, WeekdayNameRoundsToTheMillisecond)
{
    EXPECT_EQ(WeekdayName(0.0), "day7");
    EXPECT_EQ(WeekdayName(1.0), "day1");
    EXPECT_EQ(WeekdayName(1.0 - 1.0 / kMsPerDay), "day7");
    EXPECT_EQ(WeekdayName(1.0 - 0.4 / kMsPerDay), "day1");
}

TEST(SystemClockSource, WeekdayNamesFallBackToEnglishWhereTheLocaleGivesNone)
{
    setClockSource(nullptr);
    setWeekdayNames({"", "lundi", "", "", "", "", ""});
    EXPECT_EQ(WeekdayName(0.0), "Saturday");
    EXPECT_EQ(WeekdayName(1.0), "Sunday");
    EXPECT_EQ(WeekdayName(2.0), "lundi");
    setWeekdayNames({});
    const char *english[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int d = 1; d <= 7; ++d)
        EXPECT_EQ(clockSource().weekdayName(d), english[d - 1]);
}

} // namespace
