// A panel whose zone runs on a fixed offset for want of its zone data says so: its
// name carries a mark, zoneDataNotice tells why, and horizel-zones tells a missing
// tz file from a damaged one.

#include "main_window_support.h"

#include "catalog/tz_database_fill.h"
#include "catalog/zone_listing.h"
#include "catalog/zone_records.h"
#include "tz/tz_database.h"
#include "support/pinned_tz.h"
#include "support/temp_folder.h"
#include "toolkit/widgets.h"
#include "support/zone_table.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <filesystem>
#include <random>

using namespace mainwindow_test;

namespace {

using namespace test_support;

namespace fs = std::filesystem;

enum class Damage { None, Missing, Empty, Truncated, RandomBytes };

// Lays the pinned Lord Howe file into tzdir as the damage has it; Santiago's stays whole.
void layZoneFiles(const std::string &tzdir, Damage damage)
{
    fs::remove_all(tzdir);
    fs::create_directories(tzdir + "Australia");
    fs::create_directories(tzdir + "America");
    const std::string pinned = test_support::pinnedZoneDir();
    fs::copy_file(pinned + "America/Santiago", tzdir + "America/Santiago");
    const std::string good = readFile(pinned + "Australia/Lord_Howe").value();
    const std::string path = tzdir + "Australia/Lord_Howe";
    switch (damage) {
    case Damage::None: writeFile(path, good); break;
    case Damage::Missing: break;
    case Damage::Empty: writeFile(path, ""); break;
    case Damage::Truncated: writeFile(path, good.substr(0, good.size() / 2)); break;
    case Damage::RandomBytes: {
        std::mt19937 random(20261216);
        std::string bytes(good.size(), '\0');
        for (char &b : bytes)
            b = char(random());
        writeFile(path, bytes);
        break;
    }
    }
}

class ZoneDataNoticeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_zones.isValid());
    }
    // The catalogue and the window, from zone files laid out as the damage has it:
    // slot 0 on Lord Howe, slot 1 on Santiago.
    TForm1 &startWith(Damage damage)
    {
        form.reset();
        layZoneFiles(tzdir(), damage);
        // The program's records look at the disk every few seconds; the test does not wait.
        systemZoneRecords().checkDisk();
        DestroyZoneCatalog();
        registry::resetStore();
        FillTimeZoneDatabase(2026);
        CreateZoneCatalog();
        writeFile(settingsPath(), std::to_string(tableIndex("Lord Howe Standard Time")) + "\r\n" +
                                      std::to_string(tableIndex("Pacific SA Standard Time")) + "\r\n0\r\n1\r\n");
        return start();
    }
    std::string tzdir() const { return m_zones.path() + "zoneinfo/"; }
    std::string listingNote(const std::string &keyName)
    {
        TzDatabaseRecords records;
        const std::string listing = ListZones(InstantOf(clock.now), records);
        const auto at = listing.find('\t' + keyName + '\t');
        if (at == std::string::npos)
            return "(not listed)";
        const std::string line = listing.substr(at, listing.find('\n', at) - at);
        // The seventh field, before the last (the tz id).
        const auto last = line.rfind('\t');
        const auto seventh = line.rfind('\t', last - 1);
        return line.substr(seventh + 1, last - seventh - 1);
    }

    test_support::TempFolder m_zones;
    test_support::ScopedEnvVar m_tzdir{"TZDIR", m_zones.path() + "zoneinfo/"};
};

TEST_F(ZoneDataNoticeTest, AZoneWithoutItsDataIsMarkedAndSaysWhy)
{
    const QString mark = QString::fromUtf16(TForm1::kZoneDataMark);
    const std::string lordHowe = "(UTC+10:30) Lord Howe Island";
    const std::string notice = "No zone data for Australia/Lord_Howe: showing UTC+10:30 all year";
    struct Case {
        const char *what;
        Damage damage;
        bool marked;
        std::string notice, listing;
    } const cases[] = {
        {"whole file", Damage::None, false, "", ""},
        {"missing file", Damage::Missing, true, notice, "fixed offset: no tz file Australia/Lord_Howe"},
        {"empty file", Damage::Empty, true, notice, "fixed offset: damaged tz file Australia/Lord_Howe"},
        {"truncated file", Damage::Truncated, true, notice, "fixed offset: damaged tz file Australia/Lord_Howe"},
        {"random bytes", Damage::RandomBytes, true, notice, "fixed offset: damaged tz file Australia/Lord_Howe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TForm1 &f = startWith(c.damage);
        f.Timer1Timer();
        EXPECT_EQ(f.Label12->text(), (c.marked ? mark : QString()) + QString::fromStdString(lordHowe));
        EXPECT_EQ(f.zoneDataNotice(0).toStdString(), c.notice);
        // The panel's tip and its description for screen readers open with the notice.
        const QString told = QAccessible::queryAccessibleInterface(f.Panel1)->text(QAccessible::Description);
        EXPECT_EQ(told.section(u'\n', 0, 0).toStdString(), c.marked ? c.notice : told.section(u'\n', 0, 0).toStdString());
        EXPECT_EQ(told.contains(QStringLiteral("No zone data")), c.marked);
        QToolTip::hideText();
        QHelpEvent tip(QEvent::ToolTip, QPoint(230, 66), f.Panel1->mapToGlobal(QPoint(230, 66)));
        QCoreApplication::sendEvent(f.Panel1, &tip);
        EXPECT_EQ(QToolTip::text(), told);
        // Santiago's file is whole: no mark, no notice, west of UTC all the same.
        EXPECT_EQ(f.Label13->text().toStdString(), "(UTC-04:00) Santiago");
        EXPECT_EQ(f.zoneDataNotice(1), QString());
        EXPECT_FALSE(f.Label20->text().contains(mark));
        EXPECT_EQ(listingNote("Lord Howe Standard Time"), c.listing);
        EXPECT_EQ(listingNote("Pacific SA Standard Time"), "");
    }
}

TEST_F(ZoneDataNoticeTest, TheNoticeOfAZoneWestOfUtcCarriesItsSign)
{
    TForm1 &f = startWith(Damage::None);
    fs::remove(tzdir() + "America/Santiago");
    systemZoneRecords().checkDisk();
    f.Timer1Timer();
    EXPECT_EQ(f.zoneDataNotice(1).toStdString(), "No zone data for America/Santiago: showing UTC-04:00 all year");
}

// A moment of local mean time, whose offset has seconds: the clock is shown to the
// minute, and its panel and the listing say so; back at now, the mark goes.
TEST_F(ZoneDataNoticeTest, AnOffsetWithSecondsIsMarkedAsRoundedToTheMinute)
{
    const QString mark = QString::fromUtf16(TForm1::kZoneDataMark);
    TForm1 &f = startWith(Damage::None);
    // 1 January 1900: Santiago ran on its mean time, -4:42:45.
    const Instant in1900 = Instant{std::chrono::seconds{-2'208'988'800}};
    f.moment().show(in1900);
    f.Timer1Timer();
    EXPECT_EQ(f.Label13->text(), mark + QStringLiteral("(UTC-04:00) Santiago"));
    EXPECT_EQ(f.zoneDataNotice(1).toStdString(),
              "The clock of America/Santiago is rounded to the minute here: the zone ran on UTC-04:42:45");
    EXPECT_EQ(f.Label8->text().toStdString(), "7:17:00 pm"); // not 7:17:15
    {
        TzDatabaseRecords records;
        const std::string listing = ListZones(in1900, records);
        EXPECT_NE(listing.find("\trounded to the minute: the zone runs on UTC-04:42:45\tAmerica/Santiago\n"),
                  std::string::npos);
    }

    f.moment().clear();
    f.Timer1Timer();
    EXPECT_EQ(f.Label13->text().toStdString(), "(UTC-04:00) Santiago");
    EXPECT_EQ(f.zoneDataNotice(1), QString());
}

// The mark comes and goes with the zone data, while the program runs.
TEST_F(ZoneDataNoticeTest, TheMarkFollowsAZoneDataUpdate)
{
    const QString mark = QString::fromUtf16(TForm1::kZoneDataMark);
    TForm1 &f = startWith(Damage::Truncated);
    f.Timer1Timer();
    ASSERT_TRUE(f.Label12->text().startsWith(mark));

    // The update lands as a package manager's does: a new file renamed into place.
    const std::string path = tzdir() + "Australia/Lord_Howe";
    writeFile(path + ".new", readFile(std::string(test_support::pinnedZoneDir()) + "Australia/Lord_Howe").value());
    fs::rename(path + ".new", path);
    systemZoneRecords().checkDisk();
    f.Timer1Timer();
    EXPECT_EQ(f.Label12->text().toStdString(), "(UTC+10:30) Lord Howe Island");
    EXPECT_EQ(f.zoneDataNotice(0), QString());

    fs::remove(path);
    systemZoneRecords().checkDisk();
    f.Timer1Timer();
    EXPECT_TRUE(f.Label12->text().startsWith(mark));
}

} // namespace
