/*
 * Checks the reading of compiled zone files, from raw bytes through ParseTzif to the yearly record
 * that BuildZoneRecordFromData makes of them. Fixture files supply both valid and malformed bytes,
 * and some tests cut or alter a valid one in memory. The last test goes through the file system
 * instead, where only a regular file may be read.
 */
#include "tz/tzif.h"
#include "tz/zone_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string fixture(const std::string &name)
{
    std::ifstream in(std::string(HORIZEL_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Tzif, ReadsVersion2FromTheWideBlockWithFooter)
{
    const auto zone = ParseTzif(fixture("valid_v2.tzif"));
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->version, 2);
    ASSERT_EQ(zone->transitionTimes.size(), 2u);
    EXPECT_EQ(zone->transitionTimes[0], 1711846800);
    EXPECT_EQ(zone->transitionTypes[0], 1);
    ASSERT_EQ(zone->types.size(), 2u);
    EXPECT_EQ(zone->types[1].utcOffsetSeconds, 7200);
    EXPECT_TRUE(zone->types[1].isDst);
    EXPECT_EQ(zone->types[1].abbreviation, "BBB");
    EXPECT_EQ(zone->types[0].abbreviation, "AAA");
    EXPECT_EQ(zone->footer, "AAA-1BBB,M3.5.0,M10.5.0/3");
}

TEST(Tzif, ReadsVersion1WithoutFooter)
{
    const auto zone = ParseTzif(fixture("valid_v1.tzif"));
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->version, 1);
    EXPECT_EQ(zone->transitionTimes.size(), 2u);
    EXPECT_TRUE(zone->footer.empty());
}

// Each of these files lies about itself in one way; none may crash, over-allocate
// or yield a zone.
TEST(Tzif, HostileFilesGiveNoZone)
{
    for (const char *name :
         {"bad_magic.tzif", "truncated_header.tzif", "counts_past_end.tzif", "huge_counts.tzif",
          "type_index_out_of_range.tzif", "abbreviation_index_out_of_range.tzif",
          "unterminated_abbreviation.tzif", "unterminated_footer.tzif", "zero_types.tzif",
          "times_not_ascending.tzif"}) {
        const std::string bytes = fixture(name);
        // A fixture that could not be opened reads as an empty string, which would be refused for
        // the wrong reason.
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_FALSE(ParseTzif(bytes)) << name;
        EXPECT_FALSE(BuildZoneRecordFromData(bytes, 2026)) << name;
    }
}

TEST(Tzif, EveryTruncationOfAValidFileIsRefused)
{
    const std::string bytes = fixture("valid_v2.tzif");
    // The cuts include those that leave the version 1 block whole and the one that drops only the
    // last byte.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(ParseTzif(std::string_view(bytes).substr(0, n))) << n << " bytes";
    EXPECT_TRUE(ParseTzif(bytes));
}

TEST(Tzif, AFooterThatIsNoRuleGivesNoRecord)
{
    std::string bytes = fixture("valid_v2.tzif");
    // The last 26 bytes are the 25 characters of the rule and its closing newline, which stays.
    // Month 13 keeps the length the same, so ParseTzif still accepts the file: it hands the footer
    // on as text, and the refusal comes when the record is built.
    bytes.replace(bytes.size() - 26, 25, "AAA-1BBB,M3.5.0,M13.5.0/3");
    ASSERT_TRUE(ParseTzif(bytes));
    EXPECT_FALSE(BuildZoneRecordFromData(bytes, 2026));
}

TEST(Tzif, ZoneFileReaderRefusesWhatIsNoFile)
{
    EXPECT_FALSE(readZoneFile("/"));
    EXPECT_FALSE(readZoneFile("/dev/zero"));
    // A named pipe without a writer: refused at once, never waited on.
    const std::string pipe = ::testing::TempDir() + "horizel-zone-pipe-" + std::to_string(::getpid());
    ::unlink(pipe.c_str());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_FALSE(readZoneFile(pipe));
    ::unlink(pipe.c_str());
    EXPECT_FALSE(readZoneFile(std::string(HORIZEL_FIXTURES) + "/no such file"));
    // Appended to /usr/share/zoneinfo/, this name would climb to the root and reach the endless
    // device.
    EXPECT_FALSE(BuildZoneRecord("../../../../dev/zero", 2026));
    EXPECT_FALSE(BuildZoneRecord("", 2026));
}

} // namespace
