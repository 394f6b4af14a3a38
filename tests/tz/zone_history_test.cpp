// A zone's offsets between two instants, against the C library reading the same
// pinned zone files.

#include "base/civil.h"
#include "tz/zone_builder.h"
#include "tz/zone_history.h"
#include "support/pinned_tz.h"
#include "support/system_tz.h"

#include <gtest/gtest.h>

namespace {

Instant at(int year, int month, int day, int hour = 0)
{
    return instantOfUnixSeconds(civil::unixDaysFromDate(year, month, day) * 86'400 + hour * 3600);
}

TEST(ZoneHistory, AgreesWithTheCLibraryOverEveryWindow)
{
    const test_support::PinnedZones pinned;
    struct Case {
        const char *what;
        const char *zone;
        Instant from, to;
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
        EXPECT_EQ(spans->front().from, c.from);
        std::vector<std::int64_t> starts;
        for (const OffsetSpan &s : *spans) {
            const std::int64_t from = unixSecondsOf(s.from);
            EXPECT_EQ(s.offsetSeconds, systemtz::offsetAt(from)) << from;
            if (s.from != c.from)
                starts.push_back(from);
        }
        EXPECT_EQ(starts, systemtz::offsetChanges(unixSecondsOf(c.from), unixSecondsOf(c.to)));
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
    EXPECT_FALSE(ZoneOffsetsBetween(zone, Instant{}, at(1970, 1, 2)));
    zone.footer.clear();
    zone.transitionTimes = {100};
    zone.transitionTypes = {5}; // no such type
    EXPECT_FALSE(ZoneOffsetsBetween(zone, Instant{}, at(1970, 1, 2)));
}

// A change of name or daylight flag that keeps the offset is no change: the clock
// does not move, so the stretch goes on, in the file's transitions and past them.
TEST(ZoneHistory, ChangesThatKeepTheOffsetAreNoChange)
{
    TzifZone zone;
    zone.types = {{3600, false, "AST"}, {3600, true, "ADT"}, {7200, true, "BST"}};
    // At 1000 s a new name and the daylight flag on +01:00, at 2000 s +02:00, at 3000 s
    // +01:00 again, at 4000 s the daylight name on it once more.
    zone.transitionTimes = {1000, 2000, 3000, 4000};
    zone.transitionTypes = {1, 2, 0, 1};
    // Past the file, a rule whose daylight time keeps +01:00 too.
    zone.footer = "AST-1ADT-1,M3.5.0,M10.5.0";
    const auto spans = ZoneOffsetsBetween(zone, Instant{}, at(1972, 1, 1));
    ASSERT_TRUE(spans);
    std::vector<std::pair<std::int64_t, std::int32_t>> got;
    for (const OffsetSpan &s : *spans)
        got.emplace_back(unixSecondsOf(s.from), s.offsetSeconds);
    EXPECT_EQ(got, (std::vector<std::pair<std::int64_t, std::int32_t>>{{0, 3600}, {2000, 7200}, {3000, 3600}}));
}

// The clocks ask at any millisecond, the file counts whole seconds: a change at a
// second belongs to a window that opens or closes within that second as it falls.
TEST(ZoneHistory, AWindowBetweenWholeSecondsHoldsTheChangesWithinIt)
{
    using std::chrono::milliseconds;
    const test_support::PinnedZones pinned;
    const auto zone = ParseTzif(*readZoneFile(std::string(test_support::pinnedZoneDir()) + "Europe/Berlin"));
    ASSERT_TRUE(zone);
    const Instant change = at(2026, 3, 29, 1); // 01:00 UTC, to summer time
    struct Case {
        milliseconds from, to; // around the change
        std::size_t spans;
        std::int32_t firstOffset;
    } cases[] = {
        {milliseconds{-500}, milliseconds{500}, 2, 3600},  // the change inside
        {milliseconds{-500}, milliseconds{0}, 1, 3600},    // it ends where the change begins
        {milliseconds{-500}, milliseconds{1}, 2, 3600},    // one millisecond of summer time
        {milliseconds{0}, milliseconds{500}, 1, 7200},     // it opens on the change
        {milliseconds{1}, milliseconds{999}, 1, 7200},     // within the change's second
        {milliseconds{-1}, milliseconds{-1} + milliseconds{1}, 1, 3600},
    };
    for (const Case &c : cases) {
        const auto spans = ZoneOffsetsBetween(*zone, change + c.from, change + c.to);
        ASSERT_TRUE(spans);
        ASSERT_EQ(spans->size(), c.spans) << c.from.count() << " " << c.to.count();
        EXPECT_EQ(spans->front().from, change + c.from);
        EXPECT_EQ(spans->front().offsetSeconds, c.firstOffset);
        if (c.spans == 2)
            EXPECT_EQ((*spans)[1].from, change);
    }
}

} // namespace
