#pragma once
// A moment typed by the user, read as a wall-clock time: "9:00", "21:30",
// "9:00 tomorrow", "Thu 9:00", "2027-03-28 01:30", "28.03.2027 1:30", "9pm", in the
// forms the user's locale uses (its date order and separators, its day and month
// names and its morning and afternoon designators) and in English; in any letter
// case, a weekday with or without its abbreviating dot, a designator before or after
// the time, CJK words written against the digits ("明日9:00", "오후9:00"), full-width
// and Arabic-Indic digits, and direction marks ignored.

#include "zoneclock/date_format.h"

#include <optional>
#include <string>
#include <string_view>

struct TypedMoment {
    std::optional<CalendarFields> local; // the wall-clock time meant; empty when unreadable
    std::string error;                   // why not, in words for the user
};

// text: what was typed. today: the date the zone's clock shows now, which a time
// without a date falls on, and "tomorrow" and weekday names count from (a weekday
// is the next one on or after today). A time is required; seconds are optional.
TypedMoment ReadTypedMoment(std::string_view text, const CalendarFields &today, const FormatSettings &fs);
