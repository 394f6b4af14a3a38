/*
 * Checks the zone listing from the reading of its arguments to the lines it prints. The argument
 * and line tests need no store, since they pass strings and hand-made records straight in. The
 * later tests fill the time zone store first and then build the catalogue, which gives the indexes
 * and display names, while a TzDatabaseRecords supplies the offset in force at an instant from the
 * zone files under TZDIR. FindListingZone turns a zone argument into a catalogue index, and
 * ReadListingLocalTime takes that index to turn a local time into UTC.
 */
#include "catalog/zone_listing.h"

#include "catalog/tz_database_fill.h"
#include "catalog/zone_catalog.h"
#include "catalog/zone_records.h"
#include "support/pinned_tz.h"
#include "tz/zone_files.h"
#include "test_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

TEST(ZoneListingArgs, AcceptsNothingOrOneStrictInstant)
{
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // The calendar is checked as well as the shape: 2100 divides by 100 but not by 400, so its 29
    // February is refused while that of 2024 passes. Year 0001 is accepted and 0000 is not.
    const Case cases[] = {
        {{}, true},
        {{"--at", "2024-02-29T23:59:59Z"}, true},
        {{"--at", "0001-01-01T00:00:00Z"}, true},
        {{"--at", "9999-12-31T23:59:59Z"}, true},
        {{"--at"}, false},
        {{"--at", "2024-02-29T23:59:59Z", "extra"}, false},
        {{"--at=2024-01-01T00:00:00Z"}, false},
        {{"--help"}, true},
        {{"--help", "--at", "2024-01-01T00:00:00Z"}, false},
        {{"-h"}, false},
        {{"2024-01-01T00:00:00Z"}, false},
        {{"--at", "2023-02-29T00:00:00Z"}, false}, // not a leap year
        {{"--at", "2100-02-29T00:00:00Z"}, false},
        {{"--at", "2024-04-31T00:00:00Z"}, false},
        {{"--at", "2024-13-01T00:00:00Z"}, false},
        {{"--at", "2024-00-10T00:00:00Z"}, false},
        {{"--at", "2024-01-00T00:00:00Z"}, false},
        {{"--at", "2024-01-01T24:00:00Z"}, false},
        {{"--at", "2024-01-01T23:60:00Z"}, false},
        {{"--at", "2024-01-01T23:59:60Z"}, false},
        {{"--at", "0000-01-01T00:00:00Z"}, false},
        {{"--at", "2024-01-01T00:00:00"}, false},
        {{"--at", "2024-01-01T00:00:00z"}, false},
        {{"--at", "2024-01-01 00:00:00Z"}, false},
        {{"--at", "2024-1-01T00:00:00Z"}, false},
        {{"--at", "+024-01-01T00:00:00Z"}, false},
        {{"--at", "2024-01-01T00:00:00+01:00"}, false},
        {{"--at", "2024-01-01T00:00:00.5Z"}, false},
        {{"--at", " 2024-01-01T00:00:00Z"}, false},
        {{"--at", ""}, false},
        // A local time in a zone: with --in only, in either order, seconds optional.
        {{"--at", "2026-03-08 02:30", "--in", "21"}, true},
        {{"--in", "America/New_York", "--at", "2026-03-08T02:30:59"}, true},
        {{"--at", "2026-03-08 02:30"}, false},
        {{"--at", "2026-03-08T02:30:00Z", "--in", "21"}, false},
        {{"--at", "2024-01-01T00:00:00Z", "--at", "2024-01-01T00:00:00Z"}, false},
        {{"--in", "21", "--in", "21"}, false},
        {{"--in", "21"}, false},
        {{"--at", "2026-03-08 02:30", "--in", ""}, false},
        {{"--at", "2026-03-08 2:30", "--in", "21"}, false},
        {{"--at", "2026-02-29 02:30", "--in", "21"}, false},
        {{"--at", "2026-03-08 02:30:", "--in", "21"}, false},
        {{"--at", "2026-03-08 02:30", "--in", "21", "--help"}, false},
    };
    for (const Case &c : cases) {
        std::string shown;
        // The brackets keep arguments apart in a failure message: an empty second argument shows
        // as [--at][], which differs from [--at] alone.
        for (const auto &a : c.args)
            shown += "[" + a + "]";
        EXPECT_EQ(ParseZoneListingArgs(c.args).has_value(), c.ok) << shown;
    }
    // The table checks acceptance only, so the parsed values are read back here. A time ending in
    // Z fills at and leaves localAt empty; a time given with --in does the reverse.
    const auto parsed = ParseZoneListingArgs({"--at", "2024-02-29T23:59:59Z"});
    ASSERT_TRUE(parsed && parsed->at);
    EXPECT_EQ(*parsed->at, InstantOf(EncodeDateTime(2024, 2, 29, 23, 59, 59)));
    EXPECT_FALSE(parsed->localAt);
    EXPECT_FALSE(ParseZoneListingArgs({})->at);
    EXPECT_FALSE(ParseZoneListingArgs({})->help);
    EXPECT_TRUE(ParseZoneListingArgs({"--help"})->help);
    const auto local = ParseZoneListingArgs({"--in", "Asia/Tokyo", "--at", "2026-03-08 02:30"});
    ASSERT_TRUE(local && local->localAt);
    // Parsing applies no zone: 02:30 stays 02:30 although the zone is Asia/Tokyo. Both sides go
    // through InstantOf only to be compared.
    EXPECT_EQ(InstantOf(*local->localAt), InstantOf(EncodeDateTime(2026, 3, 8, 2, 30)));
    EXPECT_FALSE(local->at);
    EXPECT_EQ(local->in, "Asia/Tokyo");
}

TEST(ZoneListingLine, LocalTimeBiasAndDaylightState)
{
    // Central European rules: last Sunday of March 02:00 to last Sunday of October 03:00.
    win::TIME_ZONE_INFORMATION cet = teststore::record(-60);
    // The bias is what is added to local time to get UTC, in minutes. Daylight time adds -60 to
    // the record's -60, so 12:00 UTC is shown as 14:00 with -120 and D.
    EXPECT_EQ(ZoneListingLine(50, "W. Europe Standard Time", "(UTC+01:00) Berlin", cet,
                              InstantOf(EncodeDateTime(2024, 7, 1, 12, 0, 0))),
              "50\tW. Europe Standard Time\t(UTC+01:00) Berlin\t2024-07-01 14:00:00\t-120\tD");
    // One hour east carries 23:30:05 over midnight, so day, month and year must all move on with
    // it.
    EXPECT_EQ(ZoneListingLine(0, "K", "D", cet, InstantOf(EncodeDateTime(2024, 12, 31, 23, 30, 5))),
              "0\tK\tD\t2025-01-01 00:30:05\t-60\tS");
    const win::TIME_ZONE_INFORMATION westOfUtc = teststore::record(570, false);
    // 570 minutes are 9 h 30 min west, so 05:00 on New Year's Day falls back to 19:30 in the year
    // before.
    EXPECT_EQ(ZoneListingLine(4, "Marquesas", "(UTC-09:30) Marquesas", westOfUtc,
                              InstantOf(EncodeDateTime(2024, 1, 1, 5, 0, 0))),
              "4\tMarquesas\t(UTC-09:30) Marquesas\t2023-12-31 19:30:00\t570\tS");
}

} // namespace

namespace {

class ZoneListingOfTheDatabase : public teststore::StoreTest {};

TEST_F(ZoneListingOfTheDatabase, EachZoneFromTheRecordOfTheInstantAndMissingFilesMarked)
{
    namespace fs = std::filesystem;
    // Morocco's file is present, Sri Lanka's is not.
    const fs::path dir = fs::temp_directory_path() / ("horizel-listing-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Africa");
    fs::copy_file(fs::path(test_support::pinnedZoneDir()) / "Africa/Casablanca", dir / "Africa/Casablanca");
    // Set before the fill and kept until the test ends, so that the fill and the records look in
    // the same folder, the one without Asia/Colombo.
    const test_support::ScopedEnvVar tzdir("TZDIR", dir.string() + "/");
    FillTimeZoneDatabase(2027);
    CreateZoneCatalog();
    TzDatabaseRecords records;

    // 11 February 2027: Ramadan, +00, though the year's record knows only one period.
    const std::string listing = ListZones(InstantOf(EncodeDateTime(2027, 2, 11, 12)), records);
    DestroyZoneCatalog();
    fs::remove_all(dir);
    // Cuts a zone's line from the tab after its index, so the expected text does not depend on the
    // zone's place in the table. The tabs around the key keep it from matching inside a longer
    // name; a key that is not listed gives an empty string.
    auto lineOf = [&](const std::string &key) {
        const auto at = listing.find('\t' + key + '\t');
        return at == std::string::npos ? std::string() : listing.substr(at, listing.find('\n', at) - at);
    };
    // The field before the tz id is empty when the zone's file could be read. Bias 0 leaves 12:00
    // as it is, although the display name states +01:00.
    EXPECT_EQ(
        lineOf("Morocco Standard Time"),
        "\tMorocco Standard Time\t(UTC+01:00) Casablanca\t2027-02-11 12:00:00\t0\tD\t\tAfrica/Casablanca");
    // Without a file the zone keeps the offset of its display name: 5 h 30 min east is bias -330,
    // so 12:00 becomes 17:30, and the field before the tz id gives the reason.
    EXPECT_EQ(lineOf("Sri Lanka Standard Time"),
              "\tSri Lanka Standard Time\t(UTC+05:30) Sri Jayawardenepura\t2027-02-11 17:30:00\t-330\tS"
              "\tfixed offset: no tz file Asia/Colombo\tAsia/Colombo");
}

} // namespace

namespace {

// Fills the store for 2026 and builds the catalogue before each test. The pinned member is
// constructed before SetUp runs and destroyed after TearDown, so it is in place for the fill and
// for the test's own lookups.
class LocalTimeInTheListing : public teststore::StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        FillTimeZoneDatabase(2026);
        CreateZoneCatalog();
    }
    void TearDown() override
    {
        DestroyZoneCatalog();
        StoreTest::TearDown();
    }
    // Looks the index up by key name instead of fixing a number that would shift with the table;
    // -1 means that no zone has the key.
    static int indexOf(const std::string &key)
    {
        std::string keyName, displayName;
        win::TIME_ZONE_INFORMATION info;
        for (int i = 0; i < GetZoneCount(); ++i)
            if (GetZoneAt(i, keyName, displayName, info) && keyName == key)
                return i;
        return -1;
    }
    const test_support::PinnedZones pinned;
};

TEST_F(LocalTimeInTheListing, TheZoneIsAnIndexOrATzIdInAnyCaseOrUnderAnotherNameOfItsFile)
{
    namespace fs = std::filesystem;
    TzDatabaseRecords records;
    const int eastern = indexOf("Eastern Standard Time");
    ASSERT_GE(eastern, 0);
    EXPECT_EQ(FindListingZone(std::to_string(eastern), records), eastern);
    EXPECT_EQ(FindListingZone("America/New_York", records), eastern);
    EXPECT_EQ(FindListingZone("AMERICA/NEW_YORK", records), eastern);
    // An index past the end, a negative one, a path out of the zone folder and a trailing slash
    // all give -1, the same as an unknown name.
    for (const char *none : {"99999", "Europe/Nowhere", "../../etc/passwd", "America/New_York/", "-1", ""})
        EXPECT_EQ(FindListingZone(none, records), -1) << none;

    // An old name of the zone, as a link beside it in the zone folder.
    const fs::path dir = fs::temp_directory_path() / ("horizel-listing-links-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(test_support::pinnedZoneDir(), dir, fs::copy_options::recursive);
    fs::create_directories(dir / "US");
    // A separate file with the same bytes, so neither a symbolic link nor a shared inode ties
    // US/Eastern to America/New_York.
    fs::copy_file(dir / "America/New_York", dir / "US/Eastern");
    {
        // The same records object now meets another zone folder and has to follow it. The block
        // ends before the folder is deleted.
        const test_support::ScopedEnvVar tzdir("TZDIR", dir.string() + "/");
        EXPECT_EQ(FindListingZone("US/Eastern", records), eastern);
        EXPECT_EQ(FindListingZone("us/eastern", records), -1) << "a file's name is matched as it is";
        // The lookup reads the zone files the records read, once.
        ASSERT_TRUE(records.recordAround("Eastern Standard Time", InstantOf(EncodeDateTime(2026, 7, 1))));
        // Counts are kept by full path. Two lookups and one record request have gone by, yet each
        // file may have been parsed only once.
        EXPECT_EQ(zoneFiles().parses(dir.string() + "/America/New_York"), 1);
        EXPECT_EQ(zoneFiles().parses(dir.string() + "/US/Eastern"), 1);
    }
    fs::remove_all(dir);
}

TEST_F(LocalTimeInTheListing, ATimeThatOccursOnceNeverOrTwiceIsReadAndSaidSo)
{
    TzDatabaseRecords records;
    const int eastern = indexOf("Eastern Standard Time");
    // July is four hours behind UTC, so 12:00 is 16:00. The skipped 02:30 is read with the five
    // hours of before the change, giving 07:30 UTC, which is 03:30 on the new time. The repeated
    // 01:30:15 is first 05:30:15 and then 06:30:15 UTC. Seconds appear in the note only when they
    // are not zero.
    const struct {
        TDateTime local;
        TDateTime utc;
        const char *note;
    } cases[] = {
        {EncodeDateTime(2026, 7, 1, 12, 0), EncodeDateTime(2026, 7, 1, 16, 0),
         "2026-07-01 12:00 in (UTC-05:00) Eastern Time (US & Canada) is 2026-07-01 16:00 UTC"},
        {EncodeDateTime(2026, 3, 8, 2, 30), EncodeDateTime(2026, 3, 8, 7, 30),
         "2026-03-08 02:30 does not occur in (UTC-05:00) Eastern Time (US & Canada): clocks go from 02:00 "
         "to 03:00 on 2026-03-08; read with the offset before the change, as 2026-03-08 03:30 there, "
         "2026-03-08 07:30 UTC"},
        {EncodeDateTime(2026, 11, 1, 1, 30, 15), EncodeDateTime(2026, 11, 1, 5, 30, 15),
         "2026-11-01 01:30:15 occurs twice in (UTC-05:00) Eastern Time (US & Canada): clocks go back from "
         "02:00 to 01:00 on 2026-11-01; read as the first, 2026-11-01 05:30:15 UTC (the second is "
         "2026-11-01 06:30:15 UTC)"},
    };
    for (const auto &c : cases) {
        const ListingMoment moment = ReadListingLocalTime(eastern, c.local, records);
        EXPECT_EQ(moment.utc, InstantOf(c.utc)) << c.note;
        EXPECT_EQ(moment.note, c.note);
    }
}

} // namespace
