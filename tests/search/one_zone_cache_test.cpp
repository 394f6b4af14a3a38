// Every reader of a zone file, on whatever thread, shares one parsed copy of it.
#include "catalog/zone_records.h"
#include "search/zone_timelines.h"
#include "zoneclock/machine_zone.h"
#include "tz/zone_builder.h"
#include "tz/zone_files.h"
#include "zoneclock/record_span.h"

#include "support/pinned_tz.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

TEST(OneZoneCache, RecordsFillMachineZoneAndFinderParseAZoneFileOnce)
{
    // A folder of its own, so that no other test has read this path before.
    const test_support::TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    fs::create_directories(dir.path() + "Europe");
    fs::copy_file(fs::path(test_support::pinnedZoneDir()) / "Europe/Berlin", dir.path() + "Europe/Berlin");
    const test_support::ScopedEnvVar tzdir("TZDIR", dir.path());
    const test_support::ScopedEnvVar tz("TZ", "Europe/Berlin");
    const Instant summer2026 = instantOfUnixSeconds(1'782'000'000); // July 2026

    TzDatabaseRecords records([] { return std::chrono::steady_clock::time_point{}; });
    const auto span = records.recordAround("W. Europe Standard Time", summer2026);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->info.Bias, -60);
    const auto built = BuildZoneRecord("Europe/Berlin", 2026, 60);
    ASSERT_TRUE(built);
    EXPECT_EQ(machineZoneAt(summer2026).Bias, -60);
    // The finder is built on a worker thread while the window ticks.
    std::optional<OffsetTimeline> timeline;
    std::thread finder(
        [&] { timeline = tzZoneTimeline("Europe/Berlin", summer2026, summer2026 + std::chrono::hours{24}); });
    finder.join();
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->front().second, 7200);

    EXPECT_EQ(zoneFiles().parses(dir.path() + "Europe/Berlin"), 1);
}

} // namespace
