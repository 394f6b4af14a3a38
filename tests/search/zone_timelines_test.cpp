// ICU's copy of the tz database, which the finder reads where there are no zone
// files (Windows), against the pinned zone files, for zones whose rules are old
// enough to be the same in both.

#include "locale/icu_zones.h"
#include "search/zone_timelines.h"
#include "base/civil.h"
#include "support/pinned_tz.h"

#include <gtest/gtest.h>

namespace {

Instant at(int year, int month, int day)
{
    return instantOfUnixSeconds(civil::unixDaysFromDate(year, month, day) * 86'400);
}

TEST(ZoneTimelines, IcuKeepsTheOffsetsOfTheZoneFiles)
{
    const test_support::PinnedZones pinned;
    const Instant from = at(2025, 2, 1), to = at(2026, 2, 1);
    for (const char *zone : {"America/New_York", "Europe/Berlin", "Europe/Dublin", "Australia/Lord_Howe",
                             "Pacific/Chatham", "Asia/Kolkata", "Asia/Kathmandu"}) {
        SCOPED_TRACE(zone);
        const auto files = tzZoneTimeline(zone, from, to);
        const auto icu = icu_zones::offsetsBetween(zone, from, to);
        ASSERT_TRUE(files && icu);
        OffsetTimeline fromIcu;
        for (const auto &[start, offset] : *icu)
            appendOffset(fromIcu, std::max(start, from), offset);
        EXPECT_EQ(fromIcu, *files);
    }
    // Lord Howe's half-hour summer time: the window holds both changes, 30 minutes apart.
    const auto lordHowe = tzZoneTimeline("Australia/Lord_Howe", from, to);
    ASSERT_EQ(lordHowe->size(), 3u);
    EXPECT_EQ((*lordHowe)[0].second - (*lordHowe)[1].second, 1800);
}

// Spans put end to end, from ICU's transitions or a clock's records: one that keeps
// the offset of the one before goes on with it.
TEST(ZoneTimelines, ASpanThatKeepsTheOffsetGoesOnWithTheOneBefore)
{
    OffsetTimeline timeline;
    for (const auto &[day, offset] : {std::pair{1, 3600}, {2, 3600}, {3, 7200}, {4, 7200}, {5, 3600}})
        appendOffset(timeline, at(2026, 1, day), offset);
    EXPECT_EQ(timeline, (OffsetTimeline{{at(2026, 1, 1), 3600}, {at(2026, 1, 3), 7200}, {at(2026, 1, 5), 3600}}));
}

TEST(ZoneTimelines, UnknownZones)
{
    const test_support::PinnedZones pinned;
    for (const char *zone : {"Mars/Olympus_Mons", "", "../etc/passwd"}) {
        EXPECT_FALSE(icu_zones::offsetsBetween(zone, at(2025, 1, 1), at(2026, 1, 1))) << zone;
        EXPECT_FALSE(tzZoneTimeline(zone, at(2025, 1, 1), at(2026, 1, 1))) << zone;
    }
}

} // namespace
