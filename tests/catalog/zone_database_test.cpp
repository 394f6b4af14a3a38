// The catalogue built from the system's tz database: its keys, names and indexes,
// the year it is filled for and a zone without its file. How its records agree with
// the C library's reading of the same files is the accuracy test's.

#include "catalog/system_zones.h"
#include "catalog/time_zones.h"
#include "catalog/tz_database_fill.h"
#include "tz/tz_database.h"
#include "tz/zone_builder.h"
#include "support/pinned_tz.h"
#include "test_store.h"
#include "zoneclock/clock.h"
#include "support/zone_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>

using namespace teststore;

namespace {

using namespace test_support;

using ScopedEnv = test_support::ScopedEnvVar;

int headOffsetMinutes(const std::string &display)
{
    if (display.rfind("(UTC) ", 0) == 0)
        return 0;
    const int minutes = std::stoi(display.substr(5, 2)) * 60 + std::stoi(display.substr(8, 2));
    return display[4] == '-' ? -minutes : minutes;
}

TEST(ZoneNameTable, FollowsTheCldrFile)
{
    const auto &table = zoneNameTable();
    ASSERT_GE(table.size(), 100u);
    EXPECT_STREQ(table.front().keyName, "Dateline Standard Time");
    EXPECT_STREQ(table.front().displayName, "(UTC-12:00) International Date Line West");
    EXPECT_STREQ(table.front().ianaId, "Etc/GMT+12");
    std::set<std::string> keys;
    for (const ZoneNameEntry &e : table) {
        EXPECT_TRUE(keys.insert(e.keyName).second) << "duplicate " << e.keyName;
        EXPECT_EQ(std::string(e.displayName).rfind("(UTC", 0), 0u) << e.keyName;
    }
    const ZoneNameEntry *berlin = tableEntry("W. Europe Standard Time");
    ASSERT_NE(berlin, nullptr);
    EXPECT_STREQ(berlin->ianaId, "Europe/Berlin");
}

TEST(ZoneNameTable, NamesTheWindowsKeyOfEveryTerritorysZones)
{
    const struct {
        const char *zoneId;
        const char *keyName; // null: none
    } cases[] = {
        {"Europe/Berlin", "W. Europe Standard Time"},  // a territory-001 zone
        {"Europe/Paris", "Romance Standard Time"},     // another territory's
        {"Asia/Bishkek", "Central Asia Standard Time"},
        {"Asia/Calcutta", "India Standard Time"},      // CLDR's spelling ...
        {"Asia/Kolkata", nullptr},                     // ... is the only one
        {"Africa/Abidjan", "Greenwich Standard Time"}, // the table's first and last rows
        {"Pacific/Wallis", "UTC+12"},
        {"", nullptr},
        {"Europe/Nowhere", nullptr},
    };
    for (const auto &c : cases) {
        const char *key = windowsKeyOfZone(c.zoneId);
        EXPECT_EQ(key ? std::string(key) : "(none)", c.keyName ? std::string(c.keyName) : "(none)") << c.zoneId;
    }
}

class SystemDatabase : public StoreTest {};

TEST_F(SystemDatabase, FilledKeyIsReadOnlyAndNamesMatchTheRecords)
{
    FillTimeZoneDatabase(thisYear());

    TBetterRegistry reg;
    reg.SetRootKey(reg::kLocalMachine);
    EXPECT_FALSE(reg.OpenKey(TimeZonesKeyPath(), false));
    EXPECT_FALSE(reg.OpenKey(TimeZonesKeyPath() + "\\UTC", false));
    ASSERT_TRUE(reg.OpenKeyReadOnly(TimeZonesKeyPath()));
    std::vector<std::string> names;
    reg.GetKeyNames(names);
    reg.CloseKey();

    // Every zone of the table is there, in the table's order.
    std::vector<std::string> expected;
    for (const ZoneNameEntry &e : zoneNameTable())
        expected.push_back(e.keyName);
    EXPECT_EQ(names, expected);

    CreateZoneCatalog();
    ASSERT_EQ(GetZoneCount(), int(expected.size()));
    for (int i = 0; i < GetZoneCount(); ++i) {
        std::string key, display;
        win::TIME_ZONE_INFORMATION info;
        ASSERT_TRUE(GetZoneAt(i, key, display, info));
        SCOPED_TRACE(key);
        EXPECT_EQ(ZoneNameText(info.StandardName), key);
        std::string daylight = key;
        if (auto at = daylight.find("Standard"); at != std::string::npos)
            daylight.replace(at, 8, "Daylight");
        EXPECT_EQ(ZoneNameText(info.DaylightName), daylight);
        // The head of the name states the standard offset the clock uses.
        EXPECT_EQ(headOffsetMinutes(display), -info.Bias) << display;
        const std::string tableName = tableEntry(key)->displayName;
        EXPECT_EQ(display.substr(display.find(')')), tableName.substr(tableName.find(')')));
    }
}

// At start the store holds the year the local clock shows, as the clock source
// gives it: Mazatlan's last summer time was in 2022.
TEST_F(SystemDatabase, StartUpFillsTheYearOfTheLocalClock)
{
    const PinnedZones pinned;
    struct Clock : ClockSource {
        TDateTime utc = 0, local = 0;
        Instant utcNow() override { return InstantOf(utc); }
        TDateTime localNow() override { return local; }
        win::TIME_ZONE_INFORMATION machineZone(Instant) override { return {}; }
        std::string weekdayName(int) override { return {}; }
    } clock;
    setClockSource(&clock);
    const struct {
        TDateTime utc, local;
        win::WORD daylightMonth; // of Mazatlan's stored record
    } cases[] = {
        // New Year has come in UTC, not yet on the machine six hours west.
        {EncodeDateTime(2023, 1, 1, 5), EncodeDateTime(2022, 12, 31, 23), 4},
        {EncodeDateTime(2031, 6, 1), EncodeDateTime(2031, 6, 1), 0},
    };
    for (const auto &c : cases) {
        clock.utc = c.utc;
        clock.local = c.local;
        PrepareZoneDatabaseForThisYear();
        CreateZoneCatalog();
        std::optional<win::TIME_ZONE_INFORMATION> mazatlan;
        for (int i = 0; i < GetZoneCount() && !mazatlan; ++i) {
            std::string key, display;
            win::TIME_ZONE_INFORMATION info;
            if (GetZoneAt(i, key, display, info) && key == "Mountain Standard Time (Mexico)")
                mazatlan = info;
        }
        ASSERT_TRUE(mazatlan);
        EXPECT_EQ(mazatlan->DaylightDate.wMonth, c.daylightMonth) << DecodeDateTime(c.local).year;
        DestroyZoneCatalog();
    }
    setClockSource(nullptr);
}

// The catalogue as a list of (key, display name, bias), index by index.
std::vector<std::tuple<std::string, std::string, win::LONG>> catalogueRows()
{
    std::vector<std::tuple<std::string, std::string, win::LONG>> rows;
    for (int i = 0; i < GetZoneCount(); ++i) {
        std::string key, display;
        win::TIME_ZONE_INFORMATION info;
        GetZoneAt(i, key, display, info);
        rows.emplace_back(key, display, info.Bias);
    }
    return rows;
}

TEST_F(SystemDatabase, ZoneWithoutReadableFileKeepsItsIndexWithTheOffsetOfItsName)
{
    namespace fs = std::filesystem;
    FillTimeZoneDatabase(2025);
    CreateZoneCatalog();
    const auto complete = catalogueRows();

    const fs::path dir = fs::temp_directory_path() / ("horizel-tzdir-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path system = zoneInfoDir();
    // The zones left without a readable file, and the bias each name's head states.
    const std::map<std::string, win::LONG> statedBias = {
        {"Dateline Standard Time", 720},      // "(UTC-12:00)", a file that is no zone file
        {"India Standard Time", -330},        // "(UTC+05:30)"
        {"Tonga Standard Time", -780},        // "(UTC+13:00)"
        {"Line Islands Standard Time", -840}, // "(UTC+14:00)"
    };
    for (const ZoneNameEntry &e : zoneNameTable()) {
        fs::create_directories((dir / e.ianaId).parent_path());
        if (std::string(e.ianaId) == "Etc/GMT+12")
            std::ofstream(dir / e.ianaId) << "not a TZif file";
        else if (!statedBias.count(e.keyName))
            fs::copy_file(system / e.ianaId, dir / e.ianaId, fs::copy_options::overwrite_existing);
    }
    {
        ScopedEnv tzdir("TZDIR", dir.string() + "/");
        FillTimeZoneDatabase(2025);
    }
    fs::remove_all(dir);
    CreateZoneCatalog();
    const auto rows = catalogueRows();
    ASSERT_EQ(rows.size(), complete.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string &key = std::get<0>(rows[i]);
        EXPECT_EQ(key, std::get<0>(complete[i]));
        EXPECT_EQ(std::get<1>(rows[i]), std::get<1>(complete[i]));
        if (const auto stated = statedBias.find(key); stated != statedBias.end())
            EXPECT_EQ(std::get<2>(rows[i]), stated->second) << key;
        else
            EXPECT_EQ(std::get<2>(rows[i]), std::get<2>(complete[i])) << key;
    }
}

TEST(ZoneNameTable, NamesCanonicalZonesOnly)
{
    // A system may ship the legacy link names apart, or not at all: the table names
    // the zones themselves, so that the same zones stand at the same indexes.
    std::ifstream zi(zoneInfoDir() + "tzdata.zi");
    if (!zi)
        GTEST_SKIP() << "this tz database has no tzdata.zi";
    std::set<std::string> links;
    for (std::string kind, target, name; zi >> kind;) {
        if (kind == "L" && zi >> target >> name)
            links.insert(name);
        std::getline(zi, target);
    }
    for (const ZoneNameEntry &e : zoneNameTable())
        EXPECT_EQ(links.count(e.ianaId), 0u) << e.keyName << ": " << e.ianaId << " is a link";
}

} // namespace
