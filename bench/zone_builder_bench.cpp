// Building a zone's record from its TZif file, and the machine's record that the
// clock tick asks for on every tick.
#include "zoneclock/machine_zone.h"

#include "tz/tzif.h"
#include "tz/zone_builder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// Read + parse + build, as the time-zone database does for each zone at start.
void BM_BuildZoneRecord(benchmark::State &state, const char *zone, int preferred)
{
    for (auto _ : state) {
        auto built = BuildZoneRecord(zone, 2026, preferred);
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK_CAPTURE(BM_BuildZoneRecord, Europe_Berlin, "Europe/Berlin", 60);
BENCHMARK_CAPTURE(BM_BuildZoneRecord, America_New_York, "America/New_York", -300);
BENCHMARK_CAPTURE(BM_BuildZoneRecord, Africa_Casablanca, "Africa/Casablanca", 60);
BENCHMARK_CAPTURE(BM_BuildZoneRecord, Asia_Kolkata, "Asia/Kolkata", 330);

void BM_ParseTzifOnly(benchmark::State &state)
{
    // Read once before the loop, so that only the parsing is timed.
    const auto bytes = readZoneFile(zoneInfoDir() + "Europe/Berlin");
    for (auto _ : state) {
        auto zone = ParseTzif(*bytes);
        benchmark::DoNotOptimize(zone);
    }
}
BENCHMARK(BM_ParseTzifOnly);

void BM_BuildFromBytes(benchmark::State &state)
{
    const auto bytes = readZoneFile(zoneInfoDir() + "Europe/Berlin");
    for (auto _ : state) {
        // The same zone, year and preferred value as the Berlin case of BM_BuildZoneRecord, but
        // from bytes already in memory; the gap between the two is what finding and reading the
        // file costs.
        auto built = BuildZoneRecordFromData(*bytes, 2026, 60);
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BM_BuildFromBytes);

void BM_ReadZoneFileOnly(benchmark::State &state)
{
    const std::string path = zoneInfoDir() + "Europe/Berlin";
    for (auto _ : state) {
        auto bytes = readZoneFile(path);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadZoneFileOnly);

void BM_GetTimeZoneInformationWarm(benchmark::State &state, const char *tz)
{
    // The value is copied because setenv and unsetenv may invalidate the pointer getenv gave.
    // Afterwards old is only compared with null, never read through.
    const char *old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    if (tz)
        ::setenv("TZ", tz, 1);
    else
        ::unsetenv("TZ");
    win::TIME_ZONE_INFORMATION info;
    // One call before the loop, so that the first lookup under the new TZ is not timed.
    win::GetTimeZoneInformation(&info); // warms the cache
    for (auto _ : state) {
        win::GetTimeZoneInformation(&info);
        benchmark::DoNotOptimize(info);
    }
    // The environment belongs to the whole process, so the next benchmark must find it as it was.
    // An unset TZ is removed again rather than set to an empty text, which would mean something
    // else.
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
}
// The second case passes null, which removes TZ for the run, so the machine's own setting is what
// counts.
BENCHMARK_CAPTURE(BM_GetTimeZoneInformationWarm, tz_set, "Europe/Berlin");
BENCHMARK_CAPTURE(BM_GetTimeZoneInformationWarm, etc_localtime, nullptr);

} // namespace

BENCHMARK_MAIN();
