// The clock tick: what the GMT bar and the four panels show for a fixed clock.
#include "main_window_support.h"

#include "mainwindow/locale_formats.h"
#include "toolkit/widgets.h"

#include <QCoreApplication>
#include <QEvent>

using namespace mainwindow_test;

namespace {

FormatSettings twentyFourHours()
{
    FormatSettings fs;
    fs.shortDateFormat = "dd.mm.yyyy";
    fs.dateSeparator = ".";
    fs.leadingZeroItem = "1";
    fs.clockItem = "1";
    return fs;
}

struct PanelTexts {
    std::string date, time, weekday;
    bool operator==(const PanelTexts &) const = default;
};

std::ostream &operator<<(std::ostream &os, const PanelTexts &t)
{
    return os << t.date << " | " << t.time << " | " << t.weekday;
}

PanelTexts panel(const TForm1 &f, int n)
{
    return {f.dateLabels()[n]->text().toStdString(), f.timeLabels()[n]->text().toStdString(),
            f.weekdayLabels()[n]->text().toStdString()};
}

} // namespace

// The tick's arithmetic against zones of stated offsets.
class StandInTick : public StandInCatalogueTest {};

TEST_F(StandInTick, TickFillsTheGmtBarAndEveryPanel)
{
    struct Case {
        const char *what;
        TDateTime utc;
        FormatSettings formats;
        std::string gmt, gmtWeekday;
        PanelTexts india; // slot 0: 5:30 east
        PanelTexts atUtc; // slot 3: the zone at UTC
        PanelTexts tenEast; // slot 2
    } cases[] = {
        {"fallback formats, half past midnight", EncodeDateTime(2024, 3, 5, 0, 30, 15), FormatSettings{},
         "3/5/24 12:30:15 am", "Tuesday", {"3/5/24", "6:00:15 am", "Tuesday"},
         {"3/5/24", "12:30:15 am", "Tuesday"}, {"3/5/24", "10:30:15 am", "Tuesday"}},
        {"fallback formats, afternoon", EncodeDateTime(2024, 3, 5, 13, 5, 9), FormatSettings{},
         "3/5/24 1:05:09 pm", "Tuesday", {"3/5/24", "6:35:09 pm", "Tuesday"},
         {"3/5/24", "1:05:09 pm", "Tuesday"}, {"3/5/24", "11:05:09 pm", "Tuesday"}},
        {"exact GMT midnight shows its time too", EncodeDateTime(2024, 3, 5, 0, 0, 0, 700),
         FormatSettings{}, "3/5/24 12:00:00 am", "Tuesday", {"3/5/24", "5:30:00 am", "Tuesday"},
         {"3/5/24", "12:00:00 am", "Tuesday"}, {"3/5/24", "10:00:00 am", "Tuesday"}},
        {"panels past midnight, 24 hours", EncodeDateTime(2024, 3, 4, 20, 0, 0), twentyFourHours(),
         "04.03.2024 20:00:00", "Monday", {"05.03.2024", "01:30:00", "Tuesday"},
         {"04.03.2024", "20:00:00", "Monday"}, {"05.03.2024", "06:00:00", "Tuesday"}},
        {"new year's eve, 24 hours", EncodeDateTime(2024, 12, 31, 23, 59, 59), twentyFourHours(),
         "31.12.2024 23:59:59", "Tuesday", {"01.01.2025", "05:29:59", "Wednesday"},
         {"31.12.2024", "23:59:59", "Tuesday"}, {"01.01.2025", "09:59:59", "Wednesday"}},
    };

    writeFile(settingsPath(), "11\r\n-1\r\n10\r\n0\r\n");
    TForm1 &f = start();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clock.now = c.utc;
        f.Formats = c.formats;
        f.Timer1Timer();
        EXPECT_EQ(f.Label20->text().toStdString(), c.gmt);
        EXPECT_EQ(f.Label17->text().toStdString(), c.gmtWeekday);
        EXPECT_EQ(panel(f, 0), c.india);
        // Slot 1 has no zone: no time at all, rather than UTC posing as a zone's.
        EXPECT_EQ(panel(f, 1), PanelTexts{});
        EXPECT_EQ(panel(f, 2), c.tenEast);
        EXPECT_EQ(panel(f, 3), c.atUtc);
    }
    // The tick leaves the zone names alone.
    EXPECT_EQ(f.Label12->text().toStdString(), zoneName(11));
    EXPECT_EQ(f.Label13->text().toStdString(), "No zone chosen");
}

// No stand-in caption is ever seen: the clocks are filled before the window is.
// Slot 0 is the International Date Line West, 12 hours behind: at 00:30:15 UTC on
// Tuesday 5 March 2024 its clock reads 12:30:15 on Monday the 4th. Under a German
// locale, whose formats are known, whatever the machine's.
TEST_F(MainWindowTest, TheClocksAreRightBeforeTheFirstPaint)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    writeFile(settingsPath(), "0\r\n-1\r\n10\r\n0\r\n");
    TForm1 &f = start();
    QLocale::setDefault(before);
    ASSERT_FALSE(f.isVisible());
    EXPECT_EQ(f.Label20->text().toStdString(), "05.03.24 00:30:15");
    EXPECT_EQ(f.Label17->text().toStdString(), "Tuesday");
    EXPECT_EQ(f.Label7->text().toStdString(), "12:30:15");
    EXPECT_EQ(f.Label6->text().toStdString(), "04.03.24");
    EXPECT_EQ(f.Label23->text().toStdString(), "Monday");
    // A panel without a zone shows no clock, and no stand-in either.
    EXPECT_EQ(f.Label8->text(), QString());
    EXPECT_EQ(f.Label24->text(), QString());
}

TEST_F(StandInTick, LocaleChangeRereadsTheFormats)
{
    TForm1 &f = start();
    f.Formats = twentyFourHours();
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&f, &change);
    const FormatSettings system = formatSettingsFromLocale(QLocale::system());
    EXPECT_EQ(f.Formats.shortDateFormat, system.shortDateFormat);
    EXPECT_EQ(f.Formats.longTimeFormat(), system.longTimeFormat());
}

namespace {

// The fixed clock with the weekday names of the system's own source, which the
// locale fills.
class LocaleWeekdaysClock : public FixedClock {
public:
    explicit LocaleWeekdaysClock(ClockSource &system) : m_system(system) {}
    std::string weekdayName(int dayOfWeek) override { return m_system.weekdayName(dayOfWeek); }

private:
    ClockSource &m_system;
};

struct ScreenWeekdays {
    std::string gmt;
    std::array<std::string, 4> panels;
    bool operator==(const ScreenWeekdays &) const = default;
};

std::ostream &operator<<(std::ostream &os, const ScreenWeekdays &w)
{
    return os << w.gmt << " | " << w.panels[0] << ", " << w.panels[1] << ", " << w.panels[2]
              << ", " << w.panels[3];
}

ScreenWeekdays weekdaysShown(const TForm1 &f)
{
    ScreenWeekdays w{f.Label17->text().toStdString(), {}};
    for (int n = 0; n < 4; ++n)
        w.panels[std::size_t(n)] = f.weekdayLabels()[std::size_t(n)]->text().toStdString();
    return w;
}

} // namespace

// Weekday names used to be read once at start, so that after a change of locale the
// dates spoke the new language and the weekdays the old one.
TEST_F(StandInTick, LocaleChangeReachesTheWeekdaysAtTheNextTick)
{
    writeFile(settingsPath(), "11\r\n-1\r\n10\r\n0\r\n");
    setClockSource(nullptr);
    LocaleWeekdaysClock localeClock(clockSource());
    localeClock.now = EncodeDateTime(2024, 3, 4, 20, 0, 0); // Monday; Tuesday in India
    setClockSource(&localeClock);
    const QLocale before;
    TForm1 &f = start();
    f.Timer1Timer();
    EXPECT_EQ(weekdaysShown(f), (ScreenWeekdays{"Monday", {"Tuesday", "", "Tuesday", "Monday"}}));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent toGerman(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&f, &toGerman);
    f.Timer1Timer();
    EXPECT_EQ(weekdaysShown(f), (ScreenWeekdays{"Montag", {"Dienstag", "", "Dienstag", "Montag"}}));
    EXPECT_EQ(f.Label6->text().toStdString(), "05.03.24"); // the dates went along

    QLocale::setDefault(before);
    QEvent back(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&f, &back);
    f.Timer1Timer();
    EXPECT_EQ(weekdaysShown(f), (ScreenWeekdays{"Monday", {"Tuesday", "", "Tuesday", "Monday"}}));
    setClockSource(&clock);
}

namespace {

// A clock that moves on by a millisecond each time it is read, so that a tick that
// read it twice across a boundary would show two seconds, or two days, at once.
class SteppingClock : public FixedClock {
public:
    Instant utcNow() override
    {
        const Instant t = InstantOf(now) + std::chrono::milliseconds{reads};
        ++reads;
        return t;
    }
    int reads = 0;
};

} // namespace

TEST_F(StandInTick, OneTickShowsOneInstantEverywhere)
{
    struct Case {
        const char *what;
        TDateTime lastMsBefore; // the first reading; the next one crosses the boundary
        std::string gmt, gmtWeekday;
        PanelTexts utcPanel, india;
    } cases[] = {
        {"a second boundary", EncodeDateTime(2024, 3, 5, 13, 5, 9, 999), "05.03.2024 13:05:09",
         "Tuesday", {"05.03.2024", "13:05:09", "Tuesday"}, {"05.03.2024", "18:35:09", "Tuesday"}},
        {"midnight at New Year", EncodeDateTime(2024, 12, 31, 23, 59, 59, 999), "31.12.2024 23:59:59",
         "Tuesday", {"31.12.2024", "23:59:59", "Tuesday"}, {"01.01.2025", "05:29:59", "Wednesday"}},
    };

    writeFile(settingsPath(), "11\r\n-1\r\n10\r\n0\r\n");
    TForm1 &f = start();
    f.Formats = twentyFourHours();
    SteppingClock stepping;
    setClockSource(&stepping);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        stepping.now = c.lastMsBefore;
        stepping.reads = 0;
        f.Timer1Timer();
        EXPECT_EQ(stepping.reads, 1);
        EXPECT_EQ(f.Label20->text().toStdString(), c.gmt);
        EXPECT_EQ(f.Label17->text().toStdString(), c.gmtWeekday);
        EXPECT_EQ(panel(f, 0), c.india);
        EXPECT_EQ(panel(f, 3), c.utcPanel);
    }
    setClockSource(&clock);
}
