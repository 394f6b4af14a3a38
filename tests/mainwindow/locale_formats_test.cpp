// Formats from Qt's locales, translated into the program's pattern language.
#include "mainwindow/locale_formats.h"

#include <gtest/gtest.h>

namespace {

// Tuesday 5 March 2024, 00:30:15 and 13:05:09.
const TDateTime kHalfPastMidnight = EncodeDateTime(2024, 3, 5, 0, 30, 15);
// Hour 13 tells a 12-hour clock from a 24-hour one, and the one-digit minute and second show the
// padding: 1:05:09.
const TDateTime kAfternoon = EncodeDateTime(2024, 3, 5, 13, 5, 9);

} // namespace

TEST(LocaleFormats, QtDatePatternsTranslate)
{
    // Month letters become small, and the locale's separator becomes "/", so "dd.MM.yyyy" with "."
    // gives "dd/mm/yyyy". A "/" that is not the separator is quoted to stay literal, and a doubled
    // apostrophe inside quotes becomes an apostrophe in double quotes.
    struct Case {
        const char *qt, *separator, *ours;
    } cases[] = {
        {"M/d/yy", "/", "m/d/yy"},
        {"dd.MM.yyyy", ".", "dd/mm/yyyy"},
        {"yyyy-MM-dd", "-", "yyyy/mm/dd"},
        {"dddd, MMMM d, yyyy", "/", "dddd, mmmm d, yyyy"},
        {"d 'de' MMMM 'de' yyyy", "/", "d 'de' mmmm 'de' yyyy"},
        {"d/M/yy", ".", "d'/'m'/'yy"},
        {"d 'o''clock'", "/", "d 'o'\"'\"'clock'"},
        {"ddd MMM", "/", "ddd mmm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(translateQtDatePattern(QString::fromUtf8(c.qt), QString::fromUtf8(c.separator)), c.ours)
            << c.qt;
}

TEST(LocaleFormats, CLocaleMeansTheFallbacks)
{
    const FormatSettings fs = formatSettingsFromLocale(QLocale::c());
    EXPECT_EQ(fs.shortDateFormat, "m/d/yy");
    EXPECT_EQ(fs.longTimeFormat(), "h:mm:ss AMPM");
    // Half past midnight is hour 12 on a 12-hour clock, and AMPM here gives small letters.
    EXPECT_EQ(dateTimeText(kHalfPastMidnight, fs), "3/5/24 12:30:15 am");
    // The C locale yields seven empty strings, not English names.
    EXPECT_EQ(weekdayNamesFromLocale(QLocale::c()), (std::array<std::string, 7>{}));
}

TEST(LocaleFormats, TwelveAndTwentyFourHourLocales)
{
    struct Case {
        QLocale locale;
        const char *date, *morning, *afternoon, *sunday;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "3/5/24", "12:30:15 AM", "1:05:09 PM", "Sunday"},
        {QLocale(QLocale::German, QLocale::Germany), "05.03.24", "00:30:15", "13:05:09", "Sonntag"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const FormatSettings fs = formatSettingsFromLocale(c.locale);
        EXPECT_EQ(dateText(kHalfPastMidnight, fs), c.date);
        EXPECT_EQ(timeText(kHalfPastMidnight, fs), c.morning);
        EXPECT_EQ(timeText(kAfternoon, fs), c.afternoon);
        // Sunday comes first, at index 0, both here and in longDayNames, whatever day the locale's
        // week starts on.
        EXPECT_EQ(weekdayNamesFromLocale(c.locale)[0], c.sunday);
        EXPECT_EQ(fs.longDayNames[0], c.sunday);
    }
}
