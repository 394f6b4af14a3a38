// TDateTime: calendar fields, and the instant a date value stands for.
#include "zoneclock/datetime.h"

#include "base/civil.h"

#include <cmath>
#include <limits>

// A TDateTime is read linearly on both sides of day 0: -0.25 is 29 December 1899
// 18:00, so that shifting a value by a bias moves it by exactly that much.

namespace {

// Whole milliseconds since 30 December 1899, rounded to nearest, kept within the
// calendar's count (civil::msFromDay0).
std::int64_t millisecondsOf(TDateTime t)
{
    const double ms = std::round(t * static_cast<double>(kMsPerDay));
    constexpr auto kLimit = static_cast<double>(civil::kDay0MsLimit);
    if (std::isnan(ms))
        return 0;
    if (ms >= kLimit)
        return civil::kDay0MsLimit;
    if (ms <= -kLimit)
        return -civil::kDay0MsLimit;
    return static_cast<std::int64_t>(ms);
}

} // namespace

Instant InstantOf(TDateTime t)
{
    return civil::instantOfMsFromDay0(millisecondsOf(t));
}

TDateTime DateTimeOf(Instant t)
{
    // Whole days and the remainder apart, so that large day counts keep their
    // millisecond exactly as far as a double can, and no count overflows.
    const std::int64_t ms = unixMillisecondsOf(t);
    std::int64_t days = ms / kMsPerDay;
    std::int64_t rem = ms % kMsPerDay;
    if (rem < 0) {
        --days;
        rem += kMsPerDay;
    }
    return static_cast<double>(days + civil::kUnixEpochDay) +
           static_cast<double>(rem) / static_cast<double>(kMsPerDay);
}

CalendarFields DecodeDateTime(TDateTime t)
{
    return civil::fieldsFromMilliseconds(millisecondsOf(t));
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
    const std::int64_t days = civil::floorDiv(millisecondsOf(t), kMsPerDay);
    return civil::weekdayOfDays(days) + 1;
}

