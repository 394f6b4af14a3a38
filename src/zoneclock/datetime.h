#pragma once
// TDateTime: days since 30 December 1899 as a double, the fraction being the time of day.
// The clock's texts and the operations the panels use are in it; the engine beneath
// counts in Instants, and the two meet here.

#include "base/civil.h"
#include "base/instant.h"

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
// The instant a date value stands for, rounded to the nearest millisecond as its
// calendar fields are; a nonsense value (NaN, far beyond any calendar) stays within
// what an Instant holds. And the date value of an instant, exact to the millisecond
// as far as a double holds it.
Instant InstantOf(TDateTime t);
TDateTime DateTimeOf(Instant t);
