// Searching the zone finder's index: what a query is, and the rows it gives.

#include "search/zone_finder.h"

#include "search/zone_index.h"
#include "search/slip_match.h"
#include "search/utc_offset.h"

#include <algorithm>
#include <initializer_list>

using namespace zone_index;

namespace {

// The separator between a place and the entry it is offered under.
constexpr std::string_view kDash = " \u2014 ";

// A near miss is likely enough to choose for the user from a place this big.
constexpr std::uint32_t kLikelySlipPeople = 100'000;

// The first letter of a folded word, as its UTF-8 bytes.
std::string_view firstLetterOf(std::string_view word)
{
    std::size_t length = 1;
    while (length < word.size() && (static_cast<unsigned char>(word[length]) & 0xC0) == 0x80)
        ++length;
    return word.substr(0, std::min(length, word.size()));
}

std::vector<std::string_view> wordsOf(std::string_view folded)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < folded.size()) {
        std::size_t end = folded.find(' ', start);
        if (end == std::string_view::npos)
            end = folded.size();
        if (end > start)
            words.push_back(folded.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Every word from `from` on starts a word of one of the folded texts ("word word").
bool wordsStartIn(const std::vector<std::string_view> &words, std::size_t from,
                  std::initializer_list<std::string_view> texts)
{
    for (std::size_t i = from; i < words.size(); ++i) {
        bool found = false;
        for (const std::string_view text : texts) {
            for (std::size_t at = text.find(words[i]); at != std::string_view::npos && !found;
                 at = text.find(words[i], at + 1))
                found = at == 0 || text[at - 1] == ' ';
            if (found)
                break;
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

// The rows as they are found, each entry under each place once.
class ZoneFinder::RowSink {
public:
    RowSink(const ZoneFinder &finder, std::size_t maxPlaceRows)
        : m_finder(finder), m_maxPlaceRows(maxPlaceRows), m_entryShown(finder.m_entries.size(), false)
    {
    }

    bool entryShown(std::size_t entry) const { return m_entryShown[entry]; }
    bool full() const { return m_placeRows >= m_maxPlaceRows; }

    void entry(std::size_t entry)
    {
        m_entryShown[entry] = true;
        m_rows.push_back({static_cast<int>(entry), m_finder.text(m_finder.m_entries[entry].display), true});
    }

    // A city found by its whole name that an entry's own name lists: the entry's row
    // stands for that city, which the user meant by typing it.
    void cityOfEntry(const Hit &hit)
    {
        const PlaceRecord &place = m_finder.m_places[hit.place];
        if (place.kind != Kind::City)
            return;
        for (std::uint32_t z = place.zones; z < place.zones + place.zoneCount; ++z) {
            const Zone &zone = m_finder.m_zones[z];
            for (FinderRow &row : m_rows)
                if (row.entryName && !row.place && row.catalogIndex == zone.entry &&
                    m_finder.entryNameIs(zone.entry, m_finder.text(m_finder.m_names[hit.name].key)))
                    row.place = placeOf(hit, zone);
        }
    }

    // The rows of a place found: one per entry it keeps the time of, or only the
    // first (the one it follows) when it was not asked for by its whole name.
    // A near miss says what it was taken for, and whether it is likely enough to choose.
    void place(const Hit &hit, bool firstEntryOnly = false, bool nearMiss = false, bool likely = false)
    {
        const PlaceRecord &place = m_finder.m_places[hit.place];
        const Name &name = m_finder.m_names[hit.name];
        const std::string label = labelOf(name);
        const std::uint32_t end = place.zones + (firstEntryOnly ? 1u : place.zoneCount);
        for (std::uint32_t z = place.zones; z < end; ++z) {
            if (m_placeRows >= m_maxPlaceRows)
                return;
            const Zone &zone = m_finder.m_zones[z];
            // An abbreviation or tz id of an entry already shown by its own name adds nothing.
            if ((place.kind == Kind::Abbreviation || place.kind == Kind::ZoneId) && m_entryShown[zone.entry])
                continue;
            const std::pair<std::uint32_t, std::uint16_t> key{hit.place, zone.entry};
            if (std::find(m_shown.begin(), m_shown.end(), key) != m_shown.end())
                continue; // the place under this entry, already by a better name
            m_shown.push_back(key);
            std::string text = label;
            // Which part of a country or region this is: its biggest cities there, first,
            // where a narrow list still shows them ("Chihuahua, Mexico: Ciudad Juárez").
            if (place.zoneCount > 1 && (place.kind == Kind::Country || place.kind == Kind::Region)) {
                const char *separator = ": ";
                for (const std::uint32_t city : zone.cities)
                    if (city != ~0u) {
                        (text += separator) += m_finder.text(m_finder.m_names[m_finder.m_places[city].firstName].text);
                        separator = ", ";
                    }
            }
            text += kDash;
            text += m_finder.text(m_finder.m_entries[zone.entry].display);
            // Two places of one name under one entry read the same and bind the same: one row.
            if (std::any_of(m_rows.begin(), m_rows.end(), [&](const FinderRow &row) { return row.text == text; }))
                continue;
            m_rows.push_back({static_cast<int>(zone.entry), std::move(text), false,
                              nearMiss ? std::string(m_finder.text(name.text)) : std::string(), !nearMiss || likely,
                              placeOf(hit, zone)});
            ++m_placeRows;
        }
    }

    std::vector<FinderRow> take() { return std::move(m_rows); }

private:
    // "München, Bayern, Deutschland": a name with its region and country.
    std::string labelOf(const Name &name) const
    {
        std::string label = m_finder.text(name.text);
        for (const std::uint16_t part : {name.region, name.country})
            if (part != 0)
                (label += ", ") += m_finder.text(m_finder.m_parts[2u * part]);
        return label;
    }

    std::optional<FinderPlace> placeOf(const Hit &hit, const Zone &zone) const
    {
        if (zone.zoneId == 0)
            return std::nullopt;
        const PlaceRecord &place = m_finder.m_places[hit.place];
        std::string name = labelOf(m_finder.m_names[hit.name]);
        std::string english = place.english != 0 ? m_finder.text(place.english) : name;
        return FinderPlace{std::move(name), std::move(english), m_finder.text(zone.zoneId)};
    }

    const ZoneFinder &m_finder;
    std::size_t m_maxPlaceRows;
    std::size_t m_placeRows = 0;
    std::vector<bool> m_entryShown;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> m_shown;
    std::vector<FinderRow> m_rows;
};

void ZoneFinder::markNamesWithWord(std::string_view word, bool whole, std::vector<std::uint64_t> &names) const
{
    // The names with a word starting with it lie together in the sorted words.
    for (auto it = std::lower_bound(m_words.begin(), m_words.end(), word,
                                    [&](const Word &w, std::string_view sought) { return wordAt(text(w.at)) < sought; });
         it != m_words.end(); ++it) {
        const std::string_view at = wordAt(text(it->at));
        if (whole ? at != word : !startsWith(at, word))
            break;
        names[it->name / 64] |= std::uint64_t{1} << (it->name % 64);
    }
}

bool ZoneFinder::entryNameIs(std::size_t entry, std::string_view folded) const
{
    const Entry &e = m_entries[entry];
    for (std::uint32_t k = e.keys; k < e.keys + e.keyCount; ++k)
        if (folded == text(m_entryKeys[k]))
            return true;
    return false;
}

bool ZoneFinder::entryKeyIs(std::size_t entry, std::string_view folded) const
{
    const Entry &e = m_entries[entry];
    return (e.foldedKey != 0 && folded == text(e.foldedKey)) || (e.keyStem != 0 && folded == text(e.keyStem));
}

std::vector<FinderRow> ZoneFinder::offsetRows(std::int32_t offsetSeconds) const
{
    std::vector<std::size_t> now, stated;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries[i];
        if (entry.offsetKnown && entry.offsetNowSeconds == offsetSeconds)
            now.push_back(i);
        else if (entry.headKnown && entry.headOffsetSeconds == offsetSeconds)
            stated.push_back(i);
    }
    std::stable_sort(now.begin(), now.end(),
                     [&](std::size_t a, std::size_t b) { return m_entries[a].population > m_entries[b].population; });
    std::vector<FinderRow> rows;
    for (const std::size_t i : now) {
        const Entry &entry = m_entries[i];
        // An entry whose name states another offset (its standard time) says which it keeps now.
        const bool asNamed = entry.headKnown && entry.headOffsetSeconds == offsetSeconds;
        std::string text = asNamed ? std::string() : utcOffsetText(offsetSeconds) + std::string(kDash);
        text += this->text(entry.display);
        rows.push_back({static_cast<int>(i), std::move(text), asNamed});
    }
    for (const std::size_t i : stated)
        rows.push_back({static_cast<int>(i), text(m_entries[i].display), true});
    return rows;
}

std::vector<FinderRow> ZoneFinder::find(std::string_view query, std::size_t maxPlaceRows) const
{
    const std::string folded = foldForSearch(query);
    const std::vector<std::string_view> words = wordsOf(folded);
    if (words.empty()) {
        std::vector<FinderRow> rows;
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            rows.push_back({static_cast<int>(i), text(m_entries[i].display), true});
        return rows;
    }
    if (const auto offset = parseUtcOffset(query))
        return offsetRows(*offset);

    // Places: a name must hold the first word. Names are numbered biggest place first.
    std::vector<Hit> whole, started;
    const std::string_view first = words.front();
    std::vector<std::uint64_t> hit((m_names.size() + 63) / 64, 0);
    markNamesWithWord(first, false, hit);
    for (std::size_t block = 0; block < hit.size(); ++block) {
        for (std::uint64_t bits = hit[block]; bits != 0; bits &= bits - 1) {
            const auto n = static_cast<std::uint32_t>(block * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
            const Name &name = m_names[n];
            const std::string_view key = text(name.key);
            const std::string_view region = text(m_parts[2u * name.region + 1]);
            const std::string_view country = text(m_parts[2u * name.country + 1]);
            // Whole: the name is the query, or starts it and the rest is in its region or country.
            const bool isWhole =
                folded == key || (folded.size() > key.size() && startsWith(folded, key) && folded[key.size()] == ' ' &&
                                  wordsStartIn(words, 1 + static_cast<std::size_t>(std::count(key.begin(), key.end(), ' ')),
                                               {region, country}));
            std::vector<Hit> &list = isWhole ? whole : started;
            if (isWhole || wordsStartIn(words, 1, {key, region, country}))
                if (list.empty() || list.back().place != name.place)
                    list.push_back({name.place, n});
        }
    }
    // Abbreviations and tz ids, found only whole (tz ids also started, with a "/").
    if (words.size() == 1)
        for (const std::uint32_t n : m_wholeOnly)
            if (folded == text(m_names[n].key))
                whole.push_back({m_names[n].place, n});
    std::vector<Hit> startedIds;
    if (query.find('/') != std::string_view::npos)
        for (const std::uint32_t n : m_zoneIdNames) {
            const std::string_view key = text(m_names[n].key);
            if (key == folded)
                whole.push_back({m_names[n].place, n});
            else if (startsWith(key, folded))
                startedIds.push_back({m_names[n].place, n});
        }
    const auto byPlace = [](const Hit &a, const Hit &b) { return a.place < b.place; };
    std::stable_sort(whole.begin(), whole.end(), byPlace);

    RowSink rows(*this, maxPlaceRows);
    // Entries one of whose names the query is.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (entryNameIs(i, folded))
            rows.entry(i);
    // The entry's Windows key, or the word of it people use ("pacific", "eastern"),
    // is that zone before places of the name ("Eastern, Ghana"); unless the biggest
    // place of the name gives that entry first ("India").
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (!rows.entryShown(i) && entryKeyIs(i, folded) &&
            (whole.empty() || m_zones[m_places[whole.front().place].zones].entry != i))
            rows.entry(i);
    for (const Hit &h : whole) {
        rows.cityOfEntry(h);
        rows.place(h);
    }

    // Then the names the query only starts: entries, places, tz ids. An entry whose
    // own name holds the words comes before one whose Windows key only does
    // ("eastern time": Eastern Time (US & Canada) before Chetumal's "Eastern
    // Standard Time (Mexico)").
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (!rows.entryShown(i) && (wordsStartIn(words, 0, {text(m_entries[i].folded)}) ||
                                    (m_entries[i].foldedEnglish != 0 &&
                                     wordsStartIn(words, 0, {text(m_entries[i].foldedEnglish)}))))
            rows.entry(i);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (!rows.entryShown(i) && m_entries[i].foldedKey != 0 &&
            wordsStartIn(words, 0, {text(m_entries[i].foldedKey)}))
            rows.entry(i);
    for (const Hit &h : started)
        if (!std::binary_search(whole.begin(), whole.end(), h, byPlace))
            rows.place(h);
    std::stable_sort(startedIds.begin(), startedIds.end(), byPlace);
    for (const Hit &h : startedIds)
        rows.place(h, true);

    // Near misses: places whose name has a word a slip away from the first one typed,
    // the others typed starting words of it, its region or its country.
    if (!m_slips || rows.full())
        return rows.take();
    // A slip of one letter before one of two, each biggest place first. A typo seldom
    // hits the first letter, and a word that differs there is as often another name
    // the finder does not know ("siberia", "liberia").
    const std::vector<SlipIndex::Slip> slips = m_slips->slipsOf(first);
    std::vector<std::uint64_t> sameStart(hit.size(), 0);
    for (const int edits : {1, 2}) {
        std::fill(hit.begin(), hit.end(), 0);
        std::fill(sameStart.begin(), sameStart.end(), 0);
        for (const SlipIndex::Slip &slip : slips)
            if (slip.edits == edits) {
                markNamesWithWord(slip.word, true, hit);
                if (firstLetterOf(slip.word) == firstLetterOf(first))
                    markNamesWithWord(slip.word, true, sameStart);
            }
        std::uint32_t lastPlace = ~0u;
        for (std::size_t block = 0; block < hit.size() && !rows.full(); ++block) {
            for (std::uint64_t bits = hit[block]; bits != 0; bits &= bits - 1) {
                const auto n = static_cast<std::uint32_t>(block * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
                const Name &name = m_names[n];
                if (name.place == lastPlace)
                    continue;
                const Hit h{name.place, n};
                if (std::binary_search(whole.begin(), whole.end(), h, byPlace) ||
                    std::binary_search(started.begin(), started.end(), h, byPlace))
                    continue;
                if (!wordsStartIn(words, 1, {text(name.key), text(m_parts[2u * name.region + 1]),
                                             text(m_parts[2u * name.country + 1])}))
                    continue;
                lastPlace = name.place;
                const bool likely = (sameStart[block] >> (n % 64) & 1) != 0 &&
                                    m_places[name.place].weight >= kLikelySlipPeople;
                rows.place(h, false, true, likely);
            }
        }
    }
    return rows.take();
}
