#pragma once
// TDateTime: days since 30 December 1899 as a double, the fraction being the time of day.

#include "tz/civil.h"

#include <cstdint>

using TDateTime = double;

// What DecodeDateTime gives is the calendar's one set of fields; the older name
// stays for the callers that use it.
using DecodedDateTime = CalendarFields;

constexpr double kMinutesPerDay = 1440.0;
constexpr std::int64_t kMsPerDay = civil::kMsPerDay;

// Rounds to the nearest millisecond first, so 23:59:59.9996 decodes as the next day.
CalendarFields DecodeDateTime(TDateTime t);
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0, int millisecond = 0);
// Weekday number 1 (Sunday) .. 7 (Saturday), after millisecond rounding.
int DayOfWeek(TDateTime t);
// Whole milliseconds since 30 December 1899, rounded to nearest.
std::int64_t ToMilliseconds(TDateTime t);
TDateTime FromMilliseconds(std::int64_t ms);
// Conversions to and from seconds since the Unix epoch (1 January 1970, UTC).
TDateTime FromUnixSeconds(double seconds);
double ToUnixSeconds(TDateTime t);
