// POSIX TZ rules: the parser and the changes they make in a year.
#include "tz/posix_tz.h"

#include "base/civil.h"

namespace {

// Reads a POSIX TZ string into a PosixTz and works out when its two changes fall in a given year.
// Each small parser takes a position and returns the one just past what it read, or kFail;
// ParsePosixTz chains them from left to right, so a result has to be checked before it is used as
// an index. PosixChangesInYear then turns the stored date rules into UTC instants through
// PosixRuleLocalSeconds. The sign of an offset is turned once, in parseOffset, and later
// arithmetic relies on seconds east of UTC.
constexpr std::size_t kFail = std::string_view::npos;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// number = digit { digit }, at most maxValue
std::size_t parseNumber(std::string_view s, std::size_t pos, int maxValue, int &value)
{
    std::size_t p = pos;
    int v = 0;
    while (p < s.size() && isDigit(s[p])) {
        v = v * 10 + (s[p] - '0');
        // Checked at each digit, so a long run of digits stops before v can overflow. Leading
        // zeros pass: "007" is 7.
        if (v > maxValue)
            return kFail;
        ++p;
    }
    if (p == pos)
        return kFail;
    value = v;
    return p;
}

// name = alpha alpha alpha { alpha } | "<" (alnum | "+" | "-") x3 { ... } ">"
std::size_t parseName(std::string_view s, std::size_t pos, std::string &name)
{
    std::size_t p = pos;
    if (p < s.size() && s[p] == '<') {
        ++p;
        const std::size_t begin = p;
        while (p < s.size() && (isAlpha(s[p]) || isDigit(s[p]) || s[p] == '+' || s[p] == '-'))
            ++p;
        // The three-character minimum leaves out the brackets, which are not stored either:
        // "<+11>" gives "+11".
        if (p >= s.size() || s[p] != '>' || p - begin < 3)
            return kFail;
        name.assign(s.substr(begin, p - begin));
        return p + 1;
    }
    while (p < s.size() && isAlpha(s[p]))
        ++p;
    if (p - pos < 3)
        return kFail;
    name.assign(s.substr(pos, p - pos));
    return p;
}

// hms = hh [ ":" mm [ ":" ss ] ]   (hh at most maxHours)
std::size_t parseHms(std::string_view s, std::size_t pos, int maxHours, int &seconds)
{
    int h = 0, m = 0, sec = 0;
    std::size_t p = parseNumber(s, pos, maxHours, h);
    if (p == kFail)
        return kFail;
    if (p < s.size() && s[p] == ':') {
        p = parseNumber(s, p + 1, 59, m);
        if (p == kFail)
            return kFail;
        if (p < s.size() && s[p] == ':') {
            p = parseNumber(s, p + 1, 59, sec);
            if (p == kFail)
                return kFail;
        }
    }
    // Only the hours are held to maxHours, so "24:59:59" passes with a limit of 24 and gives
    // 89999.
    seconds = h * 3600 + m * 60 + sec;
    return p;
}

// signed = [ "+" | "-" ] hms
std::size_t parseSigned(std::string_view s, std::size_t pos, int maxHours, int &seconds)
{
    int sign = 1;
    std::size_t p = pos;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        sign = s[p] == '-' ? -1 : 1;
        ++p;
    }
    p = parseHms(s, p, maxHours, seconds);
    // The sign covers minutes and seconds too: "-10:30" is -37800, not -10 hours plus 30 minutes.
    if (p != kFail)
        seconds *= sign;
    return p;
}

// offset = signed (hours 0..24), positive west of Greenwich; stored east of UTC
std::size_t parseOffset(std::string_view s, std::size_t pos, std::int32_t &eastSeconds)
{
    int west = 0;
    const std::size_t p = parseSigned(s, pos, 24, west);
    // "EST5" reads as 18000 west and is stored as -18000.
    if (p != kFail)
        eastSeconds = -west;
    return p;
}

// date = "J" n(1..365) | n(0..365) | "M" m(1..12) "." w(1..5) "." d(0..6)
std::size_t parseDate(std::string_view s, std::size_t pos, PosixDateRule &rule)
{
    if (pos >= s.size())
        return kFail;
    if (s[pos] == 'M') {
        std::size_t p = parseNumber(s, pos + 1, 12, rule.month);
        // parseNumber checks only the upper limit, so a month of 0 has to be refused here.
        if (p == kFail || rule.month < 1 || p >= s.size() || s[p] != '.')
            return kFail;
        p = parseNumber(s, p + 1, 5, rule.week);
        if (p == kFail || rule.week < 1 || p >= s.size() || s[p] != '.')
            return kFail;
        // 0 is a valid weekday, so no lower check follows; a kFail goes back to parseRule as it
        // is.
        p = parseNumber(s, p + 1, 6, rule.weekday);
        rule.kind = PosixDateRule::Kind::MonthWeekDay;
        return p;
    }
    if (s[pos] == 'J') {
        const std::size_t p = parseNumber(s, pos + 1, 365, rule.day);
        if (p == kFail || rule.day < 1)
            return kFail;
        rule.kind = PosixDateRule::Kind::Julian;
        return p;
    }
    rule.kind = PosixDateRule::Kind::ZeroBased;
    return parseNumber(s, pos, 365, rule.day);
}

// rule = date [ "/" time ]   (time = signed, hours -167..167; 02:00 when absent)
std::size_t parseRule(std::string_view s, std::size_t pos, PosixDateRule &rule)
{
    std::size_t p = parseDate(s, pos, rule);
    if (p == kFail)
        return kFail;
    rule.timeSeconds = 7200;
    // A negative time reaches into the day before: "/-1" is -3600, 23:00 on the previous day.
    if (p < s.size() && s[p] == '/')
        p = parseSigned(s, p + 1, 167, rule.timeSeconds);
    return p;
}

} // namespace

// tz = std offset [ dst [ offset ] [ "," rule "," rule ] ]
std::optional<PosixTz> ParsePosixTz(std::string_view s)
{
    PosixTz tz;
    std::size_t p = parseName(s, 0, tz.standardName);
    if (p == kFail)
        return std::nullopt;
    p = parseOffset(s, p, tz.standardOffsetSeconds);
    if (p == kFail)
        return std::nullopt;
    // Without a daylight name hasDst stays false and start and end keep their defaults, whose
    // month 0 is no real date.
    if (p == s.size())
        return tz;

    tz.hasDst = true;
    p = parseName(s, p, tz.daylightName);
    if (p == kFail)
        return std::nullopt;
    // The default is one hour ahead of standard: for "EST5EDT", -18000 + 3600 = -14400.
    tz.daylightOffsetSeconds = tz.standardOffsetSeconds + 3600;
    if (p < s.size() && s[p] != ',') {
        p = parseOffset(s, p, tz.daylightOffsetSeconds);
        if (p == kFail)
            return std::nullopt;
    }
    if (p == s.size()) {
        // No rule given: the customary United States rule, as the C library assumes.
        tz.start = PosixDateRule{PosixDateRule::Kind::MonthWeekDay, 3, 2, 0, 0, 7200};
        tz.end = PosixDateRule{PosixDateRule::Kind::MonthWeekDay, 11, 1, 0, 0, 7200};
        return tz;
    }
    if (s[p] != ',')
        return std::nullopt;
    p = parseRule(s, p + 1, tz.start);
    if (p == kFail || p >= s.size() || s[p] != ',')
        return std::nullopt;
    p = parseRule(s, p + 1, tz.end);
    // This refuses both trailing text and kFail, since npos is never a string's size.
    if (p != s.size())
        return std::nullopt;
    return tz;
}

std::int64_t PosixRuleLocalSeconds(const PosixDateRule &rule, std::int64_t year)
{
    const std::int64_t jan1 = civil::unixDaysFromDate(year, 1, 1);
    std::int64_t days = jan1;
    switch (rule.kind) {
    case PosixDateRule::Kind::Julian:
        // 29 February is never counted: day 60 is 1 March in every year.
        days = jan1 + rule.day - 1 + (civil::isLeapYear(year) && rule.day >= 60 ? 1 : 0);
        break;
    case PosixDateRule::Kind::ZeroBased:
        // 29 February counts here: day 59 is 29 February in a leap year and 1 March in others.
        days = jan1 + rule.day;
        break;
    case PosixDateRule::Kind::MonthWeekDay: {
        days = civil::unixDaysFromDate(year, rule.month, civil::nthWeekdayOfMonth(year, rule.month, rule.weekday, rule.week));
        break;
    }
    }
    return days * 86'400 + rule.timeSeconds;
}

// The two instants need not be in order: where summer spans the new year, daylight time ends
// earlier in the year than it starts.
PosixYearChanges PosixChangesInYear(const PosixTz &tz, std::int64_t year)
{
    PosixYearChanges c;
    // Each change is stated on the wall clock in force before it.
    c.daylightStartUtc = PosixRuleLocalSeconds(tz.start, year) - tz.standardOffsetSeconds;
    // With "EST5EDT,M3.2.0,M11.1.0" in 2024, the start on 10 March at 02:00 standard is 07:00 UTC,
    // and the end on 3 November at 02:00 daylight is 06:00 UTC.
    c.daylightEndUtc = PosixRuleLocalSeconds(tz.end, year) - tz.daylightOffsetSeconds;
    return c;
}
