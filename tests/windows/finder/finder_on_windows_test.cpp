// The finder on Windows: the entries' clocks read from Windows' own zone data, the
// tz zones' offsets from the zone files beside the program, the cities packed into the
// program and their names beside it, checked against what Windows itself says.
#include "../windows_zones.h"

#include "catalog/system_zones.h"
#include "catalog/zone_catalog.h"
#include "search/zone_finder.h"
#include "search/zone_timelines.h"
#include "os/files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace windows_zones;

class FinderOnWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        PrepareZoneDatabase(currentYear());
        CreateZoneCatalog();
        SystemZoneRecords &records = systemZoneRecords();
        std::string keyName, displayName;
        win::TIME_ZONE_INFORMATION info{};
        for (int i = 0; i < GetZoneCount(); ++i) {
            GetZoneAt(i, keyName, displayName, info);
            s_entries.push_back({displayName, records.ianaIdOf(keyName).value_or(std::string()), keyName});
        }
    }
    static void TearDownTestSuite()
    {
        DestroyZoneCatalog();
        s_entries.clear();
    }

    static Instant now()
    {
        ::SYSTEMTIME st{};
        ::GetSystemTime(&st);
        return instantOfUnixSeconds(unixSecondsOf(st));
    }
    static std::shared_ptr<const ZoneFinder> finderIn(const std::string &language)
    {
        FinderOptions options{language, now()};
        options.localeDir = files::programDir() + HORIZEL_PLACE_NAMES_FROM_TESTS;
        return ZoneFinder::build(s_entries, options);
    }
    static std::string keyOfFirstRow(const ZoneFinder &finder, const std::string &query)
    {
        const auto rows = finder.find(query);
        return rows.empty() ? std::string("(no row)") : s_entries.at(std::size_t(rows.front().catalogIndex)).keyName;
    }

    static std::vector<FinderEntry> s_entries;
};
std::vector<FinderEntry> FinderOnWindows::s_entries;

// An entry's clock, as the finder reads it, changes offset exactly where Windows does.
TEST_F(FinderOnWindows, AnEntrysClockChangesWhereWindowsChangesIt)
{
    const std::int64_t from = newYearUnixSeconds(currentYear()), to = newYearUnixSeconds(currentYear() + 1);
    int changing = 0;
    for (const FinderEntry &entry : s_entries) {
        SCOPED_TRACE(entry.keyName);
        const auto clock = entryClockTimeline(entry, instantOfUnixSeconds(from), instantOfUnixSeconds(to));
        ASSERT_TRUE(clock);
        std::vector<std::int64_t> changes;
        for (std::size_t i = 1; i < clock->size(); ++i)
            changes.push_back(unixSecondsOf((*clock)[i].first));
        EXPECT_EQ(changes, offsetChanges(win32::wide(entry.keyName), from, to));
        const auto windows = windowsLocalTime(win32::wide(entry.keyName), from);
        ASSERT_TRUE(windows);
        EXPECT_EQ(clock->front().second, -windows->biasMinutes * 60);
        changing += changes.empty() ? 0 : 1;
    }
    EXPECT_GT(changing, 20);
}

// Where Windows and the tz database have long kept the same rules, the two sides agree;
// the finder's agreement then offers the zone's cities under its usual entry.
TEST_F(FinderOnWindows, CitiesAreOfferedUnderTheEntryThatKeepsTheirTime)
{
    const Instant from = now(), to = from + std::chrono::hours{365 * 24};
    struct Case {
        const char *language, *query, *keyName, *zoneId;
    } cases[] = {
        {"en", "berlin", "W. Europe Standard Time", "Europe/Berlin"},
        {"en", "new york", "Eastern Standard Time", "America/New_York"},
        {"en", "los angeles", "Pacific Standard Time", "America/Los_Angeles"},
        {"en", "tokyo", "Tokyo Standard Time", "Asia/Tokyo"},
        {"en", "kolkata", "India Standard Time", "Asia/Kolkata"},
        {"en", "sydney", "AUS Eastern Standard Time", "Australia/Sydney"},
        {"en", "auckland", "New Zealand Standard Time", "Pacific/Auckland"},
        {"en", "brasil", "E. South America Standard Time", "America/Sao_Paulo"},
        // The cities' names in the user's language, from the catalogues beside the program.
        {"de", "münchen", "W. Europe Standard Time", "Europe/Berlin"},
        {"de", "Neu-Delhi", "India Standard Time", "Asia/Kolkata"},
        {"fr", "Londres", "GMT Standard Time", "Europe/London"},
        {"ja", "東京", "Tokyo Standard Time", "Asia/Tokyo"},
    };
    std::map<std::string, std::shared_ptr<const ZoneFinder>> finders;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.query);
        auto &finder = finders[c.language];
        if (!finder)
            finder = finderIn(c.language);
        EXPECT_EQ(keyOfFirstRow(*finder, c.query), c.keyName);
        const auto entry = std::find_if(s_entries.begin(), s_entries.end(),
                                        [&](const FinderEntry &e) { return e.keyName == c.keyName; });
        ASSERT_NE(entry, s_entries.end());
        EXPECT_EQ(entryClockTimeline(*entry, from, to), tzZoneTimeline(c.zoneId, from, to));
    }
    EXPECT_GT(finders["en"]->placeCount(), 20'000u) << "the packed cities are all there";
}

// The tz zones come from the zone files beside the program, the build machine's
// tzdata, with their abbreviations: Mexico City has kept standard time all year
// since the end of 2022, which ICU's own copy of the database does not know.
TEST_F(FinderOnWindows, TzZonesAreReadFromTheZoneFilesBesideTheProgram)
{
    constexpr Instant from = instantOfUnixSeconds(1'672'531'200), to = instantOfUnixSeconds(1'704'067'200); // 2023
    const auto mexico = readTzZone("America/Mexico_City", from, to);
    ASSERT_TRUE(mexico);
    EXPECT_EQ(mexico->offsets, (OffsetTimeline{{from, -6 * 3600}}));
    EXPECT_NE(std::find(mexico->abbreviations.begin(), mexico->abbreviations.end(), "CST"),
              mexico->abbreviations.end());
    // A zone the files lack is still read, from ICU.
    EXPECT_FALSE(readTzZoneFile("Etc/NoSuchZone", from, to));
    EXPECT_TRUE(icuZoneTimeline("Asia/Tokyo", from, to));
}

// Nothing matches, nothing is bound: the finder still answers with no row.
TEST_F(FinderOnWindows, UnknownNamesFindNothing)
{
    EXPECT_TRUE(finderIn("en")->find("qqqxqqq").empty());
}

} // namespace
