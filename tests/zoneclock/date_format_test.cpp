/*
 * Checks how calendar fields become text under a set of format settings. The settings first yield
 * a long time pattern from two flags; dateText, timeText and dateTimeText are then held to literal
 * results, and formatDateTime is driven directly with single patterns. A FormatSettings left as
 * constructed supplies the English fallback forms.
 */
#include "zoneclock/date_format.h"

#include <gtest/gtest.h>

namespace {

CalendarFields at(int y, int mo, int d, int h, int mi, int s, int dow, int ms = 0)
{
    // The weekday is a required argument and the milliseconds an optional last one, while
    // CalendarFields holds them the other way round, so the two swap places here. Nothing derives
    // the weekday from the date: the caller must pass the right number, counted from Sunday as 1.
    return CalendarFields{y, mo, d, h, mi, s, ms, dow};
}

// 5 March 2024 was a Tuesday.
constexpr int kTuesday = 3;

FormatSettings twentyFourHour(bool leadingZero)
{
    FormatSettings fs;
    fs.shortDateFormat = "dd.MM.yyyy";
    fs.dateSeparator = ".";
    fs.clockItem = "1";
    fs.leadingZeroItem = leadingZero ? "1" : "0";
    return fs;
}

} // namespace

TEST(DateFormat, LongTimePatternFollowsTheTwoClockItems)
{
    struct Case {
        const char *leadingZero, *clock, *pattern;
    } cases[] = {
        {"0", "0", "h:mm:ss AMPM"}, {"1", "0", "hh:mm:ss AMPM"}, {"0", "1", "h:mm:ss"},
        {"1", "1", "hh:mm:ss"},     {"", "", "h:mm:ss AMPM"},    {"x", "x", "h:mm:ss AMPM"},
    };
    for (const auto &c : cases) {
        FormatSettings fs;
        fs.leadingZeroItem = c.leadingZero;
        fs.clockItem = c.clock;
        EXPECT_EQ(fs.longTimeFormat(), c.pattern) << c.leadingZero << "/" << c.clock;
    }
}

TEST(DateFormat, ThreeTextFormsUnderTheFallbacks)
{
    // Milliseconds do not reach the text: the midnight case carries 999 of them and still reads
    // 12:00:00 am.
    const FormatSettings fs;
    struct Case {
        const char *what;
        CalendarFields t;
        const char *date, *time, *dateTime;
    } cases[] = {
        {"half past midnight", at(2024, 3, 5, 0, 30, 15, kTuesday), "3/5/24", "12:30:15 am",
         "3/5/24 12:30:15 am"},
        {"afternoon", at(2024, 3, 5, 13, 5, 9, kTuesday), "3/5/24", "1:05:09 pm",
         "3/5/24 1:05:09 pm"},
        {"noon", at(2024, 3, 5, 12, 0, 0, kTuesday), "3/5/24", "12:00:00 pm",
         "3/5/24 12:00:00 pm"},
        {"exact midnight: the time too", at(2024, 3, 5, 0, 0, 0, kTuesday, 999), "3/5/24",
         "12:00:00 am", "3/5/24 12:00:00 am"},
        {"one second past midnight", at(2024, 3, 5, 0, 0, 1, kTuesday), "3/5/24", "12:00:01 am",
         "3/5/24 12:00:01 am"},
        {"year 2009 keeps two digits", at(2009, 12, 31, 23, 59, 59, 5), "12/31/09",
         "11:59:59 pm", "12/31/09 11:59:59 pm"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dateText(c.t, fs), c.date) << c.what;
        EXPECT_EQ(timeText(c.t, fs), c.time) << c.what;
        EXPECT_EQ(dateTimeText(c.t, fs), c.dateTime) << c.what;
    }
}

TEST(DateFormat, TwentyFourHourClockWithAndWithoutLeadingZero)
{
    const auto t = at(2024, 3, 5, 7, 5, 9, kTuesday);
    EXPECT_EQ(timeText(t, twentyFourHour(true)), "07:05:09");
    EXPECT_EQ(timeText(t, twentyFourHour(false)), "7:05:09");
    EXPECT_EQ(dateTimeText(t, twentyFourHour(true)), "05.03.2024 07:05:09");
    EXPECT_EQ(timeText(at(2024, 3, 5, 0, 0, 0, kTuesday), twentyFourHour(false)), "0:00:00");
    EXPECT_EQ(timeText(at(2024, 3, 5, 23, 0, 0, kTuesday), twentyFourHour(false)), "23:00:00");
}

// Some elements depend on their neighbours. An m means minutes after an hour, even across quoted
// text, and otherwise the month: in "h:mm:ss AMPM mm" the first mm gives 07 and the last 03. AMPM
// puts an hour on the twelve-hour clock, yet in "hh AMPM h" at 13:07 only the first becomes 01 and
// the second stays 13. A change of letter case does not end a run's meaning but does split it, so
// "dD" is two one-letter days, 55.
TEST(DateFormat, PatternElements)
{
    FormatSettings fs;
    fs.dateSeparator = "-";
    fs.timeSeparator = ".";
    fs.timeAMString = "AM";
    fs.timePMString = "PM";
    const auto t = at(2024, 3, 5, 13, 7, 8, kTuesday);
    const auto morning = at(2024, 3, 5, 0, 7, 8, kTuesday);
    struct Case {
        const char *pattern;
        CalendarFields t;
        const char *text;
    } cases[] = {
        {"d dd", at(2024, 3, 5, 0, 0, 0, kTuesday), "5 05"},
        {"ddd, dddd", t, "Tue, Tuesday"},
        {"ddddd", t, "3-5-24"},
        {"dddddd", t, "March 5, 2024"},
        {"m mm mmm mmmm", t, "3 03 Mar March"},
        {"M/D/Y", t, "3-5-24"},
        {"yy y yyy yyyy", t, "24 24 2024 2024"},
        {"YYYY-MM-DD", t, "2024-03-05"},
        {"h:m", t, "13.7"},
        {"hh:mm:ss", morning, "00.07.08"},
        {"h:nn", t, "13.07"},
        {"h 'is' m", t, "13 is 7"},
        {"h:mm AMPM", t, "1.07 PM"},
        {"h:mm ampm", morning, "12.07 AM"},
        {"hh AMPM h", t, "01 PM 13"},
        {"AMPM h:mm", t, "PM 1.07"}, // the designator first, as Korean writes it
        {"h 'AMPM'", t, "13 AMPM"},
        {"h:mm:ss AMPM mm", t, "1.07.08 PM 03"},
        {"'d' \"mm\" x", t, "d mm x"},
        {"dD", t, "55"},
        {"mM", t, "33"},
        {"'unterminated", t, "unterminated"},
        {"\xc3\xa5r yyyy", t, "\xc3\xa5r 2024"},
        {"a", t, "a"},
        {"", t, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatDateTime(c.pattern, c.t, fs), c.text) << c.pattern;
}

// The element "ddddd" stands for the short date pattern, so here the setting refers to itself.
// Expansion has to end, and the result is empty text.
TEST(DateFormat, DatePatternsNamingThemselvesStop)
{
    FormatSettings fs;
    fs.shortDateFormat = "ddddd";
    fs.longDateFormat = "dddddd";
    EXPECT_EQ(dateText(at(2024, 3, 5, 0, 0, 0, kTuesday), fs), "");
}
