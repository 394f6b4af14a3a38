// When a meeting suits every place: zone sets and starting instants with the
// stretches they must give, from the pinned zone files (and, for zones the pinned
// excerpt lacks, their rules as the tz database states them today).

#include "meeting/meeting_times.h"
#include "search/zone_timelines.h"
#include "base/civil.h"
#include "tz/tzif.h"
#include "support/pinned_tz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Instant utc(int year, int month, int day, int hour = 0, int minute = 0)
{
    return instantOfUnixSeconds(civil::unixDaysFromDate(year, month, day) * 86'400 + hour * 3600 + minute * 60);
}

// A zone by the rule it has kept for years: "JST-9", "PST8PDT,M3.2.0,M11.1.0".
std::vector<OffsetSpan> ruleOffsets(const std::string &posix, Instant from, Instant to)
{
    TzifZone zone;
    zone.version = 2;
    zone.types = {TzifType{0, false, "X"}};
    zone.footer = posix;
    return *ZoneOffsetsBetween(zone, from, to);
}

MeetingPlace place(const std::string &zone, const char *region, Instant around)
{
    const Instant from = around - std::chrono::hours{24 * 40}, to = around + std::chrono::hours{24 * 40};
    MeetingPlace p;
    p.restDays = restDaysOf(region);
    if (zone.find('/') == std::string::npos) {
        p.offsets = ruleOffsets(zone, from, to);
        return p;
    }
    const auto timeline = tzZoneTimeline(zone, from, to);
    EXPECT_TRUE(timeline) << zone;
    if (timeline)
        for (const auto &[start, offset] : *timeline)
            p.offsets.push_back({start, offset, false});
    return p;
}

struct Zone {
    const char *id; // a tz id of the pinned files, or a POSIX rule
    const char *region;
};
const Zone kNewYork{"America/New_York", "US"}, kLondon{"Europe/London", "GB"}, kBerlin{"Europe/Berlin", "DE"},
    kTokyo{"JST-9", "JP"}, kRiyadh{"<+03>-3", "SA"}, kJerusalem{"Asia/Jerusalem", "IL"},
    kSydney{"Australia/Sydney", "AU"}, kLosAngeles{"PST8PDT,M3.2.0,M11.1.0", "US"},
    kKolkata{"Asia/Kolkata", "IN"}, kKathmandu{"Asia/Kathmandu", "NP"}, kApia{"Pacific/Apia", "WS"};

TEST(MeetingTimes, TheNextStretchThatSuitsEveryPlace)
{
    const test_support::PinnedZones pinned;
    using K = MeetingSearch::Kind;
    struct Case {
        const char *what;
        std::vector<Zone> zones;
        Instant after;
        K kind;
        Instant from, to;
        std::uint32_t working; // bit n: zones[n] in working hours at the start
    } cases[] = {
        {"three of Europe and America on a Tuesday in July", {kNewYork, kLondon, kBerlin}, utc(2027, 7, 6),
         K::AllWorking, utc(2027, 7, 6, 12), utc(2027, 7, 6, 16), 0b111},
        {"a stretch under way is not the next one", {kNewYork, kLondon, kBerlin}, utc(2027, 7, 6, 13),
         K::AllWorking, utc(2027, 7, 7, 12), utc(2027, 7, 7, 16), 0b111},
        // Tokyo's working day ends before New York's begins: the best is the hours all
        // four are awake, New York early, Tokyo in the evening.
        {"New York, London, Berlin and Tokyo", {kNewYork, kLondon, kBerlin, kTokyo}, utc(2027, 7, 6), K::AllAwake,
         utc(2027, 7, 6, 10), utc(2027, 7, 6, 13), 0b0110},
        // Riyadh rests on Friday and Saturday, New York on Saturday and Sunday.
        {"Riyadh and New York from a Thursday", {kRiyadh, kNewYork}, utc(2027, 7, 8, 16), K::AllWorking,
         utc(2027, 7, 12, 12), utc(2027, 7, 12, 15), 0b11},
        {"Jerusalem and New York from a Thursday", {kJerusalem, kNewYork}, utc(2027, 7, 8, 16), K::AllWorking,
         utc(2027, 7, 12, 12), utc(2027, 7, 12, 15), 0b11},
        // 14 March: Los Angeles on summer time, Sydney still on its own: 18 hours apart.
        {"Sydney and Los Angeles after America's change", {kSydney, kLosAngeles}, utc(2027, 3, 12), K::AllWorking,
         utc(2027, 3, 15, 21), utc(2027, 3, 16, 1), 0b11},
        // 4 April: Sydney off summer time, 17 hours apart.
        {"Sydney and Los Angeles after Australia's change", {kSydney, kLosAngeles}, utc(2027, 4, 3), K::AllWorking,
         utc(2027, 4, 5, 22), utc(2027, 4, 6, 1), 0b11},
        // 15 minutes apart; Kathmandu rests on Saturday, Kolkata on Sunday.
        {"Kolkata and Kathmandu over a weekend", {kKolkata, kKathmandu}, utc(2027, 7, 9, 13), K::AllWorking,
         utc(2027, 7, 12, 2, 30), utc(2027, 7, 12, 12, 15), 0b11},
        // Samoa skipped Friday 30 December 2011: Thursday's hours are followed by Monday's.
        {"Apia across the day it skipped", {kApia}, utc(2011, 12, 29, 19), K::AllWorking, utc(2012, 1, 1, 18),
         utc(2012, 1, 2, 4), 0b1},
        // No hour when all four are awake: the most in working hours, two of them.
        {"no common hour", {kNewYork, kBerlin, kTokyo, kApia}, utc(2027, 7, 6), K::Partial, utc(2027, 7, 6, 6),
         utc(2027, 7, 6, 9), 0b0110},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<MeetingPlace> places;
        for (const Zone &z : c.zones)
            places.push_back(place(z.id, z.region, c.after));
        const MeetingSearch found = FindMeeting(places, c.after);
        EXPECT_EQ(found.kind, c.kind);
        EXPECT_EQ(found.stretch, (Stretch{c.from, c.to}));
        EXPECT_EQ(found.working, c.working);
        // Back from the stretch's end, the same stretch again.
        const MeetingSearch back = FindMeeting(places, c.to, false);
        EXPECT_EQ(back.kind, c.kind);
        EXPECT_EQ(back.stretch, (Stretch{c.from, c.to}));
    }
}

TEST(MeetingTimes, StretchesAreWholeAcrossAChangeOfOffset)
{
    const test_support::PinnedZones pinned;
    // Two places whose working hours run across a change at 12:00 UTC of one of them:
    // the hours before and after it are one stretch, measured in instants.
    MeetingPlace shifting;
    shifting.restDays = restDaysOf("DE");
    shifting.offsets = {{utc(2027, 7, 1), 0, false}, {utc(2027, 7, 6, 12), 3600, false}};
    MeetingPlace fixed;
    fixed.restDays = restDaysOf("DE");
    fixed.offsets = {{utc(2027, 7, 1), 0, false}};
    // Tuesday: 08:00 to 12:00 UTC at +00:00, then 13:00 to 18:00 local, 12:00 to 17:00 UTC.
    const auto found = CommonStretches({shifting, fixed}, utc(2027, 7, 6), utc(2027, 7, 7));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (Stretch{utc(2027, 7, 6, 8), utc(2027, 7, 6, 17)}));
    // Each place's own clock at the stretch's end.
    EXPECT_EQ(PlaceMomentAt(shifting, found[0].to).minuteOfDay, 18 * 60);
    EXPECT_EQ(PlaceMomentAt(fixed, found[0].to).minuteOfDay, 17 * 60);
    EXPECT_EQ(PlaceMomentAt(fixed, found[0].to).weekday, 3);
}

TEST(MeetingTimes, NoPlacesNoStretch)
{
    EXPECT_EQ(FindMeeting({}, utc(2027, 7, 6)).kind, MeetingSearch::Kind::Nothing);
}

} // namespace
