// A zone's offsets between two instants, against the C library reading the same
// pinned zone files.

#include "tz/civil.h"
#include "tz/zone_builder.h"
#include "tz/zone_history.h"
#include "support/pinned_tz.h"
#include "support/system_tz.h"

#include <gtest/gtest.h>

namespace {

std::int64_t at(int year, int month, int day, int hour = 0)
{
    return civil::unixDaysFromDate(year, month, day) * 86'400 + hour * 3600;
}

TEST(ZoneHistory, AgreesWithTheCLibraryOverEveryWindow)
{
    const test_support::PinnedZones pinned;
    struct Case {
        const char *what;
        const char *zone;
        std::int64_t from, to;
    } cases[] = {
        {"Asia/Colombo: +05:30, +06:30 and +06 in 1996", "Asia/Colombo", at(1995, 6, 1), at(1997, 6, 1)},
        {"Australia/Lord_Howe: standard offset moves in 1981", "Australia/Lord_Howe", at(1980, 1, 1), at(1982, 6, 1)},
        {"Asia/Hebron: daylight time broken by Ramadan, 2011", "Asia/Hebron", at(2011, 1, 1), at(2012, 1, 1)},
        {"Africa/Casablanca: Ramadan twice in 2030", "Africa/Casablanca", at(2029, 6, 1), at(2031, 6, 1)},
        {"America/New_York: footer years only", "America/New_York", at(2040, 2, 1), at(2043, 2, 1)},
        {"Australia/Sydney: a window that opens in daylight time", "Australia/Sydney", at(2050, 1, 15), at(2052, 1, 1)},
        {"Europe/Dublin: winter as negative daylight time", "Europe/Dublin", at(2026, 1, 1), at(2027, 1, 1)},
        {"Asia/Kolkata: no change at all", "Asia/Kolkata", at(2026, 1, 1), at(2030, 1, 1)},
        {"America/Santiago: changes at 24:00", "America/Santiago", at(2026, 1, 1), at(2028, 1, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = readZoneFile(std::string(test_support::pinnedZoneDir()) + c.zone);
        ASSERT_TRUE(bytes);
        const auto zone = ParseTzif(*bytes);
        ASSERT_TRUE(zone);
        const auto spans = ZoneOffsetsBetween(*zone, c.from, c.to);
        ASSERT_TRUE(spans);
        ASSERT_FALSE(spans->empty());

        const systemtz::ScopedTz tz(c.zone);
        EXPECT_EQ(spans->front().fromSeconds, c.from);
        std::vector<std::int64_t> starts;
        for (const OffsetSpan &s : *spans) {
            EXPECT_EQ(s.offsetSeconds, systemtz::offsetAt(s.fromSeconds)) << s.fromSeconds;
            if (s.fromSeconds != c.from)
                starts.push_back(s.fromSeconds);
        }
        EXPECT_EQ(starts, systemtz::offsetChanges(c.from, c.to));
    }
}

TEST(ZoneHistory, DaylightFlagFollowsTheFile)
{
    const test_support::PinnedZones pinned;
    const auto zone = ParseTzif(*readZoneFile(std::string(test_support::pinnedZoneDir()) + "Europe/Dublin"));
    ASSERT_TRUE(zone);
    const auto spans = ZoneOffsetsBetween(*zone, at(2026, 1, 1), at(2026, 12, 1));
    ASSERT_TRUE(spans);
    ASSERT_EQ(spans->size(), 3u);
    // Irish Standard Time is the summer's; the winter's GMT is the daylight offset.
    EXPECT_TRUE((*spans)[0].isDst);
    EXPECT_FALSE((*spans)[1].isDst);
    EXPECT_TRUE((*spans)[2].isDst);
}

TEST(ZoneHistory, MalformedFooterIsRefused)
{
    TzifZone zone;
    zone.types.push_back({3600, false, "X"});
    zone.footer = "not a rule,";
    EXPECT_FALSE(ZoneOffsetsBetween(zone, 0, 86'400));
    zone.footer.clear();
    zone.transitionTimes = {100};
    zone.transitionTypes = {5}; // no such type
    EXPECT_FALSE(ZoneOffsetsBetween(zone, 0, 86'400));
}

} // namespace
