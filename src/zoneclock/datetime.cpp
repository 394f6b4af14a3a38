// TDateTime: conversions to milliseconds, calendar fields and Unix time.
#include "zoneclock/datetime.h"

#include "tz/civil.h"

#include <cmath>
#include <limits>

// A TDateTime is read linearly on both sides of day 0: -0.25 is 29 December 1899
// 18:00, so that shifting a value by a bias moves it by exactly that much.

std::int64_t ToMilliseconds(TDateTime t)
{
    const double ms = std::round(t * static_cast<double>(kMsPerDay));
    // Keep nonsense values (NaN, far beyond any calendar) inside the integer range.
    constexpr double kLimit = 9.0e18;
    if (std::isnan(ms))
        return 0;
    if (ms >= kLimit)
        return static_cast<std::int64_t>(kLimit);
    if (ms <= -kLimit)
        return -static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(ms);
}

TDateTime FromMilliseconds(std::int64_t ms)
{
    // Whole days and the remainder apart, so that large day counts keep their
    // millisecond exactly as far as a double can.
    const std::int64_t days = civil::floorDiv(ms, kMsPerDay);
    const std::int64_t rem = ms - days * kMsPerDay;
    return static_cast<double>(days) + static_cast<double>(rem) / static_cast<double>(kMsPerDay);
}

CalendarFields DecodeDateTime(TDateTime t)
{
    return civil::fieldsFromMilliseconds(ToMilliseconds(t));
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond)
{
    // Months outside 1..12 carry into the year, and days, hours and smaller
    // fields carry arithmetically, so every input gives a definite instant.
    const std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    const std::int64_t y = static_cast<std::int64_t>(year) + civil::floorDiv(m0, 12);
    const int m = static_cast<int>(m0 - civil::floorDiv(m0, 12) * 12) + 1;
    const std::int64_t days = civil::daysFromDate(y, m, 1) + (static_cast<std::int64_t>(day) - 1);
    const std::int64_t ms = static_cast<std::int64_t>(hour) * 3'600'000 +
                            static_cast<std::int64_t>(minute) * 60'000 +
                            static_cast<std::int64_t>(second) * 1000 + millisecond;
    return static_cast<double>(days) + static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

int DayOfWeek(TDateTime t)
{
    const std::int64_t days = civil::floorDiv(ToMilliseconds(t), kMsPerDay);
    return civil::weekdayOfDays(days) + 1;
}

namespace {
constexpr double kUnixEpochDays = civil::kUnixEpochDay; // 1 January 1970 as a TDateTime
constexpr double kSecondsPerDay = 86400.0;
} // namespace

TDateTime FromUnixSeconds(double seconds)
{
    return seconds / kSecondsPerDay + kUnixEpochDays;
}

double ToUnixSeconds(TDateTime t)
{
    return (t - kUnixEpochDays) * kSecondsPerDay;
}
