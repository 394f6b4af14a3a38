// Slip matching over as many words as the finder holds: the world's cities, their
// regions and countries in English and in their own languages, and the names three
// catalogues give them (German, Russian, Japanese), all folded as the finder folds them.

#include "places/message_catalog.h"
#include "places/native_names.h"
#include "locale/search_fold.h"
#include "search/slip_match.h"

#include <benchmark/benchmark.h>

#include <set>

namespace {

// The list is made on the first call and kept, so the index and every benchmark share it however
// often the library re-enters a benchmark function.
const std::vector<std::string> &words()
{
    static const std::vector<std::string> all = [] {
        const std::string localeDir = "/usr/share/locale";
        // Place names share many words; the set keeps one of each, so the vector made from it is
        // sorted and free of duplicates.
        std::set<std::string> unique;
        const auto add = [&](const std::string &name) {
            const std::string folded = foldForSearch(name);
            for (std::size_t start = 0; start < folded.size();) {
                // Without a further space find gives npos, the largest size, and min ends the last
                // word at the end of the text. For "new york" the words are [0,3) and [4,8); start
                // then becomes 9 and the loop stops. An empty text adds nothing.
                const std::size_t end = std::min(folded.find(' ', start), folded.size());
                unique.insert(folded.substr(start, end - start));
                start = end + 1;
            }
        };
        const std::vector<City> cities = readCities();
        for (const City &city : cities)
            for (const std::string *name : {&city.name, &city.region, &city.country})
                add(*name);
        for (const NativeName &name : nativeNames(cities, localeDir))
            add(name.name), add(name.region), add(name.country);
        // A catalogue that does not load is skipped, so the word count depends on the languages
        // installed on this machine.
        for (const char *language : {"de", "ru", "ja"})
            if (const auto catalog = loadMessageCatalog(localeDir, "geonames", language))
                for (const auto &[key, name] : *catalog)
                    add(name);
        return std::vector<std::string>(unique.begin(), unique.end());
    }();
    return all;
}

const SlipIndex &index()
{
    static const SlipIndex built = [] {
        // The views point into the static list, which is complete before the index is built and
        // destroyed after it, so they hold for the index's whole life.
        const std::vector<std::string_view> views(words().begin(), words().end());
        return SlipIndex(views);
    }();
    return built;
}

void BM_Build(benchmark::State &state)
{
    const std::vector<std::string_view> views(words().begin(), words().end());
    std::size_t textBytes = 0;
    for (const std::string &word : words())
        textBytes += word.size();
    // Each pass builds an index and drops it again, so the time covers both.
    for (auto _ : state)
        benchmark::DoNotOptimize(SlipIndex(views));
    state.counters["words"] = double(index().wordCount());
    state.counters["wordsKB"] = double(textBytes) / 1024;
    // The characters of the words are taken off, which leaves what the index needs on top of its
    // text.
    state.counters["beyondWordsKB"] = double(index().bytesUsed() - textBytes) / 1024;
}
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond);

// One query word, typed with a slip (or two), as the finder would ask.
void BM_Slips(benchmark::State &state, const char *typed)
{
    // Fetched before the loop, so that a first use builds the index outside the timing.
    const SlipIndex &slips = index();
    const std::string folded = foldForSearch(typed);
    std::size_t found = 0;
    for (auto _ : state)
        found = slips.slipsOf(folded).size();
    state.counters["found"] = double(found);
}
BENCHMARK_CAPTURE(BM_Slips, sydny, "Sydny")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Slips, bejing, "Bejing")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Slips, toranto, "Toranto")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Slips, philadelpia, "Philadelpia")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Slips, santaigo, "Santaigo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Slips, kuala_lumpr, "Kualalumpr")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Slips, moskva, "Моска")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Slips, sankt_peterburg, "Санктпетребург")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Slips, nothing_near, "qxzvbwq")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
