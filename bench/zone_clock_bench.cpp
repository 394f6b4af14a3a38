// What one slot costs per clock tick: a zone's local time for a UTC instant,
// for zones with rules (the daylight decision is made afresh each call).
#include "zoneclock/clock.h"

#include <benchmark/benchmark.h>

namespace {

win::TIME_ZONE_INFORMATION zone(win::LONG bias, win::LONG daylightBias, win::SYSTEMTIME daylightDate,
                           win::SYSTEMTIME standardDate)
{
    win::TIME_ZONE_INFORMATION z;
    z.Bias = bias;
    z.DaylightBias = daylightBias;
    z.DaylightDate = daylightDate;
    z.StandardDate = standardDate;
    return z;
}

void BM_ZoneLocalTime(benchmark::State &state, win::TIME_ZONE_INFORMATION z)
{
    // Walk through a year in uneven steps so that both seasons and every month
    // are visited and nothing can be folded away.
    TDateTime utc = EncodeDateTime(2024, 1, 1);
    const TDateTime step = 0.7391;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZoneLocalTime(z, utc));
        utc += step;
        if (utc > 45'700.0)
            utc -= 366.0;
    }
}

void BM_ZoneLocalTimeNearNewYear(benchmark::State &state, win::TIME_ZONE_INFORMATION z)
{
    // The last hours of the year, where the next year's changes are looked at too.
    const TDateTime base = EncodeDateTime(2024, 12, 31, 20);
    TDateTime utc = base;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZoneLocalTime(z, utc));
        utc += 0.001;
        if (utc > base + 0.2)
            utc = base;
    }
}

const win::TIME_ZONE_INFORMATION kEastern =
    zone(300, -60, {0, 3, 0, 2, 2, 0, 0, 0}, {0, 11, 0, 1, 2, 0, 0, 0});
const win::TIME_ZONE_INFORMATION kSydney =
    zone(-600, -60, {0, 10, 0, 1, 2, 0, 0, 0}, {0, 4, 0, 1, 3, 0, 0, 0});
const win::TIME_ZONE_INFORMATION kNoRules = zone(-330, 0, {}, {});

} // namespace

BENCHMARK_CAPTURE(BM_ZoneLocalTime, eastern, kEastern);
BENCHMARK_CAPTURE(BM_ZoneLocalTime, sydney, kSydney);
BENCHMARK_CAPTURE(BM_ZoneLocalTime, no_rules, kNoRules);
BENCHMARK_CAPTURE(BM_ZoneLocalTimeNearNewYear, sydney, kSydney);

BENCHMARK_MAIN();
