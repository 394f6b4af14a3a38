// The cities' native names: what gathering them adds to building the finder, in time
// and in memory, over libgeonames' cities and catalogues on this machine.

#include "places/native_names.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Every allocation of the program, counted, so that the peak and the result's size
// are measured rather than guessed.
std::atomic<std::size_t> g_live{0}, g_peak{0};

void noteAllocated(std::size_t bytes)
{
    const std::size_t live = g_live += bytes;
    std::size_t peak = g_peak;
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
}

const std::vector<City> &cities()
{
    static const std::vector<City> all = readCities();
    return all;
}

const char *const kLocaleDir = "/usr/share/locale";

void BM_NativeNames(benchmark::State &state)
{
    const std::vector<City> &all = cities();
    std::size_t names = 0, resultBytes = 0, peakBytes = 0;
    for (auto _ : state) {
        const std::size_t before = g_live;
        g_peak = before;
        const std::vector<NativeName> result = nativeNames(all, kLocaleDir);
        peakBytes = g_peak - before;
        resultBytes = g_live - before;
        names = result.size();
    }
    state.counters["cities"] = double(all.size());
    state.counters["names"] = double(names);
    state.counters["resultKB"] = double(resultBytes) / 1024;
    state.counters["peakKB"] = double(peakBytes) / 1024;
}
BENCHMARK(BM_NativeNames)->Unit(benchmark::kMillisecond);

// What the finder already pays for the cities themselves, for scale.
void BM_ReadCities(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readCities());
}
BENCHMARK(BM_ReadCities)->Unit(benchmark::kMillisecond);

} // namespace

// Sized allocations are counted by the size asked; the header before each block
// holds it for the matching delete.
void *operator new(std::size_t bytes)
{
    auto *block = static_cast<std::size_t *>(std::malloc(bytes + sizeof(std::max_align_t)));
    if (block == nullptr)
        throw std::bad_alloc();
    *block = bytes;
    noteAllocated(bytes);
    return reinterpret_cast<char *>(block) + sizeof(std::max_align_t);
}

[[gnu::noinline]] void operator delete(void *p) noexcept
{
    if (p == nullptr)
        return;
    auto *block = reinterpret_cast<std::size_t *>(static_cast<char *>(p) - sizeof(std::max_align_t));
    g_live -= *block;
    std::free(block);
}

void operator delete(void *p, std::size_t) noexcept
{
    operator delete(p);
}

BENCHMARK_MAIN();
