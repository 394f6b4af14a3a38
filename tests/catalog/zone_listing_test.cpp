#include "catalog/zone_listing.h"

#include "catalog/tz_database_fill.h"
#include "catalog/zone_catalog.h"
#include "catalog/zone_records.h"
#include "support/pinned_tz.h"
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
    };
    for (const Case &c : cases) {
        std::string shown;
        for (const auto &a : c.args)
            shown += "[" + a + "]";
        EXPECT_EQ(ParseZoneListingArgs(c.args).has_value(), c.ok) << shown;
    }
    const auto parsed = ParseZoneListingArgs({"--at", "2024-02-29T23:59:59Z"});
    ASSERT_TRUE(parsed && parsed->at);
    EXPECT_EQ(ToMilliseconds(*parsed->at), ToMilliseconds(EncodeDateTime(2024, 2, 29, 23, 59, 59)));
    EXPECT_FALSE(ParseZoneListingArgs({})->at);
    EXPECT_FALSE(ParseZoneListingArgs({})->help);
    EXPECT_TRUE(ParseZoneListingArgs({"--help"})->help);
}

TEST(ZoneListingLine, LocalTimeBiasAndDaylightState)
{
    // Central European rules: last Sunday of March 02:00 to last Sunday of October 03:00.
    win::TIME_ZONE_INFORMATION cet = teststore::record(-60);
    EXPECT_EQ(ZoneListingLine(50, "W. Europe Standard Time", "(UTC+01:00) Berlin", cet,
                              EncodeDateTime(2024, 7, 1, 12, 0, 0)),
              "50\tW. Europe Standard Time\t(UTC+01:00) Berlin\t2024-07-01 14:00:00\t-120\tD");
    EXPECT_EQ(ZoneListingLine(0, "K", "D", cet, EncodeDateTime(2024, 12, 31, 23, 30, 5)),
              "0\tK\tD\t2025-01-01 00:30:05\t-60\tS");
    const win::TIME_ZONE_INFORMATION westOfUtc = teststore::record(570, false);
    EXPECT_EQ(ZoneListingLine(4, "Marquesas", "(UTC-09:30) Marquesas", westOfUtc,
                              EncodeDateTime(2024, 1, 1, 5, 0, 0)),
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
    const test_support::ScopedEnvVar tzdir("TZDIR", dir.string() + "/");
    FillTimeZoneDatabase(2027);
    CreateZoneCatalog();
    TzDatabaseRecords records;

    // 11 February 2027: Ramadan, +00, though the year's record knows only one period.
    const std::string listing = ListZones(EncodeDateTime(2027, 2, 11, 12), records);
    DestroyZoneCatalog();
    fs::remove_all(dir);
    auto lineOf = [&](const std::string &key) {
        const auto at = listing.find('\t' + key + '\t');
        return at == std::string::npos ? std::string() : listing.substr(at, listing.find('\n', at) - at);
    };
    EXPECT_EQ(
        lineOf("Morocco Standard Time"),
        "\tMorocco Standard Time\t(UTC+01:00) Casablanca\t2027-02-11 12:00:00\t0\tD\t\tAfrica/Casablanca");
    EXPECT_EQ(lineOf("Sri Lanka Standard Time"),
              "\tSri Lanka Standard Time\t(UTC+05:30) Sri Jayawardenepura\t2027-02-11 17:30:00\t-330\tS"
              "\tfixed offset: no tz file Asia/Colombo\tAsia/Colombo");
}

} // namespace
