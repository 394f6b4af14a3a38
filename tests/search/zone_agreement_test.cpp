// Which entry a place is offered under, over the pinned zone files: Asia/Almaty
// keeps Asia/Bishkek's +06 until March 2024, then moves an hour.

#include "search/zone_finder.h"
#include "base/civil.h"
#include "support/pinned_tz.h"

#include <gtest/gtest.h>

namespace {

Instant at(int year, int month, int day)
{
    return instantOfUnixSeconds(civil::unixDaysFromDate(year, month, day) * 86'400);
}

constexpr int kOmsk = 0, kDhaka = 1;
const std::string kDhakaEntry = "(UTC+06:00) Dhaka", kAstanaEntry = "(UTC+06:00) Astana",
                  kIndiaEntry = "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi";

// Omsk's zone file is not among the pinned ones; Dhaka comes before Astana, so
// that the usual mapping is seen to win over catalogue order.
std::vector<FinderEntry> pinnedEntries()
{
    return {{"(UTC+06:00) Omsk", "Asia/Omsk", "Omsk Standard Time"},
            {kDhakaEntry, "Asia/Dhaka", "Bangladesh Standard Time"},
            {kAstanaEntry, "Asia/Almaty", "Central Asia Standard Time"},
            {kIndiaEntry, "Asia/Kolkata", "India Standard Time"}};
}

// The display names of the entries a place whose row starts with `place` is offered under.
std::vector<std::string> offeredUnder(const ZoneFinder &finder, const std::vector<FinderEntry> &entries,
                                      const std::string &query, const std::string &place)
{
    std::vector<std::string> names;
    for (const FinderRow &row : finder.find(query))
        if (!row.entryName && row.text.rfind(place + ",", 0) == 0)
            names.push_back(entries.at(static_cast<std::size_t>(row.catalogIndex)).displayName);
    return names;
}
using Names = std::vector<std::string>;

TEST(ZoneFinderAgreement, APlaceIsOfferedOnlyUnderAnEntryThatShowsItsTimeAllYear)
{
    const test_support::PinnedZones pinned;
    struct Case {
        const char *what;
        Instant now;
        bool withDhaka;
        Names bishkek, almaty;
    } cases[] = {
        {"2023: Almaty and Bishkek agree, the usual entry wins", at(2023, 1, 1), true, {kAstanaEntry}, {kAstanaEntry}},
        {"window reaches March 2024: Bishkek under the first entry that agrees", at(2023, 6, 1), true, {kDhakaEntry},
         {kAstanaEntry}},
        {"no entry agrees: Bishkek is offered under none", at(2023, 6, 1), false, {}, {kAstanaEntry}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FinderEntry> entries = pinnedEntries();
        if (!c.withDhaka)
            entries.erase(entries.begin() + kDhaka);
        const auto finder = ZoneFinder::build(entries, {"en", c.now});
        EXPECT_EQ(offeredUnder(*finder, entries, "bishkek", "Bishkek"), c.bishkek);
        EXPECT_EQ(offeredUnder(*finder, entries, "almaty", "Almaty"), c.almaty);
    }
}

TEST(ZoneFinderAgreement, MissingZoneFiles)
{
    const test_support::PinnedZones pinned;
    const std::vector<FinderEntry> entries = pinnedEntries();
    const auto finder = ZoneFinder::build(entries, {"en", at(2023, 6, 1)});
    // An entry whose own file is missing shows a stated offset, not a zone's time:
    // it agrees with nothing, not even the city it names.
    for (const char *query : {"omsk", "bishkek", "almaty", "dhaka", "kolkata"})
        for (const FinderRow &row : finder->find(query))
            EXPECT_TRUE(row.catalogIndex != kOmsk || row.entryName) << query << ": " << row.text;
    EXPECT_EQ(offeredUnder(*finder, entries, "dhaka", "Dhaka"), Names{kDhakaEntry});
    // Kolkata's canonical id (Asia/Calcutta) has no file here; its other id has.
    EXPECT_EQ(offeredUnder(*finder, entries, "kolkata", "Kolkata"), Names{kIndiaEntry});
    EXPECT_EQ(offeredUnder(*finder, entries, "calcutta", "Calcutta"), Names{kIndiaEntry});
}

// Montreal names America/Montreal, which a tz database without the old names lacks
// under every id of its own: the city keeps the time of the zone libgeonames puts it
// in (America/Toronto), rather than going missing from the finder.
TEST(ZoneFinderAgreement, ACityWhoseOwnZoneIsMissingKeepsLibgeonamesZone)
{
    const test_support::PinnedZones pinned;
    const std::string eastern = "(UTC-05:00) Eastern Time (US & Canada)";
    std::vector<FinderEntry> entries = pinnedEntries();
    entries.push_back({eastern, "America/New_York", "Eastern Standard Time"});
    const auto finder = ZoneFinder::build(entries, {"en", at(2023, 6, 1)});
    EXPECT_EQ(offeredUnder(*finder, entries, "montreal", "Montreal"), Names{eastern});
}

} // namespace
