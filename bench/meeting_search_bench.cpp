// The search for a stretch that suits every place over the 14 days ahead, for four
// places, each of whose offsets are at hand as the window holds them: one set that
// finds one at once, one that falls back to the hours all are awake, and one with no
// common hour at all, which tries every kind of stretch before the best there is.
#include "meeting/meeting_times.h"
#include "base/civil.h"
#include "tz/tzif.h"
#include "zoneclock/record_offsets.h"
#include "zoneclock/record_span.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

Instant utc(int year, int month, int day)
{
    return instantOfUnixSeconds(civil::unixDaysFromDate(year, month, day) * 86'400);
}

MeetingPlace place(const std::string &posix, bool fridayWeekend = false)
{
    TzifZone zone;
    zone.version = 2;
    zone.types = {TzifType{0, false, "X"}};
    zone.footer = posix;
    MeetingPlace p;
    p.offsets = *ZoneOffsetsBetween(zone, utc(2027, 1, 1), utc(2028, 1, 1));
    if (fridayWeekend)
        p.restDays[5] = p.restDays[6] = true;
    else
        p.restDays[0] = p.restDays[6] = true;
    return p;
}

void BM_FindMeeting(benchmark::State &state, std::vector<std::string> zones)
{
    std::vector<MeetingPlace> places;
    for (const auto &z : zones)
        places.push_back(place(z, z == "<+03>-3"));
    // Start at a new instant each time across the year, both seasons included.
    Instant after = utc(2027, 1, 4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindMeeting(places, after));
        after += std::chrono::minutes{7 * 60 + 13};
        if (after > utc(2027, 12, 1))
            after = utc(2027, 1, 4);
    }
}

// As the window does it: each place's offsets read off the records its clock
// follows (each exact over a span, built once a span as the clocks do), then the search.
void BM_FindMeetingFromRecords(benchmark::State &state)
{
    std::vector<std::vector<OffsetSpan>> timelines;
    for (const char *posix : {"EST5EDT,M3.2.0,M11.1.0", "GMT0BST,M3.5.0/1,M10.5.0", "CET-1CEST,M3.5.0,M10.5.0/3",
                              "JST-9"}) {
        TzifZone zone;
        zone.version = 2;
        zone.types = {TzifType{0, false, "X"}};
        zone.footer = posix;
        timelines.push_back(*ZoneOffsetsBetween(zone, utc(2026, 12, 1), utc(2028, 1, 1)));
    }
    Instant after = utc(2027, 1, 4);
    const auto reach = std::chrono::hours{16 * 24};
    for (auto _ : state) {
        std::vector<MeetingPlace> places;
        for (const auto &spans : timelines) {
            MeetingPlace p;
            p.offsets = RecordOffsetsBetween(
                [&spans](Instant t) { return RecordAround(spans, utc(2028, 1, 1), t); }, after - reach, after + reach);
            p.restDays[0] = p.restDays[6] = true;
            places.push_back(std::move(p));
        }
        benchmark::DoNotOptimize(FindMeeting(places, after));
        after += std::chrono::minutes{7 * 60 + 13};
        if (after > utc(2027, 12, 1))
            after = utc(2027, 1, 4);
    }
}
BENCHMARK(BM_FindMeetingFromRecords);

const std::string kNewYork = "EST5EDT,M3.2.0,M11.1.0", kLondon = "GMT0BST,M3.5.0/1,M10.5.0",
                  kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3", kTokyo = "JST-9", kApia = "<+13>-13",
                  kRiyadh = "<+03>-3";
BENCHMARK_CAPTURE(BM_FindMeeting, NewYorkLondonBerlinRiyadh, {kNewYork, kLondon, kBerlin, kRiyadh});
BENCHMARK_CAPTURE(BM_FindMeeting, NewYorkLondonBerlinTokyo, {kNewYork, kLondon, kBerlin, kTokyo});
BENCHMARK_CAPTURE(BM_FindMeeting, NoCommonHour, {kNewYork, kBerlin, kTokyo, kApia});

} // namespace

BENCHMARK_MAIN();
