// The records the clocks follow, by key name, on the pinned zone files: New Year,
// a jump of the clock, a zone file replaced on disk, a zone file missing.

#include "support/system_tz.h"
#include "catalog/zone_records.h"
#include "base/civil.h"
#include "support/pinned_tz.h"
#include "zoneclock/clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Unix seconds of a UTC date and time. The time of day is simply added to the day's start, with no
// range check.
std::int64_t at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return civil::unixDaysFromDate(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second;
}

Instant instant(std::int64_t unixSeconds) { return instantOfUnixSeconds(unixSeconds); }

// A monotonic clock the test moves by hand.
struct ManualClock {
    std::chrono::steady_clock::time_point now{};
    // The function holds a pointer to this object, so moving now forward is seen at the next call.
    // The ManualClock must therefore stay in place and outlive the records that use it.
    TzDatabaseRecords::MonotonicClock fn()
    {
        return [this] { return now; };
    }
};

// SlotRecordAt takes no records argument, so the fixture installs its own as the shared source and
// takes it out before they are destroyed. The order of the members matters: records holds a
// function that reads monotonic, which must be built earlier and destroyed later.
class ZoneRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { setZoneRecordSource(&records); }
    void TearDown() override { setZoneRecordSource(nullptr); }

    // Only the key name is set; the record is found when the slot is first asked for an instant.
    TZoneSlot slotOf(const std::string &keyName)
    {
        TZoneSlot slot;
        slot.KeyName = keyName;
        return slot;
    }
    // The slot's offset east, in seconds, at t, as the clock computes it.
    static long offsetOf(TZoneSlot &slot, std::int64_t t) { return -ZoneBiasAt(SlotRecordAt(slot, instant(t)), instant(t)) * 60L; }

    test_support::PinnedZones pinned;
    ManualClock monotonic;
    TzDatabaseRecords records{monotonic.fn()};
};

TEST_F(ZoneRecordsTest, RunningClockFollowsTheZoneAcrossNewYearAndJumps)
{
    struct Case {
        const char *what;
        const char *keyName, *zone;
        std::vector<std::int64_t> ticks; // in the order the clock shows them
    } cases[] = {
        {"Morocco: New Year, then Ramadan 2027", "Morocco Standard Time", "Africa/Casablanca",
         {at(2026, 12, 31, 23, 59, 59), at(2027, 1, 1), at(2027, 2, 7, 1, 59, 59), at(2027, 2, 7, 2),
          at(2027, 3, 1), at(2027, 3, 14, 1, 59, 59), at(2027, 3, 14, 2), at(2027, 6, 1)}},
        {"West Bank: New Year, then October 2027", "West Bank Standard Time", "Asia/Hebron",
         {at(2026, 12, 31, 23, 59, 59), at(2027, 1, 1), at(2027, 10, 23, 21, 59, 59), at(2027, 10, 23, 22),
          at(2027, 10, 29, 12), at(2027, 11, 5)}},
        {"Chile: the clock jumps two years ahead, then back", "Pacific SA Standard Time", "America/Santiago",
         {at(2026, 6, 1), at(2028, 9, 3, 3, 59, 59), at(2028, 9, 3, 4), at(2026, 4, 5, 2, 59, 59),
          at(2026, 4, 5, 3)}},
        {"Sri Lanka: a year that moves the standard offset", "Sri Lanka Standard Time", "Asia/Colombo",
         {at(1996, 1, 1), at(1996, 5, 24, 18, 29, 59), at(1996, 5, 24, 18, 30), at(1996, 10, 25, 17, 59, 59),
          at(1996, 10, 25, 18), at(1997, 1, 1)}},
        {"Lord Howe: 1981", "Lord Howe Standard Time", "Australia/Lord_Howe",
         {at(1981, 1, 1), at(1981, 2, 28, 14, 29, 59), at(1981, 2, 28, 14, 30), at(1981, 10, 24, 15, 29, 59),
          at(1981, 10, 24, 15, 30), at(1982, 1, 1)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const systemtz::ScopedTz tz(c.zone);
        // One slot serves all ticks of a case, so whatever SlotRecordAt keeps in it from one tick
        // must not spoil the next, even when the clock jumps back. Ticks a second apart enclose a
        // change, and the C library, set to the same zone, gives the expected offset.
        TZoneSlot slot = slotOf(c.keyName);
        for (const std::int64_t t : c.ticks)
            EXPECT_EQ(offsetOf(slot, t), systemtz::offsetAt(t)) << "at " << t;
    }
}

TEST_F(ZoneRecordsTest, ChangeAt2400HappensAtMidnightToTheMillisecond)
{
    // Chile leaves daylight time at 24:00 of the first Saturday of April.
    const systemtz::ScopedTz tz("America/Santiago");
    TZoneSlot slot = slotOf("Pacific SA Standard Time");
    const std::int64_t change = at(2027, 4, 4, 3); // 24:00 -03 on Saturday 3 April
    // Makes sure that the C library sees a change at this very second; without one the checks
    // below would prove nothing.
    ASSERT_NE(systemtz::offsetAt(change - 1), systemtz::offsetAt(change));
    // offsetOf takes whole seconds, so the last millisecond before the change is worked out by
    // hand. It must still have the old offset.
    const Instant justBefore = instant(change) - std::chrono::milliseconds{1};
    EXPECT_EQ(-ZoneBiasAt(SlotRecordAt(slot, justBefore), justBefore) * 60L, systemtz::offsetAt(change - 1));
    EXPECT_EQ(offsetOf(slot, change), systemtz::offsetAt(change));
}

TEST_F(ZoneRecordsTest, ZoneFileReplacedOnDiskIsFollowedWithinTheCheckInterval)
{
    const fs::path dir = fs::temp_directory_path() / ("horizel-tzdir-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Africa");
    fs::copy_file(fs::path(test_support::pinnedZoneDir()) / "Africa/Casablanca", dir / "Africa/Casablanca");
    const test_support::ScopedEnvVar tzdir("TZDIR", dir.string() + "/");

    TZoneSlot slot = slotOf("Morocco Standard Time");
    const std::int64_t t = at(2027, 6, 1);
    // This first request reads the file, so the checks that follow start from a record already
    // loaded.
    EXPECT_EQ(offsetOf(slot, t), 3600);

    // An update replaces the file by a rename, as a package manager does.
    fs::copy_file(fs::path(test_support::pinnedZoneDir()) / "Asia/Kolkata", dir / "Africa/Casablanca.new");
    fs::rename(dir / "Africa/Casablanca.new", dir / "Africa/Casablanca");
    monotonic.now += std::chrono::seconds(1);
    EXPECT_EQ(offsetOf(slot, t), 3600); // not looked at yet
    // Together with the second above, the clock is now past the interval, and the next request
    // finds the new file: 5 h 30 min are 19800 seconds.
    monotonic.now += TzDatabaseRecords::kDiskCheckInterval;
    EXPECT_EQ(offsetOf(slot, t), 19800);

    // Removed: the offset its display name states, and the zone is marked.
    fs::remove(dir / "Africa/Casablanca");
    // Looks at the disk at once, without the monotonic clock moving. It returns true because the
    // file has gone, and false further down because nothing has changed since.
    EXPECT_TRUE(records.checkDisk());
    EXPECT_EQ(offsetOf(slot, t), 3600);
    EXPECT_TRUE(records.zoneFileMissing("Morocco Standard Time"));
    EXPECT_FALSE(records.checkDisk());
    fs::remove_all(dir);
}

// Opening a pipe without a writer would block and reading /dev/zero would never end, so a lookup
// that simply read the path would hang here instead of failing.
TEST_F(ZoneRecordsTest, WhatIsNoZoneFileIsADamagedZoneNeverAWait)
{
    const fs::path dir = fs::temp_directory_path() / ("horizel-tzdir-hostile-" + std::to_string(::getpid()));
    const fs::path zone = dir / "Africa/Casablanca";
    struct Case {
        const char *what;
        void (*make)(const fs::path &);
    } cases[] = {
        {"a named pipe, with no writer", [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path &p) { fs::create_directory(p); }},
        {"a link to a device", [](const fs::path &p) { fs::create_symlink("/dev/zero", p); }},
        {"an empty file", [](const fs::path &p) { std::ofstream(p.string()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir / "Africa");
        c.make(zone);
        const test_support::ScopedEnvVar tzdir("TZDIR", dir.string() + "/");
        // Fresh records have read nothing yet, so each case meets its file for the first time. The
        // fixture's records are put back before these go out of scope.
        TzDatabaseRecords fresh{monotonic.fn()};
        setZoneRecordSource(&fresh);
        TZoneSlot slot = slotOf("Morocco Standard Time");
        // The offset its display name states, all year.
        EXPECT_EQ(offsetOf(slot, at(2027, 6, 1)), 3600);
        // This date lies in Ramadan 2027, when the real zone is at +00. Getting 3600 here shows
        // that the fixed offset is used and no rule of the zone.
        EXPECT_EQ(offsetOf(slot, at(2027, 2, 20)), 3600);
        EXPECT_EQ(fresh.zoneFileState("Morocco Standard Time"), TzDatabaseRecords::FileState::Damaged);
        setZoneRecordSource(&records);
    }
    fs::remove_all(dir);
}

TEST_F(ZoneRecordsTest, UnknownKeyNameHasNoRecord)
{
    EXPECT_FALSE(records.recordAround("Nowhere Standard Time", instant(at(2027, 1, 1))));
    // A key that is not in the table counts as unknown, not as a zone whose file is missing.
    EXPECT_FALSE(records.zoneFileMissing("Nowhere Standard Time"));
    EXPECT_EQ(records.ianaIdOf("India Standard Time"), "Asia/Kolkata");
}

} // namespace
