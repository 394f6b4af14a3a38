// What a panel says beside its time, for the moment shown and the place the user
// picked: its tooltip and description against the user's own clock, the copied
// lines with the offset in force, and the place's own weekend; the place kept in
// places.hzl while the panel's settings line still holds its index. On the pinned
// zone files.

#include "pinned_catalogue.h"

#include "mainwindow/panel_places.h"
#include "os/files.h"
#include "support/pinned_tz.h"
#include "tz/tz_database.h"
#include "toolkit/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include <sys/stat.h>

using namespace mainwindow_test;

namespace {

using namespace test_support;

// The machine on its own zone (TZ), as the system gives it for the instant asked.
class MachineOnItsOwnZone : public FixedClock {
public:
    win::TIME_ZONE_INFORMATION machineZone(Instant at) override { return ClockSource::machineZone(at); }
};

class PanelPlaceTest : public PinnedCatalogueTest {
protected:
    void SetUp() override
    {
        PinnedCatalogueTest::SetUp();
        clock.now = EncodeDateTime(2026, 12, 16, 12, 0, 0);
    }
    std::string placesPath() const { return dir + PanelPlaces::kFileName; }
    static QString description(TPanel *panel)
    {
        return QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Description);
    }
    static QString tooltip(TPanel *panel)
    {
        const QPoint spot(panel->width() - 6, panel->height() - 6);
        QHelpEvent tip(QEvent::ToolTip, spot, panel->mapToGlobal(spot));
        QApplication::sendEvent(panel, &tip);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    }
    static std::string line(const std::string &text, int n)
    {
        std::size_t start = 0;
        for (int i = 0; i < n; ++i)
            start = text.find('\n', start) + 1;
        return text.substr(start, text.find('\n', start) - start);
    }
};

// Summer and winter, north and south, a half-hour zone, a time the clocks skip and
// one they show twice: every panel's copied line, tooltip and description are those
// of the moment shown, against the user's clock (London) at that same instant.
TEST_F(PanelPlaceTest, EveryPanelSpeaksOfTheMomentShown)
{
    const ScopedEnvVar tz("TZ", "Europe/London");
    MachineOnItsOwnZone machine;
    machine.now = clock.now;
    setClockSource(&machine);
    bindPanels({"Eastern Standard Time", "W. Europe Standard Time", "AUS Eastern Standard Time",
                "India Standard Time"});
    TForm1 &f = startShown();
    f.Formats.longDateFormat = "dddd d mmmm yyyy";
    const struct {
        const char *what, *typed; // in New York
        const char *copied[5];    // a line a panel, then the GMT line
        const char *relation[4];
    } cases[] = {
        {"northern summer",
         "2027-07-01 9:00",
         {"Eastern Time (US & Canada): Thursday 1 July 2027, 9:00 am EDT (UTC\u221204:00)",
          "Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna: Thursday 1 July 2027, 3:00 pm CEST (UTC+02:00)",
          "Canberra, Melbourne, Sydney: Thursday 1 July 2027, 11:00 pm AEST (UTC+10:00)",
          "Chennai, Kolkata, Mumbai, New Delhi: Thursday 1 July 2027, 6:30 pm IST (UTC+05:30)",
          "GMT: Thursday 1 July 2027, 1:00 pm"},
         {"5 hours behind you, today, summer time in force", "1 hour ahead of you, today, summer time in force",
          "9 hours ahead of you, today, no summer time", "4 hours 30 minutes ahead of you, today, no summer time"}},
        {"southern summer, the next day there",
         "2027-01-15 9:00",
         {"Eastern Time (US & Canada): Friday 15 January 2027, 9:00 am EST (UTC\u221205:00)",
          "Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna: Friday 15 January 2027, 3:00 pm CET (UTC+01:00)",
          "Canberra, Melbourne, Sydney: Saturday 16 January 2027, 1:00 am AEDT (UTC+11:00)",
          "Chennai, Kolkata, Mumbai, New Delhi: Friday 15 January 2027, 7:30 pm IST (UTC+05:30)",
          "GMT: Friday 15 January 2027, 2:00 pm"},
         {"5 hours behind you, today, no summer time", "1 hour ahead of you, today, no summer time",
          "11 hours ahead of you, tomorrow, summer time in force",
          "5 hours 30 minutes ahead of you, today, no summer time"}},
        {"a time New York skips: 3:30 summer time",
         "2027-03-14 2:30",
         {"Eastern Time (US & Canada): Sunday 14 March 2027, 3:30 am EDT (UTC\u221204:00)",
          "Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna: Sunday 14 March 2027, 8:30 am CET (UTC+01:00)",
          "Canberra, Melbourne, Sydney: Sunday 14 March 2027, 6:30 pm AEDT (UTC+11:00)",
          "Chennai, Kolkata, Mumbai, New Delhi: Sunday 14 March 2027, 1:00 pm IST (UTC+05:30)",
          "GMT: Sunday 14 March 2027, 7:30 am"},
         {"4 hours behind you, today, summer time in force", "1 hour ahead of you, today, no summer time",
          "11 hours ahead of you, today, summer time in force",
          "5 hours 30 minutes ahead of you, today, no summer time"}},
        {"a time New York shows twice: the first, before midnight in London's day before",
         "2027-11-07 1:30",
         {"Eastern Time (US & Canada): Sunday 7 November 2027, 1:30 am EDT (UTC\u221204:00)",
          "Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna: Sunday 7 November 2027, 6:30 am CET (UTC+01:00)",
          "Canberra, Melbourne, Sydney: Sunday 7 November 2027, 4:30 pm AEDT (UTC+11:00)",
          "Chennai, Kolkata, Mumbai, New Delhi: Sunday 7 November 2027, 11:00 am IST (UTC+05:30)",
          "GMT: Sunday 7 November 2027, 5:30 am"},
         {"4 hours behind you, today, summer time in force", "1 hour ahead of you, today, no summer time",
          "11 hours ahead of you, today, summer time in force",
          "5 hours 30 minutes ahead of you, today, no summer time"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(f.ShowMomentIn(0, c.typed), "");
        const std::string copied = f.TimesText();
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(line(copied, n), c.copied[n]) << "line " << n + 1;
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(description(f.slotPanels()[n]).toStdString(), c.relation[n]) << "panel " << n + 1;
            EXPECT_EQ(tooltip(f.slotPanels()[n]).toStdString(), c.relation[n]) << "panel " << n + 1;
        }
    }
    // Back to now, they speak of now again: 16 December, London on GMT.
    f.BackToNow();
    EXPECT_EQ(description(f.Panel1).toStdString(), "5 hours behind you, today, no summer time");
    form.reset();
    setClockSource(&clock);
}

// A place binds with its panel when a finder row stood for it (here New York, found by
// name), and then names the panel to readers, in its tooltip and in the copied line;
// a binding by the entry's own row leaves the panel none.
TEST_F(PanelPlaceTest, APlacePickedInTheFinderIsKeptAndAnEntryRowDropsIt)
{
    const std::string settings = bindPanels({"W. Europe Standard Time", "W. Europe Standard Time",
                                             "W. Europe Standard Time", "W. Europe Standard Time"});
    TForm1 &f = startShown();
    f.StartPlaceFinder();
    f.ListBox1->waitForFinder();
    QApplication::processEvents();
    const int eastern = tableIndex("Eastern Standard Time");

    emit f.Panel2->clicked();
    QTest::keyClicks(f.ListBox1->findField(), "new york");
    ASSERT_EQ(f.ListBox1->ItemIndex(), eastern);
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Return);
    EXPECT_EQ(line(readFile(settingsPath()).value(), 1), std::to_string(eastern) + "\r");
    const std::string kept =
        "\r\n" + std::to_string(eastern) + "\tAmerica/New_York\tUS\t" + QLocale().name().toStdString() +
        "\tNew York, United States\tNew York, United States\r\n\r\n\r\n";
    EXPECT_EQ(readFile(placesPath()), kept);
    // The panel's name stays the entry's; what it says of itself is the place's.
    EXPECT_EQ(f.Label13->text().toStdString(), zoneNameTable()[static_cast<std::size_t>(eastern)].displayName);
    EXPECT_TRUE(description(f.Panel2).startsWith(QStringLiteral("New York, United States\n")));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(f.Panel2)->text(QAccessible::Name).startsWith(
        QStringLiteral("New York, United States, ")));
    EXPECT_EQ(line(f.TimesText(), 1).rfind("New York, United States: ", 0), 0u) << f.TimesText();

    // Another start finds it again, as long as the panel's line is the same.
    TForm1 &again = startShown();
    EXPECT_TRUE(description(again.Panel2).startsWith(QStringLiteral("New York, United States\n")));

    // The entry's own row: no place, and the file says so.
    emit again.Panel2->clicked();
    QTest::keyClicks(again.ListBox1->findField(), "eastern time");
    ASSERT_EQ(again.ListBox1->ItemIndex(), eastern);
    QTest::keyClick(again.ListBox1->findField(), Qt::Key_Return);
    EXPECT_EQ(readFile(placesPath()), "\r\n\r\n\r\n\r\n");
    EXPECT_FALSE(description(again.Panel2).contains(QStringLiteral("New York")));
    EXPECT_TRUE(errors().empty());
}

// The place is the panel's only while the panel's line holds the index it was bound
// under, and only as the file wrote it: anything else leaves the panel its entry.
TEST_F(PanelPlaceTest, APlaceIsReadOnlyForThePanelLineItWasBoundUnder)
{
    const int eastern = tableIndex("Eastern Standard Time");
    const std::string e = std::to_string(eastern);
    const std::string good = e + "\tAmerica/New_York\tUS\ten_US\tNew York, United States\tNew York, United States";
    const struct {
        const char *what;
        std::string settings, places;
        bool kept;
    } cases[] = {
        {"as written", e + "\r\n", good + "\r\n", true},
        {"as written, LF line ends and no end", e + "\n", good, true},
        {"the settings line edited by hand", "0\r\n", good + "\r\n", false},
        {"the settings line written again with a sign", "+" + e + "\r\n", good + "\r\n", false},
        {"a field missing", e + "\r\n", e + "\tAmerica/New_York\tUS\ten_US\tNew York\r\n", false},
        {"a field too many", e + "\r\n", good + "\tx\r\n", false},
        {"not a zone id", e + "\r\n", e + "\t../../etc/passwd\tUS\ten\tA\tB\r\n", false},
        {"not a region", e + "\r\n", e + "\tAmerica/New_York\tUnited States\ten\tA\tB\r\n", false},
        {"no name", e + "\r\n", e + "\tAmerica/New_York\tUS\ten\t\t\r\n", false},
        {"another index", e + "\r\n", "3" + good.substr(e.size()) + "\r\n", false},
        {"larger than a places file can be", e + "\r\n", good + "\r\n" + std::string(20'000, 'x'), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PanelPlaces places;
        places.read(dir + "missing", {c.settings.substr(0, c.settings.find_first_of("\r\n"))});
        EXPECT_FALSE(places.at(0));
        writeFile(placesPath(), c.places);
        places.read(placesPath(), {c.settings.substr(0, c.settings.find_first_of("\r\n"))});
        EXPECT_EQ(places.at(0).has_value(), c.kept);
        if (c.kept)
            EXPECT_EQ(places.at(0)->englishName, "New York, United States");
    }
    // A folder where the file should be: none, and no wait.
    ::unlink(placesPath().c_str());
    ASSERT_EQ(::mkdir(placesPath().c_str(), 0700), 0);
    PanelPlaces places;
    places.read(placesPath(), {e});
    EXPECT_FALSE(places.at(0));
    ::rmdir(placesPath().c_str());
}

// A folder the user may not write: the binding is refused as a save always is, and
// every file stays as it was, byte for byte.
TEST_F(PanelPlaceTest, AReadOnlyFolderRefusesTheBindingAndKeepsEveryFile)
{
    const int eastern = tableIndex("Eastern Standard Time");
    const std::string settings = bindPanels({"W. Europe Standard Time", "Eastern Standard Time",
                                             "W. Europe Standard Time", "W. Europe Standard Time"});
    const std::string places = "\r\n" + std::to_string(eastern) +
                               "\tAmerica/New_York\tUS\ten\tNew York, United States\tNew York, United States\r\n\r\n\r\n";
    writeFile(placesPath(), places);
    TForm1 &f = startShown();
    f.StartPlaceFinder();
    f.ListBox1->waitForFinder();
    QApplication::processEvents();
    emit f.Panel1->clicked();
    QTest::keyClicks(f.ListBox1->findField(), "toronto");
    ::chmod(dir.c_str(), 0555);
    {
        ActAsUnprivileged nobody;
        if (!nobody.permissionsApply()) {
            ::chmod(dir.c_str(), 0755);
            GTEST_SKIP() << "file permissions cannot be met here";
        }
        QTest::keyClick(f.ListBox1->findField(), Qt::Key_Return);
    }
    ::chmod(dir.c_str(), 0755);
    EXPECT_EQ(errors(), std::vector<std::string>{"Cannot create file " + settingsPath() + "."});
    EXPECT_EQ(readFile(settingsPath()), settings);
    EXPECT_EQ(readFile(placesPath()), places);
}

// The weekend a panel marks is that of the place's own country, where the entry's
// zone lies in a country that rests on other days.
TEST_F(PanelPlaceTest, TheDayMarkKeepsThePlacesOwnWeekend)
{
    const struct {
        const char *key;        // the entry
        const char *place;      // the place's line, after its index
        TDateTime utc;          // 10:00 at the place
        const char *withPlace, *entryAlone;
    } cases[] = {
        // Oman rests on Friday and Saturday; the entry's zone, Dubai's, on Saturday and Sunday.
        {"Arabian Standard Time", "\tAsia/Muscat\tOM\ten\tMuscat, Oman\tMuscat, Oman",
         EncodeDateTime(2027, 1, 8, 6, 0, 0), "weekend", "working hours"},
        {"Arabian Standard Time", "\tAsia/Muscat\tOM\ten\tMuscat, Oman\tMuscat, Oman",
         EncodeDateTime(2027, 1, 10, 6, 0, 0), "working hours", "weekend"},
        // Algeria rests on Friday and Saturday; the entry's zone, Lagos's, does not.
        {"W. Central Africa Standard Time", "\tAfrica/Algiers\tDZ\ten\tAlgiers, Algeria\tAlgiers, Algeria",
         EncodeDateTime(2027, 1, 8, 9, 0, 0), "weekend", "working hours"},
        // Kenya rests on Saturday and Sunday; Riyadh works on Sunday.
        {"Arab Standard Time", "\tAfrica/Nairobi\tKE\ten\tNairobi, Kenya\tNairobi, Kenya",
         EncodeDateTime(2027, 1, 10, 7, 0, 0), "weekend", "working hours"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + c.place);
        const std::string index = std::to_string(tableIndex(c.key));
        writeFile(settingsPath(), index + "\r\n" + index + "\r\n0\r\n0\r\n");
        writeFile(placesPath(), index + c.place + "\r\n\r\n\r\n\r\n");
        clock.now = c.utc;
        TForm1 &f = start();
        f.Timer1Timer();
        EXPECT_EQ(f.dayMarks().labels()[0]->text().toStdString(), c.withPlace);
        EXPECT_EQ(f.dayMarks().labels()[1]->text().toStdString(), c.entryAlone);
    }
}

} // namespace
