// Reading a typed moment.

#include "zoneclock/moment_input.h"

#include "base/ascii_case.h"
#include "base/text_codec.h"
#include "base/translation.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

constexpr const char *kEnglishDays[7] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
constexpr const char *kEnglishMonths[12] = {"january", "february", "march",     "april",   "may",      "june",
                                            "july",    "august",   "september", "october", "november", "december"};

bool isDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view s)
{
    int n = 0;
    for (const char c : s)
        n = n * 10 + (c - '0');
    return n;
}

// Splits at every character of `separators`; empty when a part is empty or not digits.
std::vector<int> numbers(std::string_view text, std::string_view separators, std::vector<std::size_t> *widths = nullptr)
{
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of(separators, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!isDigits(part) || part.size() > 4)
            return {};
        parts.push_back(number(part));
        if (widths)
            widths->push_back(part.size());
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// A character as the reader compares it: upper case made lower in the scripts the
// program's languages write (Latin, Greek, Cyrillic), the full-width digits, colon,
// comma and space of a CJK input method and Arabic's digits and comma made ASCII. 0 for a character that says
// nothing of the moment: a direction mark or isolate (as an Arabic text pasted from
// the window carries), and Arabic's short vowels and tatweel, which a typist may or
// may not write. (The engine links no ICU; these few ranges are all its languages use.)
char32_t foldedCharacter(char32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 ? c + 1 : c;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0xFF10 && c <= 0xFF1A) // ０-９ and ：
        return c - 0xFF10 + '0';
    if (c >= 0x660 && c <= 0x669) // Arabic-Indic digits, as Egypt writes them
        return c - 0x660 + '0';
    if (c >= 0x6F0 && c <= 0x6F9)
        return c - 0x6F0 + '0';
    if (c == 0xFF0C || c == 0x3001 || c == 0x60C) // ，、 and Arabic's comma
        return ',';
    if (c == 0x3000 || c == 0xA0 || c == 0x202F) // as "p. m." is written with a no-break space
        return ' ';
    if (c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
        c == 0xFEFF || (c >= 0x64B && c <= 0x652) || c == 0x640)
        return 0;
    return c;
}

std::string folded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const textcodec::Utf8Step step = textcodec::decodeUtf8(text, i);
        i += step.length;
        if (!step.valid) {
            out += text[i - step.length];
            continue;
        }
        if (const char32_t c = foldedCharacter(step.codePoint))
            textcodec::appendUtf8(out, c);
    }
    return out;
}

// A name as typed, folded: without the dot that abbreviates it ("Do." and "Do").
std::string bareName(std::string_view name)
{
    std::string n = folded(name);
    while (!n.empty() && n.back() == '.')
        n.pop_back();
    return n;
}

std::size_t characters(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A name matches when typed whole, or as at least its first three letters.
bool names(const std::string &token, const std::string &name)
{
    const std::string typed = bareName(token), n = bareName(name);
    return !n.empty() && !typed.empty() &&
           (typed == n || (characters(typed) >= 3 && n.compare(0, typed.size(), typed) == 0));
}

// A morning or afternoon word as compared: folded, and without the spaces inside
// it ("p. m." as Spanish writes it is one word).
std::string designatorWord(std::string_view word)
{
    std::string out = folded(word);
    out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    return out;
}

struct Reading {
    std::optional<int> hour, minute, second;
    std::optional<bool> afternoon;  // a designator was typed: true for the afternoon
    std::optional<std::int64_t> days; // a date, as days since the calendar's start
    std::optional<int> weekday;       // 0 = Sunday
    std::optional<int> month, dayOfMonth, year; // a date by month name, pieced together
    std::vector<int> loose;                     // numbers typed alone: a day, or "9" of "9 pm"
    std::string error;
};

std::int64_t daysOf(const CalendarFields &date)
{
    return civil::daysFromDate(date.year, date.month, date.day);
}

bool setDate(Reading &r, int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > civil::daysInMonth(year, month)) {
        //: A typed date that the calendar does not have (30 February)
        r.error = i18n::translate("MomentInput", "There is no such date.");
        return false;
    }
    if (r.days) {
        //: Why a typed moment cannot be read: it holds two dates
        r.error = i18n::translate("MomentInput", "Two dates are given.");
        return false;
    }
    r.days = civil::daysFromDate(year, month, day);
    return true;
}

int fullYear(int year, std::size_t width)
{
    return width <= 2 ? 2000 + year : year;
}

// The order of day, month and year in the locale's short date: "dmy", "mdy" or "ymd".
std::string dateOrder(const FormatSettings &fs)
{
    std::string order;
    for (const char c : ascii::lowered(fs.shortDateFormat))
        if ((c == 'd' || c == 'm' || c == 'y') && order.find(c) == std::string::npos)
            order += c;
    return order.size() == 3 ? order : "mdy";
}

bool readTime(Reading &r, std::string token, const FormatSettings &fs)
{
    // A designator written onto the time: "9pm", "9:30am", "21h30" is not one.
    for (const auto &[designator, afternoon] :
         {std::pair{designatorWord(fs.timePMString), true}, std::pair{designatorWord(fs.timeAMString), false},
          std::pair{std::string("pm"), true}, std::pair{std::string("am"), false},
          std::pair{std::string("p"), true}, std::pair{std::string("a"), false}}) {
        if (!designator.empty() && token.size() > designator.size() &&
            token.compare(token.size() - designator.size(), designator.size(), designator) == 0 &&
            std::isdigit(static_cast<unsigned char>(token[token.size() - designator.size() - 1]))) {
            r.afternoon = afternoon;
            token.resize(token.size() - designator.size());
            break;
        }
    }
    // Only the locale's own separator besides ":": "28.03" is a date where dates
    // are written with dots.
    const std::string separators = ":" + fs.timeSeparator;
    const std::vector<int> parts = numbers(token, separators);
    if (parts.empty() || parts.size() > 3 || (parts.size() == 1 && !r.afternoon) || token.size() > 8)
        return false;
    if (r.hour) {
        //: Why a typed moment cannot be read: it holds two times
        r.error = i18n::translate("MomentInput", "Two times are given.");
        return true;
    }
    r.hour = parts[0];
    r.minute = parts.size() > 1 ? parts[1] : 0;
    r.second = parts.size() > 2 ? parts[2] : 0;
    return true;
}

bool readNumericDate(Reading &r, std::string token, const FormatSettings &fs)
{
    std::vector<std::size_t> widths;
    // "28.3." as German writes a day and month.
    const std::string separators = "/.-" + fs.dateSeparator;
    if (token.size() > 1 && separators.find(token.back()) != std::string::npos)
        token.pop_back();
    if (token.size() == 10 && token[4] == '-' && token[7] == '-') {
        const std::vector<int> p = numbers(token, "-", &widths);
        if (p.size() != 3)
            return false;
        setDate(r, p[0], p[1], p[2]);
        return true;
    }
    const std::vector<int> p = numbers(token, separators, &widths);
    if (p.size() < 2 || p.size() > 3)
        return false;
    const std::string order = dateOrder(fs);
    int day = 0, month = 0, year = 0;
    std::size_t at = 0;
    for (const char field : order) {
        if (field == 'y' && p.size() == 2)
            continue; // no year typed
        if (at >= p.size())
            return false;
        (field == 'd' ? day : field == 'm' ? month : year) = p[at];
        if (field == 'y')
            year = fullYear(year, widths[at]);
        ++at;
    }
    if (p.size() == 2)
        year = -1; // this year, filled in by the caller
    if (year == -1) {
        r.month = month;
        r.dayOfMonth = day;
        return true;
    }
    setDate(r, year, month, day);
    return true;
}

bool readWord(Reading &r, const std::string &token, const CalendarFields &today, const FormatSettings &fs)
{
    const std::int64_t now = daysOf(today);
    // In English, and in the user's language as the hint's examples write them.
    const struct {
        const char *word;
        int offset;
    } relative[] = {
        //: A word the user may type for the day of a moment (as in "9:00 today"); one word, as typed
        {QT_TRANSLATE_NOOP("MomentInput", "today"), 0},
        //: A word the user may type for the day after today (as in "9:00 tomorrow"); one word, as typed
        {QT_TRANSLATE_NOOP("MomentInput", "tomorrow"), 1},
        //: A word the user may type for the day before today (as in "9:00 yesterday"); one word, as typed
        {QT_TRANSLATE_NOOP("MomentInput", "yesterday"), -1},
    };
    for (const auto &w : relative)
        if (token == w.word || token == folded(i18n::translate("MomentInput", w.word))) {
            if (r.days) {
                r.error = i18n::translate("MomentInput", "Two dates are given.");
                return true;
            }
            r.days = now + w.offset;
            return true;
        }
    for (const auto &[designator, afternoon] :
         {std::pair{designatorWord(fs.timePMString), true}, std::pair{designatorWord(fs.timeAMString), false},
          std::pair{std::string("pm"), true}, std::pair{std::string("am"), false},
          std::pair{std::string("p.m."), true}, std::pair{std::string("a.m."), false}})
        if (!designator.empty() && token == designator) {
            r.afternoon = afternoon;
            return true;
        }
    for (int d = 0; d < 7; ++d)
        if (names(token, fs.longDayNames[static_cast<std::size_t>(d)]) ||
            names(token, fs.shortDayNames[static_cast<std::size_t>(d)]) || names(token, kEnglishDays[d])) {
            r.weekday = d;
            return true;
        }
    for (int m = 0; m < 12; ++m)
        if (names(token, fs.longMonthNames[static_cast<std::size_t>(m)]) ||
            names(token, fs.shortMonthNames[static_cast<std::size_t>(m)]) || names(token, kEnglishMonths[m])) {
            r.month = m + 1;
            return true;
        }
    return false;
}

} // namespace

TypedMoment ReadTypedMoment(std::string_view text, const CalendarFields &today, const FormatSettings &fs)
{
    // One short sentence; the question asked again below it shows how to type one.
    const auto refused = [](const std::string &why) { return TypedMoment{std::nullopt, why}; };
    // The user's word, quoted as it was typed (never read as a template) and cut to
    // what a line can show; isolated, so that a word of another script keeps its
    // own direction inside the sentence.
    const auto notAMoment = [&refused](std::string_view word) {
        constexpr std::size_t kShown = 40;
        std::string shown(word.substr(0, kShown));
        if (word.size() > kShown) {
            // Cut on a character's boundary: never inside a UTF-8 sequence.
            while (!shown.empty() && (static_cast<unsigned char>(word[shown.size()]) & 0xC0) == 0x80)
                shown.pop_back();
            shown += "\u2026";
        }
        //: %1: a word the user typed, shown as typed
        return refused(i18n::arg(i18n::translate("MomentInput", "\"%1\" is neither a time nor a date."),
                                 "\u2068" + shown + "\u2069"));
    };
    // Compared folded (any case, full-width digits, no direction marks), with the
    // locale's morning and afternoon words written without their inner spaces.
    std::string typed = folded(text);
    for (const std::string &designator : {folded(fs.timeAMString), folded(fs.timePMString)}) {
        if (designator.find(' ') == std::string::npos)
            continue;
        for (std::size_t at = typed.find(designator); at != std::string::npos; at = typed.find(designator, at + 1))
            typed.replace(at, designator.size(), designatorWord(designator));
    }
    text = typed;
    // Words are parted by spaces and commas; "2027-03-28T01:30" is a date and a time.
    // A word of another script ends where a digit starts and the other way round, as
    // Chinese, Japanese and Korean write a time against its words ("明日9:00", "午後9:00").
    // A date written with a dot and a space after each part, as Korean writes it
    // ("27. 3. 28."), is one word: a number that ends in a dot, after one that did.
    const auto datePartFollows = [text](std::size_t from) {
        std::size_t i = from;
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t digits = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i > digits && i < text.size() && text[i] == '.';
    };
    std::vector<std::string> tokens;
    std::string current;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == ' ' && current.size() >= 2 && current.back() == '.' &&
            std::isdigit(static_cast<unsigned char>(current[current.size() - 2])) && datePartFollows(at))
            continue;
        const bool scriptMeetsDigit =
            !current.empty() && ((static_cast<unsigned char>(current.back()) >= 0x80 && std::isdigit(static_cast<unsigned char>(c))) ||
                                 (std::isdigit(static_cast<unsigned char>(current.back())) && static_cast<unsigned char>(c) >= 0x80));
        if (scriptMeetsDigit) {
            tokens.push_back(ascii::lowered(current));
            current.clear();
        }
        if (c == ' ' || c == ',' || c == '\t') {
            if (!current.empty())
                tokens.push_back(ascii::lowered(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        tokens.push_back(ascii::lowered(current));
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].size() > 11 && tokens[i][10] == 't' && tokens[i][4] == '-') {
            tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, tokens[i].substr(11));
            tokens[i].resize(10);
        }

    Reading r;
    bool afterLoose = false;
    for (std::string token : tokens) {
        const bool wasLoose = std::exchange(afterLoose, false);
        // "28." is how German writes a day of the month.
        if (token.size() >= 2 && token.back() == '.' && isDigits(token.substr(0, token.size() - 1)))
            token.pop_back();
        // A number alone is a day of the month beside a month's name, the hour of
        // "9 pm", or a year.
        if (isDigits(token) && token.size() <= 2) {
            r.loose.push_back(number(token));
            afterLoose = true;
            continue;
        }
        if (isDigits(token) && token.size() == 4 && !r.year) {
            r.year = number(token);
            continue;
        }
        if (!readTime(r, token, fs) && !readNumericDate(r, token, fs) && !readWord(r, token, today, fs))
            return notAMoment(token);
        if (!r.error.empty())
            return refused(r.error);
        // "9 pm": the number just before a designator is its hour.
        if (wasLoose && r.afternoon && !r.hour) {
            r.hour = r.loose.back();
            r.minute = r.second = 0;
            r.loose.pop_back();
        }
    }
    // "오후 9", "pm 9": a number alone after a designator is its hour, as before it.
    if (!r.hour && r.afternoon && r.loose.size() == 1 && !r.month) {
        r.hour = r.loose.back();
        r.minute = r.second = 0;
        r.loose.clear();
    }
    if (!r.loose.empty()) {
        if (r.loose.size() > 1 || r.dayOfMonth || !r.month)
            return notAMoment(std::to_string(r.loose.front()));
        r.dayOfMonth = r.loose.front();
    }
    if (!r.hour)
        //: What was typed has no time of day ("tomorrow" alone)
        return refused(i18n::translate("MomentInput", "A moment needs its time of day."));

    int hour = *r.hour;
    if (r.afternoon) {
        if (hour < 1 || hour > 12)
            //: A time typed with a morning or afternoon designator ("9 pm") whose hour is out of range
            return refused(i18n::translate("MomentInput", "A time before am or pm runs from 1 to 12."));
        hour = hour % 12 + (*r.afternoon ? 12 : 0);
    }
    if (hour > 23 || *r.minute > 59 || *r.second > 59)
        //: A typed time with an hour past 23, or minutes or seconds past 59
        return refused(i18n::translate("MomentInput", "There is no such time of day."));

    if (r.month || r.dayOfMonth) {
        if (!r.month || !r.dayOfMonth)
            //: A typed date with a month and no day, a day and no month, or a year alone
            return refused(i18n::translate("MomentInput", "A date needs its day and its month."));
        if (!setDate(r, r.year.value_or(today.year), *r.month, *r.dayOfMonth))
            //: A typed date that the calendar does not have (30 February)
            return refused(i18n::translate("MomentInput", "There is no such date."));
    } else if (r.year) {
        return refused(i18n::translate("MomentInput", "A date needs its day and its month."));
    }
    std::int64_t days = daysOf(today);
    if (r.days) {
        days = *r.days;
        if (r.weekday && civil::weekdayOfDays(days) != *r.weekday)
            //: A date typed with a weekday that it is not
            return refused(i18n::translate("MomentInput", "That date falls on another day of the week."));
    } else if (r.weekday) {
        days += ((*r.weekday - civil::weekdayOfDays(days)) % 7 + 7) % 7;
    }
    const civil::Date date = civil::dateFromDays(days);
    CalendarFields local;
    local.year = static_cast<int>(date.year);
    local.month = date.month;
    local.day = date.day;
    local.hour = hour;
    local.minute = *r.minute;
    local.second = *r.second;
    local.dayOfWeek = civil::weekdayOfDays(days) + 1;
    return {local, {}};
}
