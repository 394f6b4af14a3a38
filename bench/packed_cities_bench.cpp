// The cities as the Windows build carries them: how large the packed text of this
// machine's libgeonames is, and what unpacking it costs beside reading libgeonames.

#include "places/packed_cities.h"

#include <benchmark/benchmark.h>

namespace {

void BM_UnpackCities(benchmark::State &state)
{
    const std::string packed = packCities(readCities());
    std::size_t cities = 0;
    for (auto _ : state)
        cities = unpackCities(packed)->size();
    state.counters["cities"] = double(cities);
    state.counters["packed_bytes"] = double(packed.size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(packed.size()));
}
BENCHMARK(BM_UnpackCities)->Unit(benchmark::kMillisecond);

void BM_ReadCitiesFromLibgeonames(benchmark::State &state)
{
    std::size_t cities = 0;
    for (auto _ : state)
        cities = readCities().size();
    state.counters["cities"] = double(cities);
}
BENCHMARK(BM_ReadCitiesFromLibgeonames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
