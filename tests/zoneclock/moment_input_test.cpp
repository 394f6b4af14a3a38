// Moments as people type them, in English and in a locale's own forms.
#include "zoneclock/moment_input.h"

#include <gtest/gtest.h>

namespace {

CalendarFields day(int year, int month, int d)
{
    CalendarFields f;
    f.year = year;
    f.month = month;
    f.day = d;
    return f;
}

FormatSettings german()
{
    FormatSettings fs;
    fs.shortDateFormat = "dd/mm/yyyy";
    fs.dateSeparator = ".";
    fs.timeAMString = fs.timePMString = "";
    fs.clockItem = "1";
    fs.longDayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    fs.shortDayNames = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};
    fs.longMonthNames = {"Januar", "Februar", "März", "April", "Mai", "Juni",
                         "Juli", "August", "September", "Oktober", "November", "Dezember"};
    return fs;
}

// Korean writes a date as "27. 3. 28.": year first, a dot and a space after each part.
FormatSettings korean()
{
    FormatSettings fs;
    fs.shortDateFormat = "yy/m/d";
    fs.dateSeparator = ".";
    return fs;
}

std::string text(const TypedMoment &m)
{
    if (!m.local)
        return "error";
    char out[40];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", m.local->year, m.local->month, m.local->day,
                  m.local->hour, m.local->minute, m.local->second);
    return out;
}

TEST(ReadTypedMoment, TimesAndDatesAsPeopleTypeThem)
{
    // Wednesday 16 December 2026.
    const CalendarFields today = day(2026, 12, 16);
    const FormatSettings english, deutsch = german(), hangul = korean();
    const struct {
        const char *typed;
        const FormatSettings *fs;
        const char *local;
    } cases[] = {
        {"9:00", &english, "2026-12-16 09:00:00"},
        {"21:30", &english, "2026-12-16 21:30:00"},
        {" 21:30:15 ", &english, "2026-12-16 21:30:15"},
        {"9:00 tomorrow", &english, "2026-12-17 09:00:00"},
        {"Tomorrow, 9:00", &english, "2026-12-17 09:00:00"},
        {"yesterday 23:59", &english, "2026-12-15 23:59:00"},
        {"9pm", &english, "2026-12-16 21:00:00"},
        {"9 PM tomorrow", &english, "2026-12-17 21:00:00"},
        {"12:30 am", &english, "2026-12-16 00:30:00"},
        {"12:30 pm", &english, "2026-12-16 12:30:00"},
        // A weekday is the next one on or after today.
        {"Thu 9:00", &english, "2026-12-17 09:00:00"},
        {"wednesday 9:00", &english, "2026-12-16 09:00:00"},
        {"Tue 9:00", &english, "2026-12-22 09:00:00"},
        {"2027-03-28 01:30", &english, "2027-03-28 01:30:00"},
        {"2027-03-28T01:30:05", &english, "2027-03-28 01:30:05"},
        {"3/28/2027 1:30", &english, "2027-03-28 01:30:00"},
        {"3/28/27 1:30 pm", &english, "2027-03-28 13:30:00"},
        {"3/28 1:30", &english, "2026-03-28 01:30:00"},
        {"28 March 9:00", &english, "2026-03-28 09:00:00"},
        {"Mar 28 2027 9:00", &english, "2027-03-28 09:00:00"},
        {"Sun 2027-03-28 9:00", &english, "2027-03-28 09:00:00"},
        // The locale's own order, separators and names, and English beside them.
        {"28.03.2027 01:30", &deutsch, "2027-03-28 01:30:00"},
        {"28.3. 9:00", &deutsch, "2026-03-28 09:00:00"},
        {"Donnerstag 9:00", &deutsch, "2026-12-17 09:00:00"},
        {"Do. 9:00", &deutsch, "2026-12-17 09:00:00"},
        {"28. März 9:00", &deutsch, "2026-03-28 09:00:00"},
        {"28 März 9:00", &deutsch, "2026-03-28 09:00:00"},
        {"tomorrow 9:00", &deutsch, "2026-12-17 09:00:00"},
        {"28. 3. 9:00", &deutsch, "2026-03-28 09:00:00"},
        {"27. 3. 28. 1:30", &hangul, "2027-03-28 01:30:00"},
        {"27.3.28. 1:30", &hangul, "2027-03-28 01:30:00"},
        // What is no moment.
        {"", &english, "error"},
        {"tomorrow", &english, "error"},
        {"25:00", &english, "error"},
        {"9:60", &english, "error"},
        {"13 pm", &english, "error"},
        {"0 am", &english, "error"},
        {"9:00 10:00", &english, "error"},
        {"2027-02-29 9:00", &english, "error"},
        {"2027-03-28 2027-03-29 9:00", &english, "error"},
        {"Mon 2027-03-28 9:00", &english, "error"},
        {"9:00 soon", &english, "error"},
        {"9", &english, "error"},
        {"March 9:00", &english, "error"},
        {"99999:00", &english, "error"},
    };
    for (const auto &c : cases) {
        const TypedMoment m = ReadTypedMoment(c.typed, today, *c.fs);
        EXPECT_EQ(text(m), c.local) << "'" << c.typed << "'";
        EXPECT_EQ(m.error.empty(), m.local.has_value()) << c.typed;
    }
}

TEST(ReadTypedMoment, TheWeekdayOfTheDateReadIsItsOwn)
{
    const TypedMoment m = ReadTypedMoment("Thu 9:00", day(2026, 12, 16), FormatSettings{});
    ASSERT_TRUE(m.local);
    EXPECT_EQ(m.local->dayOfWeek, 5);
}

// A refusal is one sentence that quotes the word as it was typed: never read as a
// template, cut to what a line shows (on a character's boundary), isolated so that
// its own direction holds in a sentence of another script.
TEST(ReadTypedMoment, ARefusalQuotesTheWordAsTypedInOneSentence)
{
    const struct {
        std::string typed, error;
    } cases[] = {
        {"9:00 soon", "\"\u2068soon\u2069\" is neither a time nor a date."},
        {"%s%n%x%1%2", "\"\u2068%s%n%x%1%2\u2069\" is neither a time nor a date."},
        {std::string(10'000, '7') + " 9:00",
         "\"\u2068" + std::string(40, '7') + "\u2026\u2069\" is neither a time nor a date."},
        // 39 ASCII letters and a 2-byte letter across the cut: the letter goes whole.
        {std::string(39, 'x') + "\u00e9" + "tail 9:00",
         "\"\u2068" + std::string(39, 'x') + "\u2026\u2069\" is neither a time nor a date."},
        {"2027-02-30 9:00", "There is no such date."},
        {"tomorrow", "A moment needs its time of day."},
        {"9:00 10:00", "Two times are given."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadTypedMoment(c.typed, day(2026, 12, 16), FormatSettings{}).error, c.error) << c.typed;
}

} // namespace
