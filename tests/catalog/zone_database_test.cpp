// The catalogue built from the system's tz database, checked against the C
// library's own reading of the same files.

#include "catalog/system_zones.h"
#include "catalog/time_zones.h"
#include "catalog/tz_database_fill.h"
#include "platform/tz_database.h"
#include "platform/zone_builder.h"
#include "support/pinned_tz.h"
#include "test_store.h"
#include "zoneclock/clock.h"
#include "support/zone_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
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
        TDateTime utcNow() override { return utc; }
        TDateTime localNow() override { return local; }
        win::TIME_ZONE_INFORMATION machineZone() override { return {}; }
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
    for (const ZoneNameEntry &e : zoneNameTable()) {
        fs::create_directories((dir / e.ianaId).parent_path());
        if (std::string(e.ianaId) == "Etc/GMT+12")
            std::ofstream(dir / e.ianaId) << "not a TZif file";
        else if (std::string(e.ianaId) != "Asia/Kolkata")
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
        if (key == "Dateline Standard Time")
            EXPECT_EQ(std::get<2>(rows[i]), 720); // "(UTC-12:00)"
        else if (key == "India Standard Time")
            EXPECT_EQ(std::get<2>(rows[i]), -330); // "(UTC+05:30)"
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

// Every zone at every half hour of a year: the catalogue's clock against the C
// library's reading of the zone's TZif file. A record is built for one year as the
// zone's own clock reads it, so the instants compared are those whose local time
// lies in that year. A record holds two changes a year; a zone whose year has
// more (Africa/Casablanca in 2026: Ramadan and a new standard offset) cannot be
// written as one and is listed instead of compared.
void checkYearAgainstSystem(int year)
{
    SCOPED_TRACE(year);
    FillTimeZoneDatabase(year);
    CreateZoneCatalog();
    ASSERT_GT(GetZoneCount(), 0);

    constexpr std::time_t kStep = 1800;
    // A day of margin on each side covers every zone's offset from UTC.
    const std::time_t start = std::time_t(ToUnixSeconds(EncodeDateTime(year - 1, 12, 31)));
    const std::time_t end = std::time_t(ToUnixSeconds(EncodeDateTime(year + 1, 1, 2)));
    int mismatches = 0;
    std::string unrepresentable;
    for (int i = 0; i < GetZoneCount(); ++i) {
        std::string key, display;
        win::TIME_ZONE_INFORMATION info;
        ASSERT_TRUE(GetZoneAt(i, key, display, info));
        const ZoneNameEntry *entry = tableEntry(key);
        ASSERT_NE(entry, nullptr) << key;
        ScopedEnv tz("TZ", std::string(":") + entry->ianaId);

        struct Miss {
            std::time_t t;
            std::string want, got;
        };
        std::vector<Miss> misses;
        std::set<long> offsets;
        int changes = 0;
        std::optional<long> lastOffset;
        for (std::time_t t = start; t < end; t += kStep) {
            const TDateTime utc = FromUnixSeconds(double(t));
            std::tm expected{};
            ::localtime_r(&t, &expected);
            if (expected.tm_year + 1900 != year)
                continue;
            offsets.insert(expected.tm_gmtoff);
            if (lastOffset && *lastOffset != expected.tm_gmtoff)
                ++changes;
            lastOffset = expected.tm_gmtoff;
            const DecodedDateTime got = DecodeDateTime(ZoneLocalTime(info, utc));
            if (got.year != expected.tm_year + 1900 || got.month != expected.tm_mon + 1 ||
                got.day != expected.tm_mday || got.hour != expected.tm_hour ||
                got.minute != expected.tm_min || got.second != expected.tm_sec) {
                char want[32], have[32];
                std::strftime(want, sizeof want, "%Y-%m-%d %H:%M:%S", &expected);
                std::snprintf(have, sizeof have, "%04d-%02d-%02d %02d:%02d:%02d", got.year,
                              got.month, got.day, got.hour, got.minute, got.second);
                misses.push_back({t, want, have});
            }
        }
        if (changes > 2 || offsets.size() > 2) {
            unrepresentable += ' ' + std::string(entry->ianaId);
            continue;
        }
        mismatches += int(misses.size());
        for (std::size_t m = 0; m < misses.size() && m < 3; ++m)
            ADD_FAILURE() << key << " (" << entry->ianaId << ") at unix " << misses[m].t
                          << ": expected " << misses[m].want << ", got " << misses[m].got;
    }
    EXPECT_EQ(mismatches, 0);
    if (!unrepresentable.empty())
        std::printf("[ note     ] %d: more than two changes, not compared:%s\n", year,
                    unrepresentable.c_str());
}

TEST_F(SystemDatabase, EveryZoneAgreesWithTheSystemAtEveryHalfHourOfThisYearAndNext)
{
    checkYearAgainstSystem(thisYear());
    checkYearAgainstSystem(thisYear() + 1);
}

} // namespace
