// Date and time texts in the format language of the locale's patterns.
#include "zoneclock/date_format.h"

#include "base/ascii_case.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

// The locale's numeric items read as Windows' StrToIntDef(text, 0) would.
long itemValue(const std::string &item)
{
    char *end = nullptr;
    long v = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0')
        return 0;
    return v;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool startsWithAmpm(std::string_view s)
{
    if (s.size() < 4)
        return false;
    return ascii::equalIgnoringCase(s.substr(0, 4), "AMPM");
}

// An h is read on the 12-hour dial when an AMPM element comes later in the
// pattern, before the next h, or when the pattern opens with an AMPM before its
// first h (as Korean writes the time); quoted text is skipped while looking.
bool twelveHourDialAhead(std::string_view rest)
{
    for (std::size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '\'' || c == '"') {
            std::size_t close = rest.find(c, i + 1);
            if (close == std::string_view::npos)
                return false;
            i = close;
        } else if (c == 'h' || c == 'H') {
            return false;
        } else if ((c == 'a' || c == 'A') && startsWithAmpm(rest.substr(i))) {
            return true;
        }
    }
    return false;
}

void appendNumber(std::string &out, int value, int minDigits)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(minDigits - digits.size(), '0');
    out += digits;
}

// The nested date patterns (ddddd, dddddd) are expanded at most this deep, so that a
// pattern naming itself cannot recurse for ever.
constexpr int kMaxNesting = 2;

void appendFormat(std::string &out, std::string_view pattern, const CalendarFields &t,
                  const FormatSettings &fs, int level)
{
    char lastToken = ' ';
    bool ampmBeforeHour = false, sawHour = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char starter = pattern[i];
        std::size_t count = 1;
        while (i + count < pattern.size() && pattern[i + count] == starter)
            ++count;
        char token = ascii::toUpper(starter);
        if (isLetter(token)) {
            if (token == 'M' && lastToken == 'H')
                token = 'N';
            lastToken = token;
        }
        std::size_t used = count;
        switch (token) {
        case 'Y':
            if (count <= 2)
                appendNumber(out, t.year % 100, 2);
            else
                appendNumber(out, t.year, 4);
            break;
        case 'M':
            if (count <= 2)
                appendNumber(out, t.month, int(count));
            else if (t.month >= 1 && t.month <= 12)
                out += count == 3 ? fs.shortMonthNames[t.month - 1] : fs.longMonthNames[t.month - 1];
            break;
        case 'D':
            if (count <= 2) {
                appendNumber(out, t.day, int(count));
            } else if (count <= 4) {
                if (t.dayOfWeek >= 1 && t.dayOfWeek <= 7)
                    out += count == 3 ? fs.shortDayNames[t.dayOfWeek - 1]
                                      : fs.longDayNames[t.dayOfWeek - 1];
            } else if (level < kMaxNesting) {
                appendFormat(out, count == 5 ? fs.shortDateFormat : fs.longDateFormat, t, fs,
                             level + 1);
            }
            break;
        case 'H': {
            int hour = t.hour;
            sawHour = true;
            if (std::exchange(ampmBeforeHour, false) || twelveHourDialAhead(pattern.substr(i + count))) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            appendNumber(out, hour, count == 1 ? 1 : 2);
            break;
        }
        case 'N':
            appendNumber(out, t.minute, count == 1 ? 1 : 2);
            break;
        case 'S':
            appendNumber(out, t.second, count == 1 ? 1 : 2);
            break;
        case 'A':
            if (startsWithAmpm(pattern.substr(i))) {
                out += t.hour < 12 ? fs.timeAMString : fs.timePMString;
                ampmBeforeHour = !sawHour;
                used = 4;
            } else {
                out += starter;
                used = 1;
            }
            break;
        case '/':
            out += fs.dateSeparator;
            used = 1;
            break;
        case ':':
            out += fs.timeSeparator;
            used = 1;
            break;
        case '\'':
        case '"': {
            std::size_t close = pattern.find(starter, i + 1);
            if (close == std::string_view::npos)
                close = pattern.size();
            out.append(pattern.substr(i + 1, close - i - 1));
            used = close < pattern.size() ? close - i + 1 : close - i;
            break;
        }
        default:
            out += starter;
            used = 1;
            break;
        }
        i += used;
    }
}

} // namespace

std::string FormatSettings::longTimeFormat() const
{
    std::string pattern = itemValue(leadingZeroItem) != 0 ? "hh" : "h";
    pattern += ":mm:ss";
    if (itemValue(clockItem) == 0)
        pattern = designatorFirst ? "AMPM " + pattern : pattern + " AMPM";
    return pattern;
}

std::string formatDateTime(const std::string &pattern, const CalendarFields &t,
                           const FormatSettings &fs)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    appendFormat(out, pattern, t, fs, 0);
    return out;
}

std::string dateText(const CalendarFields &t, const FormatSettings &fs)
{
    return formatDateTime(fs.shortDateFormat, t, fs);
}

std::string timeText(const CalendarFields &t, const FormatSettings &fs)
{
    return formatDateTime(fs.longTimeFormat(), t, fs);
}

std::string dateTimeText(const CalendarFields &t, const FormatSettings &fs)
{
    // Midnight is a time like any other: a clock that left it out would show a date
    // alone for a second every night.
    return dateText(t, fs) + ' ' + timeText(t, fs);
}
