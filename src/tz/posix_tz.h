#pragma once
// POSIX TZ rules, as a TZif footer or the TZ variable holds them:
// "EST5EDT,M3.2.0,M11.1.0", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0".
//
// Offsets are kept as seconds east of UTC, the reverse of the string's sign.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
