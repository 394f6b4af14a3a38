// The zone finder: building its index with every place, what the index costs in
// memory, one keystroke's search, and how often the first row for a well-known
// city's English name is its zone.

#include "search/zone_finder.h"
#include "tz/tz_database.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib> // defines __GLIBC__ where it is glibc
#include <ctime>
#include <fstream>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The entries keep the order of zoneNameTable(). BM_WellKnownCities relies on this: it looks up a
// row's catalogIndex in a list made by a separate call from the one the finder was built from.
std::vector<FinderEntry> catalogueEntries()
{
    std::vector<FinderEntry> entries;
    for (const ZoneNameEntry &e : zoneNameTable())
        entries.push_back({e.displayName, e.ianaId, e.keyName});
    return entries;
}

FinderOptions optionsFor(const char *language, bool withPlaces = true)
{
    // The system clock may tick finer than a millisecond, and chrono does not convert to a coarser
    // unit by itself, so the rounding down is spelled out.
    const Instant now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return {language, now, withPlaces};
}

const ZoneFinder &englishFinder()
{
    // Built on the first call and held until the program ends, so the reference stays valid.
    // BM_Keystroke and BM_WellKnownCities both fetch it before their loops, which keeps the build
    // out of their timings.
    static const auto finder = ZoneFinder::build(catalogueEntries(), optionsFor("en"));
    return *finder;
}

void BM_BuildWithPlaces(benchmark::State &state, const char *language)
{
    // Gathered once, as the entries are the same for each build and should not count towards its
    // time.
    const std::vector<FinderEntry> entries = catalogueEntries();
    std::size_t names = 0, bytes = 0;
    for (auto _ : state) {
        // The finder goes at the end of each pass, so its destruction is timed too. The counters
        // below report the last one built.
        const auto finder = ZoneFinder::build(entries, optionsFor(language));
        names = finder->nameCount();
        bytes = finder->indexBytes();
    }
    state.counters["names"] = double(names);
    state.counters["index_bytes"] = double(bytes);
}
BENCHMARK_CAPTURE(BM_BuildWithPlaces, en, "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildWithPlaces, de, "de")->Unit(benchmark::kMillisecond);

// Resident memory (less the pages shared with files, such as ICU's data) and the
// heap in use, in bytes.
std::pair<double, double> memoryNow()
{
    // Stays 0 if statm cannot be read.
    double resident = 0;
    std::ifstream statm("/proc/self/statm");
    long size = 0, pages = 0, shared = 0;
    // The second field is the resident size and the third the part of it shared with files, both
    // counted in pages. With 5000 resident and 3000 shared, 2000 pages of 4096 bytes give
    // 8,192,000 bytes.
    if (statm >> size >> pages >> shared)
        resident = double(pages - shared) * 4096.0;
    double heap = 0;
#if defined(__GLIBC__)
    // uordblks is the space in allocated blocks; free blocks that malloc keeps for reuse are not
    // in it, though they still count as resident. With another C library the heap figure stays 0.
    heap = double(mallinfo2().uordblks);
#endif
    return {resident, heap};
}

// What the window pays to keep a finder: built once, on a worker thread as the
// window does, with the process's memory read before and after.
void BM_IndexMemory(benchmark::State &state, const char *language)
{
    const std::vector<FinderEntry> entries = catalogueEntries();
    // The result is dropped at once. Without this first build, the data that is loaded once per
    // process would be charged to the finder measured below.
    ZoneFinder::build(entries, optionsFor(language)); // ICU's and libgeonames' own data, loaded once
    for (auto _ : state) {
        const auto [residentBefore, heapBefore] = memoryNow();
        // Declared outside the thread, so the finder is still alive when the second reading is
        // taken; otherwise its memory would already have been given back.
        std::shared_ptr<const ZoneFinder> finder;
        // join waits for the build to end and makes the assignment visible here, so the pointer
        // needs no lock.
        std::thread([&] { finder = ZoneFinder::build(entries, optionsFor(language)); }).join();
        const auto [residentAfter, heapAfter] = memoryNow();
        state.counters["resident_before"] = residentBefore;
        state.counters["resident_after"] = residentAfter;
        // May differ from heap_added: resident memory moves in whole pages and includes free
        // blocks the allocator holds on to, while the heap figure follows the allocated blocks.
        state.counters["resident_added"] = residentAfter - residentBefore;
        state.counters["heap_added"] = heapAfter - heapBefore;
        state.counters["index_bytes"] = double(finder->indexBytes());
    }
}
// A single pass, because a second would find the heap already grown by the finder just freed, and
// its resident_added would come out too small.
BENCHMARK_CAPTURE(BM_IndexMemory, en, "en")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IndexMemory, de, "de")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BuildEntriesOnly(benchmark::State &state)
{
    const std::vector<FinderEntry> entries = catalogueEntries();
    // The only build without places. Set against BM_BuildWithPlaces for "en", it shows how much of
    // the time the places take.
    for (auto _ : state)
        benchmark::DoNotOptimize(ZoneFinder::build(entries, optionsFor("en", false)));
}
BENCHMARK(BM_BuildEntriesOnly)->Unit(benchmark::kMicrosecond);

// One keystroke: the whole text typed so far is searched again.
void BM_Keystroke(benchmark::State &state, const char *typed)
{
    const ZoneFinder &finder = englishFinder();
    std::size_t rows = 0;
    // The finder is const and gets the full text each time, so no pass builds on the one before
    // and all of them do the same work. The row count is that of the last pass.
    for (auto _ : state)
        rows = finder.find(typed).size();
    state.counters["rows"] = double(rows);
}
// The first three follow a user typing towards one name: each longer text is searched afresh, not
// narrowed from the rows of the shorter one.
BENCHMARK_CAPTURE(BM_Keystroke, s, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, sa, "sa")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, sao_paulo, "sao paulo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, new_y, "new y")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, zzzz, "zzzz")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, e, "e")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, utc, "UTC")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, est, "EST")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, united_states, "United States")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, offset, "UTC+5:30")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, zone_id, "Europe/")->Unit(benchmark::kMicrosecond);
// Two misspellings: "philadelfia" has f for ph, which is one letter replaced and one dropped, and
// "constantinopel" has its last two letters swapped.
BENCHMARK_CAPTURE(BM_Keystroke, near_miss, "philadelfia")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, near_miss_long, "constantinopel")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, zone_word, "eastern")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, key_name, "Pacific Standard Time")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, continent, "Europe")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, unknown_word, "siberia")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, abbreviation, "CST")->Unit(benchmark::kMicrosecond);

// Capitals and big cities of every continent, typed in English, with the Windows
// zone that shows their time.
struct WellKnownCity {
    const char *typed;
    // Compared as the exact key name, so a zone that merely shows the same time counts as a miss:
    // Warsaw needs "Central European Standard Time", while Prague needs "Central Europe Standard
    // Time".
    const char *keyName;
};
const WellKnownCity kWellKnownCities[] = {
    // Europe
    {"London", "GMT Standard Time"}, {"Paris", "Romance Standard Time"}, {"Berlin", "W. Europe Standard Time"},
    {"Madrid", "Romance Standard Time"}, {"Rome", "W. Europe Standard Time"},
    {"Amsterdam", "W. Europe Standard Time"}, {"Brussels", "Romance Standard Time"},
    {"Vienna", "W. Europe Standard Time"}, {"Zurich", "W. Europe Standard Time"},
    {"Stockholm", "W. Europe Standard Time"}, {"Oslo", "W. Europe Standard Time"},
    {"Copenhagen", "Romance Standard Time"}, {"Helsinki", "FLE Standard Time"},
    {"Warsaw", "Central European Standard Time"}, {"Prague", "Central Europe Standard Time"},
    {"Budapest", "Central Europe Standard Time"}, {"Athens", "GTB Standard Time"},
    {"Istanbul", "Turkey Standard Time"}, {"Moscow", "Russian Standard Time"}, {"Kyiv", "FLE Standard Time"},
    {"Lisbon", "GMT Standard Time"}, {"Dublin", "GMT Standard Time"},
    {"Minsk", "Belarus Standard Time"}, {"Reykjavik", "Greenwich Standard Time"},
    // The Americas
    {"New York", "Eastern Standard Time"}, {"Los Angeles", "Pacific Standard Time"},
    {"Chicago", "Central Standard Time"}, {"Houston", "Central Standard Time"},
    {"Phoenix", "US Mountain Standard Time"}, {"Denver", "Mountain Standard Time"},
    {"Seattle", "Pacific Standard Time"}, {"San Francisco", "Pacific Standard Time"},
    {"Miami", "Eastern Standard Time"}, {"Toronto", "Eastern Standard Time"},
    {"Vancouver", "Pacific Standard Time"}, {"Montreal", "Eastern Standard Time"},
    {"Mexico City", "Central Standard Time (Mexico)"}, {"Havana", "Cuba Standard Time"},
    {"Bogota", "SA Pacific Standard Time"}, {"Lima", "SA Pacific Standard Time"},
    {"Caracas", "Venezuela Standard Time"}, {"Santiago", "Pacific SA Standard Time"},
    {"Buenos Aires", "Argentina Standard Time"}, {"Sao Paulo", "E. South America Standard Time"},
    {"Anchorage", "Alaskan Standard Time"},
    {"Honolulu", "Hawaiian Standard Time"}, {"Montevideo", "Montevideo Standard Time"},
    {"La Paz", "SA Western Standard Time"},
    // Africa
    {"Cairo", "Egypt Standard Time"}, {"Lagos", "W. Central Africa Standard Time"},
    {"Kinshasa", "W. Central Africa Standard Time"}, {"Johannesburg", "South Africa Standard Time"},
    {"Nairobi", "E. Africa Standard Time"}, {"Addis Ababa", "E. Africa Standard Time"},
    {"Casablanca", "Morocco Standard Time"}, {"Algiers", "W. Central Africa Standard Time"},
    {"Accra", "Greenwich Standard Time"}, {"Dakar", "Greenwich Standard Time"},
    {"Khartoum", "Sudan Standard Time"}, {"Dar es Salaam", "E. Africa Standard Time"},
    {"Luanda", "W. Central Africa Standard Time"}, {"Tunis", "W. Central Africa Standard Time"},
    {"Abidjan", "Greenwich Standard Time"},
    {"Tripoli", "Libya Standard Time"},
    // Asia
    {"Tokyo", "Tokyo Standard Time"}, {"Seoul", "Korea Standard Time"}, {"Beijing", "China Standard Time"},
    {"Shanghai", "China Standard Time"}, {"Hong Kong", "China Standard Time"},
    {"Taipei", "Taipei Standard Time"}, {"Singapore", "Singapore Standard Time"},
    {"Kuala Lumpur", "Singapore Standard Time"}, {"Bangkok", "SE Asia Standard Time"},
    {"Jakarta", "SE Asia Standard Time"}, {"Hanoi", "SE Asia Standard Time"},
    {"Manila", "Singapore Standard Time"}, {"Mumbai", "India Standard Time"}, {"Delhi", "India Standard Time"},
    {"Karachi", "Pakistan Standard Time"}, {"Dhaka", "Bangladesh Standard Time"},
    {"Kathmandu", "Nepal Standard Time"}, {"Tehran", "Iran Standard Time"},
    {"Baghdad", "Arabic Standard Time"}, {"Riyadh", "Arab Standard Time"}, {"Dubai", "Arabian Standard Time"},
    {"Jerusalem", "Israel Standard Time"}, {"Kabul", "Afghanistan Standard Time"},
    {"Tashkent", "West Asia Standard Time"}, {"Ulaanbaatar", "Ulaanbaatar Standard Time"},
    {"Yangon", "Myanmar Standard Time"}, {"Colombo", "Sri Lanka Standard Time"},
    {"Vladivostok", "Vladivostok Standard Time"},
    // Oceania
    {"Sydney", "AUS Eastern Standard Time"}, {"Melbourne", "AUS Eastern Standard Time"},
    {"Brisbane", "E. Australia Standard Time"}, {"Perth", "W. Australia Standard Time"},
    {"Adelaide", "Cen. Australia Standard Time"}, {"Auckland", "New Zealand Standard Time"},
    {"Wellington", "New Zealand Standard Time"}, {"Port Moresby", "West Pacific Standard Time"},
};
// right_percent below is the plain number of hits, which is a percentage only while the table
// holds exactly a hundred cities. Whoever adds a city must take one out, or change that counter to
// a division.
static_assert(std::size(kWellKnownCities) == 100);

// Each run types the hundred names; "right" is the share whose first row is the
// city's zone. The misses go to stderr once.
void BM_WellKnownCities(benchmark::State &state)
{
    const ZoneFinder &finder = englishFinder();
    const std::vector<FinderEntry> entries = catalogueEntries();
    int right = 0;
    // Static, because the library may call this function several times while it settles on an
    // iteration count, and the misses should be listed once rather than on each call.
    static bool told = false;
    for (auto _ : state) {
        // Counted afresh in each pass; a running sum would grow with the number of iterations.
        right = 0;
        for (const WellKnownCity &city : kWellKnownCities) {
            const std::vector<FinderRow> rows = finder.find(city.typed);
            // The test for an empty result comes first, since front() must not be called on an
            // empty vector; a city that finds nothing is a miss. Only the first row counts, so the
            // right zone in second place is a miss too.
            const bool hit = !rows.empty() && entries[std::size_t(rows.front().catalogIndex)].keyName == city.keyName;
            right += hit;
            if (!hit && !told)
                std::fprintf(stderr, "miss: %s -> %s\n", city.typed, rows.empty() ? "(nothing)" : rows.front().text.c_str());
        }
        // Set after the whole list, not at the first miss, so that the first pass reports every
        // miss it meets.
        told = true;
    }
    // With 97 cities found in first place this reads 97.
    state.counters["right_percent"] = right;
}
BENCHMARK(BM_WellKnownCities)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
