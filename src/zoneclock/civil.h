#pragma once
// Proleptic Gregorian calendar arithmetic on day numbers counted from
// 30 December 1899 (day 0, a Saturday), in plain integers: no tables, no
// allocation, no library time calls, so that the clock tick can afford it.

#include <cstdint>

namespace civil {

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
    const std::int64_t w = (days + 6) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

constexpr bool isLeapYear(std::int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int daysInMonth(std::int64_t year, int month)
{
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

static_assert(daysFromDate(1899, 12, 30) == 0);
static_assert(daysFromDate(1970, 1, 1) == 25'569);
static_assert(dateFromDays(0).year == 1899 && dateFromDays(0).month == 12 &&
              dateFromDays(0).day == 30);
static_assert(weekdayOfDays(0) == 6 && weekdayOfDays(1) == 0 && weekdayOfDays(-1) == 5);

} // namespace civil
