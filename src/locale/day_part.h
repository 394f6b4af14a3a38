#pragma once
// What part of its day a place is in at a moment: working hours, the early morning
// or the evening, the night, or its weekend, which is the place's own (Friday and
// Saturday in much of the Middle East), from ICU's data of each region.

#include <array>
#include <string>

enum class DayPart {
    Working,      // 08:00 to 18:00 on a working day
    EarlyMorning, // 06:00 to 08:00 on a working day
    Evening,      // 18:00 to 22:00 on a working day
    Night,        // 22:00 to 06:00, every day
    Weekend,      // 06:00 to 22:00 on a day of the region's weekend
};

// The days a region rests on, index 0 = Sunday. A region ICU does not know rests
// as the world does by default (Saturday and Sunday).
using RestDays = std::array<bool, 7>;
RestDays restDaysOf(const std::string &regionCode);

// The rest days of the region a tz zone lies in; a zone of no region ("Etc/UTC")
// rests as the world does by default.
RestDays restDaysOfZone(const std::string &zoneId);

// weekday: 1 = Sunday .. 7 = Saturday; hour 0..23 of the place's own clock.
DayPart dayPartAt(int weekday, int hour, const RestDays &restDays);
