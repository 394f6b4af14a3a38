// The zone finder's index and its search.

#include "finder/zone_finder.h"

#include "finder/place_catalog.h"
#include "finder/zone_agreement.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The agreement window: a year from now, a leap year's day included.
constexpr std::int64_t kWindowSeconds = 366 * 86'400;

// The separator between a place and the entry it is offered under.
constexpr std::string_view kDash = " \u2014 ";

std::vector<std::string> wordsOf(const std::string &folded)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < folded.size()) {
        std::size_t end = folded.find(' ', start);
        if (end == std::string::npos)
            end = folded.size();
        if (end > start)
            words.push_back(folded.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Every word is a prefix of some word of `spaced` (" word word ...").
bool allWordsStart(const std::vector<std::string> &words, std::size_t from, const std::string &spaced)
{
    for (std::size_t i = from; i < words.size(); ++i) {
        std::size_t at = 0;
        bool found = false;
        while ((at = spaced.find(words[i], at)) != std::string::npos) {
            if (at > 0 && spaced[at - 1] == ' ') {
                found = true;
                break;
            }
            ++at;
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

struct ZoneFinder::Candidate {
    std::uint32_t place;
    std::string label;  // "München, Bayern, Deutschland"
    std::string folded; // " munchen bayern deutschland"
};

struct ZoneFinder::IndexWord {
    std::string word; // a folded word of the candidate's own name
    std::uint32_t candidate;
    bool operator<(const IndexWord &other) const
    {
        return word != other.word ? word < other.word : candidate < other.candidate;
    }
};

ZoneFinder::ZoneFinder() = default;
ZoneFinder::~ZoneFinder() = default;

std::size_t ZoneFinder::nameCount() const
{
    return m_candidates.size();
}

std::shared_ptr<const ZoneFinder> ZoneFinder::build(const std::vector<FinderEntry> &entries,
                                                    const FinderOptions &options)
{
    auto finder = std::make_shared<ZoneFinder>();
    for (const FinderEntry &entry : entries) {
        finder->m_entryNames.push_back(entry.displayName);
        finder->m_entryFolded.push_back(' ' + foldForSearch(entry.displayName));
    }
    if (!options.withPlaces)
        return finder;

    ZoneAgreement agreement(entries, options.nowUtcSeconds, options.nowUtcSeconds + kWindowSeconds);
    const std::vector<Place> places = gatherPlaces(options.language, options.localeDir);
    finder->m_candidates.reserve(places.size() * 2);
    finder->m_words.reserve(places.size() * 3);
    // Regions and countries repeat across thousands of cities: fold each once.
    std::unordered_map<std::string, std::string> foldedParts;
    const auto foldPart = [&](const std::string &part) -> const std::string & {
        auto it = foldedParts.find(part);
        if (it == foldedParts.end())
            it = foldedParts.emplace(part, foldForSearch(part)).first;
        return it->second;
    };
    for (const Place &place : places) {
        std::vector<int> offered;
        for (const std::string &zoneId : place.zoneIds) {
            const int entry = agreement.entryFor(zoneId);
            if (entry >= 0)
                offered.push_back(entry);
        }
        // America/Montreal is gone from a tz database without the old names; the city
        // then keeps the time of the zone libgeonames puts it in (America/Toronto).
        if (offered.empty() && !place.standInZoneId.empty() &&
            std::none_of(place.zoneIds.begin(), place.zoneIds.end(),
                         [&](const std::string &id) { return agreement.known(id); })) {
            const int entry = agreement.entryFor(place.standInZoneId);
            if (entry >= 0)
                offered.push_back(entry);
        }
        if (offered.empty())
            continue; // no entry shows this place's time: not offered at all
        std::sort(offered.begin(), offered.end());
        offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
        const auto placeNumber = static_cast<std::uint32_t>(finder->m_placeEntries.size());
        finder->m_placeEntries.push_back(std::move(offered));
        for (const PlaceName &name : place.names) {
            const auto candidate = static_cast<std::uint32_t>(finder->m_candidates.size());
            const std::string foldedName = foldForSearch(name.name);
            std::string folded = ' ' + foldedName;
            for (const std::string *part : {&name.region, &name.country})
                if (!part->empty())
                    (folded += ' ') += foldPart(*part);
            finder->m_candidates.push_back({placeNumber, placeLabel(name), std::move(folded)});
            for (std::string &word : wordsOf(foldedName))
                finder->m_words.push_back({std::move(word), candidate});
        }
    }
    finder->m_placeCount = finder->m_placeEntries.size();
    std::sort(finder->m_words.begin(), finder->m_words.end());
    return finder;
}

std::vector<FinderRow> ZoneFinder::find(std::string_view query, std::size_t maxPlaceRows) const
{
    std::vector<FinderRow> rows;
    const std::vector<std::string> words = wordsOf(foldForSearch(query));
    for (std::size_t i = 0; i < m_entryNames.size(); ++i)
        if (words.empty() || allWordsStart(words, 0, m_entryFolded[i]))
            rows.push_back({static_cast<int>(i), m_entryNames[i], true});
    if (words.empty() || maxPlaceRows == 0 || m_candidates.empty())
        return rows;

    // A place's own name must hold the first word; the candidates whose name has a
    // word starting with it lie together in the sorted words.
    const std::string &first = words.front();
    std::vector<std::uint64_t> hit((m_candidates.size() + 63) / 64, 0);
    for (auto it = std::lower_bound(m_words.begin(), m_words.end(), IndexWord{first, 0});
         it != m_words.end() && it->word.compare(0, first.size(), first) == 0; ++it)
        hit[it->candidate / 64] |= std::uint64_t{1} << (it->candidate % 64);

    // Candidates are numbered biggest place first, so the bits read in order rank them.
    std::vector<std::pair<std::uint32_t, int>> shown; // (place, entry)
    std::size_t placeRows = 0;
    for (std::size_t block = 0; block < hit.size(); ++block) {
        for (std::uint64_t bits = hit[block]; bits != 0; bits &= bits - 1) {
            const Candidate &candidate = m_candidates[block * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))];
            if (!allWordsStart(words, 1, candidate.folded))
                continue;
            for (const int entry : m_placeEntries[candidate.place]) {
                const std::pair<std::uint32_t, int> key{candidate.place, entry};
                if (std::find(shown.begin(), shown.end(), key) != shown.end())
                    continue; // the place under this entry, already by a better name
                shown.push_back(key);
                std::string text = candidate.label;
                text += kDash;
                text += m_entryNames[static_cast<std::size_t>(entry)];
                rows.push_back({entry, std::move(text), false});
                if (++placeRows == maxPlaceRows)
                    return rows;
            }
        }
    }
    return rows;
}
