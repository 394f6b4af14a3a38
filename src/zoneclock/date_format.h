#pragma once
// Date and time texts in the format language of the locale's patterns:
//   d dd ddd dddd ddddd dddddd   day, weekday names, short and long date pattern
//   m mm mmm mmmm                month (minutes when the nearest letter before is h)
//   y yy yyy...                  two- or four-digit year
//   h hh                         hour; on a 12-hour dial when AMPM follows before another h
//   n nn, s ss                   minutes, seconds
//   AMPM                         the morning or afternoon designator
//   / :                          the date and time separators
//   '...' "..."                  copied without the quotes
// Letters match without regard to case; a run of one character in one case is one
// element. Anything else is copied unchanged.

#include "base/civil.h"

#include <array>
#include <string>

// The locale's formats. The defaults are what applies when the locale yields nothing.
struct FormatSettings {
    std::string shortDateFormat = "m/d/yy";
    std::string longDateFormat = "mmmm d, yyyy";
    std::string dateSeparator = "/"; // one character (UTF-8)
    std::string timeSeparator = ":";
    std::string timeAMString = "am";
    std::string timePMString = "pm";
    std::string leadingZeroItem = "0"; // non-zero integer: hours with a leading zero
    std::string clockItem = "0";       // zero: 12-hour clock
    bool designatorFirst = false;      // AM/PM before the time, as Korean writes it
    std::array<std::string, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> longMonthNames{"January", "February", "March",
                                               "April",   "May",      "June",
                                               "July",    "August",   "September",
                                               "October", "November", "December"};
    // Index 0 = Sunday.
    std::array<std::string, 7> shortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> longDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};

    // "h" or "hh", then ":mm:ss", then " AMPM" on a 12-hour clock ("AMPM " before
    // the hour where the locale puts it first).
    std::string longTimeFormat() const;
};

// The pattern applied to one instant.
std::string formatDateTime(const std::string &pattern, const CalendarFields &t,
                           const FormatSettings &fs);

// The short date pattern.
std::string dateText(const CalendarFields &t, const FormatSettings &fs);
// The long time pattern.
std::string timeText(const CalendarFields &t, const FormatSettings &fs);
// The date text, then a blank and the time text, midnight included.
std::string dateTimeText(const CalendarFields &t, const FormatSettings &fs);
