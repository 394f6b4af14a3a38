#pragma once
// The program's one calendar: proleptic Gregorian leap years, month lengths,
// weekdays, the n-th weekday of a month, day numbers and an instant's calendar
// fields. No allocation and no library time calls, so that the clock tick can
// afford it.
//
// Day numbers count from 30 December 1899 (day 0, a Saturday), the day the clock's
// date values start from; an Instant becomes that count of milliseconds in one place
// (msFromDay0). The time zone files count from 1 January 1970; the
// `unix` functions take and give that count, over the same arithmetic.
//
// <chrono>'s year_month_day keeps years within +-32767, and hostile zone files and
// far instants reach beyond that, so days and dates are converted here in 64-bit
// integers (the same algorithm <chrono> uses); weekdays, the n-th weekday of a
// month and the time of day are <chrono>'s own.

#include "base/instant.h"

#include <chrono>
#include <cstdint>

// One instant taken apart; dayOfWeek 1 = Sunday .. 7 = Saturday. The defaults are
// day 0 at midnight.
struct CalendarFields {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 7;
};

namespace civil {

constexpr std::int64_t kMsPerDay = 86'400'000;

struct Date {
    std::int64_t year;
    int month; // 1..12
    int day;   // 1..31
};

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Day 0 (30 December 1899) counted from 1 March of year 0, the era the
// algorithm below works in.
constexpr std::int64_t kDay0FromMarch0 = 693'899;

// 1 January 1970 as a day number.
constexpr std::int64_t kUnixEpochDay = 25'569;

// Day number of a date (month 1..12; day may run past the month's end).
constexpr std::int64_t daysFromDate(std::int64_t year, int month, int day)
{
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;                               // 0..399
    const std::int64_t mp = month > 2 ? month - 3 : month + 9;            // March = 0
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;                // 0..365
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;       // 0..146096
    return era * 146'097 + doe - kDay0FromMarch0;
}

constexpr Date dateFromDays(std::int64_t days)
{
    const std::int64_t z = days + kDay0FromMarch0;
    const std::int64_t era = floorDiv(z, 146'097);
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return Date{yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// 0 = Sunday .. 6 = Saturday; day 0 was a Saturday.
constexpr int weekdayOfDays(std::int64_t days)
{
    using namespace std::chrono;
    return static_cast<int>(weekday{sys_days{std::chrono::days{days - kUnixEpochDay}}}.c_encoding());
}

// The same three on days counted from 1 January 1970.
constexpr std::int64_t unixDaysFromDate(std::int64_t year, int month, int day)
{
    return daysFromDate(year, month, day) - kUnixEpochDay;
}
constexpr Date dateFromUnixDays(std::int64_t unixDays) { return dateFromDays(unixDays + kUnixEpochDay); }
constexpr int weekdayOfUnixDays(std::int64_t unixDays) { return weekdayOfDays(unixDays + kUnixEpochDay); }

constexpr bool isLeapYear(std::int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The tables stand outside the functions so that the clock tick reads them in
// place rather than building them on the stack at each call.
inline constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Month 1..12, in a leap year or not.
constexpr int monthLength(int month, bool leap)
{
    return kMonthLength[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Days of the year before the first of `month` (1..12).
constexpr int daysBeforeMonth(int month, bool leap)
{
    return kDaysBeforeMonth[month - 1] + (month > 2 && leap ? 1 : 0);
}

constexpr int daysInMonth(std::int64_t year, int month)
{
    return monthLength(month, isLeapYear(year));
}

// The day of the month (1..31) of the `week`-th `weekday` (0 = Sunday .. 6) of
// `month` (1..12) in `year`; week 1..5, where 5 is the last such weekday, be it the
// month's fourth or fifth. The calendar, weekdays included, repeats every 400 years
// (146,097 days, a whole number of weeks), so any year is asked of <chrono> as its
// like among 2000..2399, within the years <chrono> keeps.
constexpr int nthWeekdayOfMonth(std::int64_t year, int month, int weekday, int week)
{
    using namespace std::chrono;
    const std::chrono::year y{static_cast<int>(2000 + (year - floorDiv(year, 400) * 400))};
    const std::chrono::month m{static_cast<unsigned>(month)};
    const std::chrono::weekday wd{static_cast<unsigned>(weekday)};
    const sys_days date = week >= 5 ? sys_days{year_month_weekday_last{y, m, weekday_last{wd}}}
                                    : sys_days{year_month_weekday{y, m, weekday_indexed{wd, static_cast<unsigned>(week)}}};
    // Counted from the 1st rather than read back as a date, which would take the
    // day number apart again on every clock tick.
    return static_cast<int>((date - sys_days{y / m / 1}).count()) + 1;
}

// Its inverse: which occurrence of its weekday `day` is in its month (1..4), 5
// when it is the last one, so that the same rule finds it in other years too.
constexpr int weekOfMonth(int day, int monthDays)
{
    return day + 7 > monthDays ? 5 : (day - 1) / 7 + 1;
}

// Day number of 1 January of `year`.
constexpr std::int64_t yearStartDay(std::int64_t year)
{
    const std::int64_t p = year - 1;
    // Days from 1 January of year 1 to 1 January of `year`, less the same for day 0.
    return 365 * p + floorDiv(p, 4) - floorDiv(p, 100) + floorDiv(p, 400) - 693'593;
}

// The year that day number `days` falls in: an estimate from the mean year
// length, then at most a step either way.
constexpr std::int64_t yearOfDay(std::int64_t days)
{
    std::int64_t y = floorDiv((days + 693'593) * 400, 146'097) + 1;
    if (yearStartDay(y) > days)
        --y;
    else if (yearStartDay(y + 1) <= days)
        ++y;
    return y;
}

// The same for years from 1 on, in unsigned arithmetic, for the hot path.
constexpr std::uint64_t yearStartDayFrom1(std::uint64_t year)
{
    const std::uint64_t p = year - 1;
    return 365 * p + p / 4 - p / 100 + p / 400 - 693'593;
}

// Day numbers from -693'593 (1 January of year 1) on.
struct YearOfDay {
    std::uint64_t year;
    std::int64_t startDay;     // 1 January of year
    std::int64_t nextStartDay; // 1 January of year + 1
};
constexpr YearOfDay yearOfDayFrom1(std::int64_t days)
{
    const auto sinceYear1 = static_cast<std::uint64_t>(days + 693'593);
    std::uint64_t y = sinceYear1 * 400 / 146'097 + 1;
    auto start = static_cast<std::int64_t>(yearStartDayFrom1(y));
    if (start > days) {
        --y;
        return {y, static_cast<std::int64_t>(yearStartDayFrom1(y)), start};
    }
    auto next = static_cast<std::int64_t>(yearStartDayFrom1(y + 1));
    if (next <= days) {
        ++y;
        start = next;
        next = static_cast<std::int64_t>(yearStartDayFrom1(y + 1));
    }
    return {y, start, next};
}

// The calendar fields of an instant given in whole milliseconds from day 0.
constexpr CalendarFields fieldsFromMilliseconds(std::int64_t ms)
{
    const std::int64_t days = floorDiv(ms, kMsPerDay);
    const Date date = dateFromDays(days);
    const std::chrono::hh_mm_ss time{std::chrono::milliseconds{ms - days * kMsPerDay}};
    return CalendarFields{static_cast<int>(date.year),
                          date.month,
                          date.day,
                          static_cast<int>(time.hours().count()),
                          static_cast<int>(time.minutes().count()),
                          static_cast<int>(time.seconds().count()),
                          static_cast<int>(time.subseconds().count()),
                          weekdayOfDays(days) + 1};
}

// An instant as the calendar counts: milliseconds from day 0, kept within +-9e18 so
// that a far instant shifted by any bias still fits; and back.
constexpr std::int64_t kUnixEpochMs = kUnixEpochDay * kMsPerDay;
constexpr std::int64_t kDay0MsLimit = 9'000'000'000'000'000'000;
constexpr std::int64_t msFromDay0(Instant t)
{
    const std::int64_t ms = unixMillisecondsOf(t);
    if (ms >= kDay0MsLimit - kUnixEpochMs)
        return kDay0MsLimit;
    if (ms <= -kDay0MsLimit - kUnixEpochMs)
        return -kDay0MsLimit;
    return ms + kUnixEpochMs;
}
constexpr Instant instantOfMsFromDay0(std::int64_t ms)
{
    return Instant{std::chrono::milliseconds{ms - kUnixEpochMs}};
}

static_assert(yearStartDay(1900) == 2 && yearStartDay(1970) == kUnixEpochDay);
static_assert(msFromDay0(Instant{}) == kUnixEpochMs && instantOfMsFromDay0(kUnixEpochMs) == Instant{} &&
              msFromDay0(kFarFuture) == kDay0MsLimit && msFromDay0(kFarPast) == -kDay0MsLimit);
static_assert(yearOfDay(1) == 1899 && yearOfDay(2) == 1900 && yearOfDay(-693'593) == 1 &&
              yearOfDay(-693'594) == 0);
static_assert(yearStartDayFrom1(1900) == 2 && yearStartDayFrom1(1) == static_cast<std::uint64_t>(-693'593));
static_assert(yearOfDayFrom1(1).year == 1899 && yearOfDayFrom1(2).year == 1900 &&
              yearOfDayFrom1(2).startDay == 2 && yearOfDayFrom1(1).nextStartDay == 2);
static_assert(daysFromDate(1899, 12, 30) == 0);
static_assert(daysFromDate(1970, 1, 1) == kUnixEpochDay);
static_assert(dateFromDays(0).year == 1899 && dateFromDays(0).month == 12 &&
              dateFromDays(0).day == 30);
static_assert(weekdayOfDays(0) == 6 && weekdayOfDays(1) == 0 && weekdayOfDays(-1) == 5 &&
              weekdayOfDays(-146'097 * 1000) == 6);
static_assert(daysBeforeMonth(3, true) == 60 && daysBeforeMonth(3, false) == 59 &&
              monthLength(2, true) == 29 && daysInMonth(1900, 2) == 28 && daysInMonth(2000, 2) == 29);
static_assert(fieldsFromMilliseconds(-1).year == 1899 && fieldsFromMilliseconds(-1).day == 29 &&
              fieldsFromMilliseconds(-1).hour == 23 && fieldsFromMilliseconds(-1).millisecond == 999 &&
              fieldsFromMilliseconds(-1).dayOfWeek == 6);
// March and February 2026 both start on a Sunday: March has five, February four.
// June 2026 starts on a Monday, August 2026 on a Saturday.
static_assert(nthWeekdayOfMonth(2026, 3, 0, 5) == 29 && nthWeekdayOfMonth(2026, 2, 0, 5) == 22 &&
              nthWeekdayOfMonth(2026, 3, 0, 1) == 1 && nthWeekdayOfMonth(2026, 6, 0, 1) == 7 &&
              nthWeekdayOfMonth(2026, 8, 5, 5) == 28 && nthWeekdayOfMonth(2026, 8, 5, 4) == 28 &&
              nthWeekdayOfMonth(2028, 2, 2, 5) == 29);
// Years far beyond <chrono>'s, either way, 400 years apart from 2026.
static_assert(nthWeekdayOfMonth(2026 + 400 * 1'000'000'000LL, 3, 0, 5) == 29 &&
              nthWeekdayOfMonth(2026 - 400 * 1'000'000'000LL, 2, 0, 5) == 22 &&
              nthWeekdayOfMonth(-374, 3, 0, 2) == 8);
static_assert(weekOfMonth(29, 31) == 5 && weekOfMonth(22, 28) == 5 && weekOfMonth(22, 31) == 4 &&
              weekOfMonth(7, 30) == 1 && weekOfMonth(24, 31) == 4 && weekOfMonth(25, 31) == 5 &&
              weekOfMonth(8, 28) == 2);
// 1 January 1970 was a Thursday.
static_assert(unixDaysFromDate(1970, 1, 1) == 0 && weekdayOfUnixDays(0) == 4 &&
              dateFromUnixDays(-1).year == 1969 && dateFromUnixDays(-1).day == 31);

} // namespace civil
