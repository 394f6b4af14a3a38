// Start-up cost of the zone catalogue: building the time-zone database from the
// system's TZif files, and loading every zone from it.

#include "catalog/zone_catalog.h"
#include "os/registry_store.h"
#include "catalog/tz_database_fill.h"
#include "tz/tz_database.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

int thisYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    return utc.tm_year + 1900;
}

// What start-up does: fill the store, then load the catalogue.
void BM_FillAndLoadCatalogue(benchmark::State &state)
{
    const int year = thisYear();
    for (auto _ : state) {
        registry::resetStore();
        FillTimeZoneDatabase(year);
        CreateZoneCatalog();
        benchmark::DoNotOptimize(GetZoneCount());
        DestroyZoneCatalog();
    }
    state.counters["zones"] = double(zoneNameTable().size());
}
BENCHMARK(BM_FillAndLoadCatalogue)->Unit(benchmark::kMillisecond);

void BM_FillTimeZoneDatabase(benchmark::State &state)
{
    const int year = thisYear();
    for (auto _ : state) {
        registry::resetStore();
        FillTimeZoneDatabase(year);
    }
}
BENCHMARK(BM_FillTimeZoneDatabase)->Unit(benchmark::kMillisecond);

void BM_LoadCatalogue(benchmark::State &state)
{
    registry::resetStore();
    FillTimeZoneDatabase(thisYear());
    for (auto _ : state) {
        CreateZoneCatalog();
        benchmark::DoNotOptimize(GetZoneCount());
        DestroyZoneCatalog();
    }
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
