#pragma once
// POSIX TZ rules, as a TZif footer or the TZ variable holds them:
// "EST5EDT,M3.2.0,M11.1.0", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0".
//
// Offsets are kept as seconds east of UTC, the reverse of the string's sign.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Proleptic Gregorian days counted from 1 January 1970.
namespace tzcal {

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr std::int64_t daysFromCivil(std::int64_t year, int month, int day)
{
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = month > 2 ? month - 3 : month + 9;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

struct Civil {
    std::int64_t year;
    int month, day;
};

constexpr Civil civilFromDays(std::int64_t days)
{
    const std::int64_t z = days + 719'468;
    const std::int64_t era = floorDiv(z, 146'097);
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return Civil{yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// 0 = Sunday; 1 January 1970 was a Thursday.
constexpr int weekdayOfDays(std::int64_t days)
{
    const std::int64_t w = (days + 4) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

constexpr bool isLeapYear(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int daysInMonth(std::int64_t year, int month)
{
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

static_assert(daysFromCivil(1970, 1, 1) == 0 && weekdayOfDays(0) == 4);

} // namespace tzcal

struct PosixDateRule {
    enum class Kind { MonthWeekDay, Julian, ZeroBased };
    Kind kind = Kind::MonthWeekDay;
    int month = 0;   // Mm.w.d: 1..12
    int week = 0;    //         1..5, 5 = the last
    int weekday = 0; //         0 = Sunday
    int day = 0;     // Jn: 1..365, 29 February never counted; n: 0..365
    int timeSeconds = 7200; // local time of the change on that day, -167 h .. 167 h
};

struct PosixTz {
    std::string standardName;
    std::int32_t standardOffsetSeconds = 0; // east of UTC
    bool hasDst = false;
    std::string daylightName;
    std::int32_t daylightOffsetSeconds = 0; // east of UTC
    PosixDateRule start; // standard -> daylight, on the standard wall clock
    PosixDateRule end;   // daylight -> standard, on the daylight wall clock
};

// The rule the string states; empty when it is malformed.
std::optional<PosixTz> ParsePosixTz(std::string_view text);

// Seconds since the epoch of the rule's wall-clock moment in `year`, read as if
// it were UTC (so a time of 26:00 lands on the next day).
std::int64_t PosixRuleLocalSeconds(const PosixDateRule &rule, std::int64_t year);

struct PosixYearChanges {
    std::int64_t daylightStartUtc = 0; // seconds since the epoch
    std::int64_t daylightEndUtc = 0;
};

// The UTC instants of the year's two changes of a rule with daylight time.
PosixYearChanges PosixChangesInYear(const PosixTz &tz, std::int64_t year);
