#pragma once
// The date and time formats of the system's locale, in the program's own pattern
// language, and the clock texts made with them.

#include "zoneclock/date_format.h"
#include "zoneclock/datetime.h"

#include <QLocale>
#include <QString>

#include <array>
#include <string>

// Formats from a Qt locale. The C/POSIX locale counts as no locale: every item
// keeps its fallback. Any item the locale leaves empty keeps its fallback too.
FormatSettings formatSettingsFromLocale(const QLocale &locale);
// The locale's full weekday names, index 0 = Sunday; empty for the C locale, so
// that the English names apply.
std::array<std::string, 7> weekdayNamesFromLocale(const QLocale &locale);

// A Qt date pattern ("dd.MM.yyyy", "dddd, MMMM d, yyyy") in the program's language.
// The character given as the date separator becomes the separator element.
std::string translateQtDatePattern(const QString &qtPattern, const QString &dateSeparator);

inline CalendarFields calendarFields(TDateTime t)
{
    return DecodeDateTime(t);
}

inline std::string dateText(TDateTime t, const FormatSettings &fs)
{
    return dateText(calendarFields(t), fs);
}
inline std::string timeText(TDateTime t, const FormatSettings &fs)
{
    return timeText(calendarFields(t), fs);
}
inline std::string dateTimeText(TDateTime t, const FormatSettings &fs)
{
    return dateTimeText(calendarFields(t), fs);
}
