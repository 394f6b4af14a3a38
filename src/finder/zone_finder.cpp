// The zone finder's index and its search.
//
// The index is a handful of flat arrays over one pool of texts: a place is 16
// bytes, each of its names 16, each word of a name 8; regions' and countries'
// names are kept once for all their cities. What building needs beside it (the
// places as gathered, the zones' readings, ICU's names) is dropped when it ends.

#include "finder/zone_finder.h"

#include "finder/freed_memory.h"
#include "finder/icu_zones.h"
#include "finder/place_catalog.h"
#include "finder/zone_agreement.h"
#include "finder/zone_table.h"
#include "platform/tz_database.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace {

// The agreement window: a year from now, a leap year's day included.
constexpr std::int64_t kWindowSeconds = 366 * 86'400;

// The separator between a place and the entry it is offered under.
constexpr std::string_view kDash = " \u2014 ";

// What a place of the index is. Abbreviations are found only whole, tz ids only
// when a "/" is typed; the others by any word of their names.
enum class Kind : std::uint8_t { City, Region, Country, Abbreviation, ZoneId };

// The English of the places that name zones' times in their own way: ICU has
// "AEST" for Australian English only, "CET" and "BST" for British, "IST" for Indian.
const char *const kEnglishes[] = {"en", "en_AU", "en_GB", "en_IN", "en_NZ", "en_CA"};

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

bool startsWith(std::string_view text, std::string_view head)
{
    return text.substr(0, head.size()) == head;
}

// The word that starts at `at` in a folded text of the pool: up to a space or the NUL.
std::string_view wordAt(const char *at)
{
    const char *end = at;
    while (*end != ' ' && *end != '\0')
        ++end;
    return {at, static_cast<std::size_t>(end - at)};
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

// An offset as people write it, east of UTC positive (not POSIX's reversed sign):
//   offset = [ "UTC" | "GMT" ] sign hours [ [":"] minutes ]
//   sign = "+" | "-" | "−";  hours = 1 or 2 digits;  minutes = 2 digits
// with spaces allowed around the sign; "+0530" is 5:30. Seconds east of UTC.
std::optional<std::int32_t> parseOffset(std::string_view query)
{
    const auto skipSpaces = [&] {
        while (!query.empty() && query.front() == ' ')
            query.remove_prefix(1);
    };
    skipSpaces();
    while (!query.empty() && query.back() == ' ')
        query.remove_suffix(1);
    if (query.size() >= 3) {
        std::string head(query.substr(0, 3));
        for (char &c : head)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (head == "utc" || head == "gmt") {
            query.remove_prefix(3);
            skipSpaces();
        }
    }
    int sign = 0;
    if (!query.empty() && (query.front() == '+' || query.front() == '-')) {
        sign = query.front() == '+' ? 1 : -1;
        query.remove_prefix(1);
    } else if (startsWith(query, "\u2212")) {
        sign = -1;
        query.remove_prefix(std::string_view("\u2212").size());
    }
    if (sign == 0)
        return std::nullopt;
    skipSpaces();
    std::string digits;
    std::size_t colonAt = std::string::npos;
    for (const char c : query) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == ':' && colonAt == std::string::npos && !digits.empty())
            colonAt = digits.size();
        else
            return std::nullopt;
    }
    int hours = 0, minutes = 0;
    if (colonAt != std::string::npos) {
        if (colonAt > 2 || digits.size() != colonAt + 2)
            return std::nullopt;
        hours = std::stoi(digits.substr(0, colonAt));
        minutes = std::stoi(digits.substr(colonAt));
    } else if (!digits.empty() && digits.size() <= 2) {
        hours = std::stoi(digits);
    } else if (digits.size() == 3 || digits.size() == 4) {
        hours = std::stoi(digits.substr(0, digits.size() - 2));
        minutes = std::stoi(digits.substr(digits.size() - 2));
    } else {
        return std::nullopt;
    }
    if (hours > 14 || minutes > 59)
        return std::nullopt;
    return sign * (hours * 3600 + minutes * 60);
}

// "UTC+05:30", as the entries' names write an offset.
std::string offsetText(std::int32_t offsetSeconds)
{
    const std::int32_t minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    std::string text = offsetSeconds < 0 ? "UTC-" : "UTC+";
    text += static_cast<char>('0' + minutes / 600);
    text += static_cast<char>('0' + minutes / 60 % 10);
    text += ':';
    text += static_cast<char>('0' + minutes % 60 / 10);
    text += static_cast<char>('0' + minutes % 10);
    return text;
}

std::uint32_t saturated(std::uint64_t value)
{
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

struct ZoneFinder::Entry {
    std::uint32_t display = 0;  // pool: "(UTC+01:00) Amsterdam, Berlin, ..."
    std::uint32_t folded = 0;   // pool: "utc 01 00 amsterdam berlin ..."
    std::uint32_t keys = 0;     // m_entryKeys[keys, keys + keyCount): its whole names
    std::uint16_t keyCount = 0;
    bool offsetKnown = false, headKnown = false;
    std::int32_t offsetNowSeconds = 0;  // what its clock shows when the index was built
    std::int32_t headOffsetSeconds = 0; // what its name states
    std::uint32_t population = 0;       // of the places offered under it
};

struct ZoneFinder::Name {
    std::uint32_t key;   // pool: what it is found by, folded ("munchen", "usa")
    std::uint32_t text;  // pool: what is shown ("München")
    std::uint32_t place;
    std::uint16_t region = 0, country = 0; // m_parts' pairs; 0: none
};

struct ZoneFinder::Word {
    std::uint32_t at;   // pool: a word's start within a name's key
    std::uint32_t name;
};

struct ZoneFinder::PlaceRecord {
    std::uint32_t weight;    // people, the order of the places
    std::uint32_t firstName; // its best name, in m_names
    std::uint32_t zones;     // m_zones[zones, zones + zoneCount), most people first
    std::uint16_t zoneCount;
    Kind kind;
};

struct ZoneFinder::Zone {
    std::uint32_t population;
    std::uint32_t cities[2]; // a region's or country's biggest places here; ~0u: none
    std::uint16_t entry;
};

struct ZoneFinder::Hit {
    std::uint32_t place;
    std::uint32_t name; // the name it was found by
};

ZoneFinder::ZoneFinder() = default;
ZoneFinder::~ZoneFinder() = default;

std::size_t ZoneFinder::nameCount() const
{
    return m_names.size();
}

std::size_t ZoneFinder::indexBytes() const
{
    return sizeof(*this) + m_pool.capacity() + m_entries.capacity() * sizeof(Entry) +
           (m_entryKeys.capacity() + m_parts.capacity() + m_wholeOnly.capacity() + m_zoneIdNames.capacity()) *
               sizeof(std::uint32_t) +
           m_names.capacity() * sizeof(Name) + m_words.capacity() * sizeof(Word) +
           m_places.capacity() * sizeof(PlaceRecord) + m_zones.capacity() * sizeof(Zone);
}

// ---------------------------------------------------------------------------
// Building

namespace {

// A place on its way into the index.
struct ZoneShare {
    int entry;
    std::uint64_t population = 0;
    int cities[2] = {-1, -1}; // biggest first, as indexes among the draft places
    bool named = false;       // an abbreviation that ICU gives this zone, not only the zone file
};

struct DraftPlace {
    Kind kind = Kind::City;
    std::vector<PlaceName> names;
    std::vector<ZoneShare> zones;
    std::uint64_t weight = 0;
};

ZoneShare &shareOf(std::vector<ZoneShare> &shares, int entry)
{
    for (ZoneShare &share : shares)
        if (share.entry == entry)
            return share;
    return shares.emplace_back(ZoneShare{entry});
}

void addCity(ZoneShare &share, int city, std::uint64_t population, const std::vector<DraftPlace> &drafts)
{
    share.population += population;
    const auto size = [&](int place) { return place < 0 ? 0 : drafts[static_cast<std::size_t>(place)].weight; };
    if (population > size(share.cities[0])) {
        share.cities[1] = share.cities[0];
        share.cities[0] = city;
    } else if (population > size(share.cities[1])) {
        share.cities[1] = city;
    }
}

} // namespace

class ZoneFinder::Builder {
public:
    explicit Builder(ZoneFinder &finder) : m_finder(finder)
    {
        m_finder.m_pool.assign(1, '\0'); // offset 0: the empty text
        m_finder.m_parts = {0, 0};        // part 0: none
    }

    std::uint32_t pooled(const std::string &text)
    {
        if (text.empty())
            return 0; // the pool starts with an empty text
        const auto [it, added] = m_pooled.emplace(text, static_cast<std::uint32_t>(m_finder.m_pool.size()));
        if (added)
            m_finder.m_pool.append(text).push_back('\0');
        return it->second;
    }

    // A region's or country's name, kept once: its number among the parts.
    std::uint16_t part(const std::string &text)
    {
        if (text.empty())
            return 0;
        const auto [it, added] = m_parts.emplace(text, static_cast<std::uint16_t>(m_finder.m_parts.size() / 2));
        if (added) {
            m_finder.m_parts.push_back(pooled(text));
            m_finder.m_parts.push_back(pooled(foldForSearch(text)));
        }
        return it->second;
    }

    void addEntry(const FinderEntry &source)
    {
        Entry entry;
        entry.display = pooled(source.displayName);
        entry.folded = pooled(foldForSearch(source.displayName));
        entry.keys = static_cast<std::uint32_t>(m_finder.m_entryKeys.size());
        // Its whole names: the stated offset ("UTC+01:00", "UTC"), what follows it,
        // and each of the places it lists.
        std::size_t headLength = 0;
        const std::string_view display = source.displayName;
        if (const auto stated = DisplayNameOffsetMinutes(display, headLength)) {
            entry.headKnown = true;
            entry.headOffsetSeconds = *stated * 60;
        }
        std::vector<std::string> keys{foldForSearch(display.substr(0, headLength)),
                                      foldForSearch(display.substr(headLength))};
        for (std::size_t start = headLength; start < display.size();) {
            std::size_t comma = display.find(',', start);
            if (comma == std::string_view::npos)
                comma = display.size();
            keys.push_back(foldForSearch(display.substr(start, comma - start)));
            start = comma + 1;
        }
        for (const std::string &key : keys)
            if (!key.empty()) {
                m_finder.m_entryKeys.push_back(pooled(key));
                ++entry.keyCount;
            }
        m_finder.m_entries.push_back(entry);
    }

    void addPlace(const DraftPlace &draft, const std::vector<std::uint32_t> &indexOfDraft)
    {
        PlaceRecord place;
        place.weight = saturated(draft.weight);
        place.firstName = static_cast<std::uint32_t>(m_finder.m_names.size());
        place.zones = static_cast<std::uint32_t>(m_finder.m_zones.size());
        place.zoneCount = static_cast<std::uint16_t>(draft.zones.size());
        place.kind = draft.kind;
        const auto placeNumber = static_cast<std::uint32_t>(m_finder.m_places.size());
        for (const ZoneShare &share : draft.zones) {
            Zone zone{saturated(share.population), {~0u, ~0u}, static_cast<std::uint16_t>(share.entry)};
            for (int i = 0; i < 2; ++i)
                if (share.cities[i] >= 0)
                    zone.cities[i] = indexOfDraft[static_cast<std::size_t>(share.cities[i])];
            m_finder.m_zones.push_back(zone);
        }
        for (const PlaceName &name : draft.names) {
            const auto number = static_cast<std::uint32_t>(m_finder.m_names.size());
            const std::uint32_t key = pooled(foldForSearch(name.key.empty() ? name.name : name.key));
            if (key == 0)
                continue;
            m_finder.m_names.push_back({key, pooled(name.name), placeNumber, part(name.region), part(name.country)});
            switch (draft.kind) {
            case Kind::Abbreviation:
                m_finder.m_wholeOnly.push_back(number);
                break;
            case Kind::ZoneId:
                m_finder.m_zoneIdNames.push_back(number);
                break;
            default:
                for (const char *at = m_finder.text(key); *at != '\0';) {
                    const std::string_view word = wordAt(at);
                    m_finder.m_words.push_back({static_cast<std::uint32_t>(at - m_finder.m_pool.data()), number});
                    at += word.size();
                    while (*at == ' ')
                        ++at;
                }
            }
        }
        m_finder.m_places.push_back(place);
    }

    void finish()
    {
        ZoneFinder &f = m_finder;
        std::sort(f.m_words.begin(), f.m_words.end(), [&](const Word &a, const Word &b) {
            const std::string_view wa = wordAt(f.text(a.at)), wb = wordAt(f.text(b.at));
            return wa != wb ? wa < wb : a.name < b.name;
        });
        f.m_pool.shrink_to_fit();
        f.m_names.shrink_to_fit();
        f.m_words.shrink_to_fit();
        f.m_places.shrink_to_fit();
        f.m_zones.shrink_to_fit();
        f.m_parts.shrink_to_fit();
    }

private:
    ZoneFinder &m_finder;
    std::unordered_map<std::string, std::uint32_t> m_pooled;
    std::unordered_map<std::string, std::uint16_t> m_parts{{std::string(), 0}};
};

std::shared_ptr<const ZoneFinder> ZoneFinder::build(const std::vector<FinderEntry> &entries,
                                                    const FinderOptions &options)
{
    auto finder = buildIndex(entries, options);
    releaseFreedMemory(); // the scratch of the build, now freed
    return finder;
}

std::shared_ptr<ZoneFinder> ZoneFinder::buildIndex(const std::vector<FinderEntry> &entries,
                                                   const FinderOptions &options)
{
    auto finder = std::make_shared<ZoneFinder>();
    Builder builder(*finder);
    for (const FinderEntry &entry : entries)
        builder.addEntry(entry);
    if (!options.withPlaces) {
        builder.finish();
        return finder;
    }

    ZoneAgreement agreement(entries, options.nowUtcSeconds, options.nowUtcSeconds + kWindowSeconds);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (const auto offset = agreement.entryOffsetAtStart(static_cast<int>(i))) {
            finder->m_entries[i].offsetKnown = true;
            finder->m_entries[i].offsetNowSeconds = *offset;
        }

    std::vector<Place> places = gatherPlaces(options.language, options.localeDir);
    std::vector<DraftPlace> drafts(places.size());
    std::vector<std::uint64_t> entryPopulation(entries.size(), 0);
    std::unordered_map<std::string, std::uint64_t> zonePopulation; // by the zone id a city names
    for (std::size_t p = 0; p < places.size(); ++p) {
        Place &place = places[p];
        DraftPlace &draft = drafts[p];
        draft.kind = static_cast<Kind>(place.kind);
        draft.names = std::move(place.names);
        if (place.kind != PlaceKind::City)
            continue;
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
        std::sort(offered.begin(), offered.end());
        offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
        draft.weight = place.population;
        for (const int entry : offered) {
            draft.zones.push_back({entry, place.population});
            entryPopulation[static_cast<std::size_t>(entry)] += place.population;
        }
        if (offered.empty())
            continue; // no entry shows this place's time: not offered at all
        zonePopulation[place.zoneIds.front()] += place.population;
        for (const int group : {place.region, place.country})
            if (group >= 0)
                for (const int entry : offered)
                    addCity(shareOf(drafts[static_cast<std::size_t>(group)].zones, entry), static_cast<int>(p),
                            place.population, drafts);
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
        finder->m_entries[i].population = saturated(entryPopulation[i]);

    // People by zone, under its canonical id: libgeonames and ICU spell some differently.
    {
        std::unordered_map<std::string, std::uint64_t> byCanonical;
        for (const auto &[id, count] : zonePopulation) {
            const std::string canonical = icu_zones::canonicalId(id);
            byCanonical[canonical.empty() ? id : canonical] += count;
        }
        zonePopulation = std::move(byCanonical);
    }
    const auto peopleOnZone = [&](const std::string &zoneId) -> std::uint64_t {
        const std::string canonical = icu_zones::canonicalId(zoneId);
        const auto it = zonePopulation.find(canonical.empty() ? zoneId : canonical);
        return it != zonePopulation.end() ? it->second : 0;
    };

    // A country keeps the time of the entries its zones agree with; its people on
    // each are those of its cities there. A region keeps its cities' entries.
    for (std::size_t p = 0; p < places.size(); ++p) {
        DraftPlace &draft = drafts[p];
        if (places[p].kind == PlaceKind::Country) {
            std::vector<ZoneShare> kept;
            for (const std::string &zoneId : places[p].zoneIds) {
                const int entry = agreement.entryFor(zoneId);
                if (entry >= 0 && std::none_of(kept.begin(), kept.end(),
                                               [&](const ZoneShare &s) { return s.entry == entry; }))
                    kept.push_back(shareOf(draft.zones, entry));
            }
            draft.zones = std::move(kept);
        }
        if (places[p].kind != PlaceKind::City) {
            std::stable_sort(draft.zones.begin(), draft.zones.end(), [](const ZoneShare &a, const ZoneShare &b) {
                return a.population != b.population ? a.population > b.population : a.entry < b.entry;
            });
            for (const ZoneShare &share : draft.zones)
                draft.weight += share.population;
        }
    }

    // The zones every kind of name below may mean.
    std::vector<std::string> zoneIds = icu_zones::canonicalLocationZones();
    for (const ZoneTableRow &row : readZoneTable())
        if (icu_zones::canonicalId(row.zoneId).empty())
            zoneIds.push_back(row.zoneId);
    zoneIds.insert(zoneIds.end(), {"Etc/UTC", "Etc/GMT"});

    // Abbreviations: the zone files' own, and ICU's short names in the user's language
    // and in English. One that means several things is each of them; ICU's meaning,
    // the one people of that language know, before the zone files' others.
    std::map<std::string, DraftPlace> abbreviations; // by folded name
    const auto addAbbreviation = [&](const std::string &name, const std::string &zoneId, bool named) {
        // "+0530", "-03": offsets, found as such.
        if (name.empty() || name.front() == '+' || name.front() == '-')
            return;
        const int entry = agreement.entryFor(zoneId);
        if (entry < 0)
            return;
        DraftPlace &draft = abbreviations[foldForSearch(name)];
        if (draft.names.empty()) {
            draft.kind = Kind::Abbreviation;
            draft.names.push_back({name, "", ""});
        }
        ZoneShare &share = shareOf(draft.zones, entry);
        share.population += peopleOnZone(zoneId);
        share.named = share.named || named;
    };
    for (const std::string &zoneId : zoneIds)
        for (const std::string &name : agreement.abbreviationsOf(zoneId))
            addAbbreviation(name, zoneId, false);
    std::vector<std::string> languages(std::begin(kEnglishes), std::end(kEnglishes));
    if (!options.language.empty())
        languages.insert(languages.begin(), options.language);
    for (const std::string &language : languages)
        for (const auto &[name, zoneId] : icu_zones::shortZoneNames(language, zoneIds, options.nowUtcSeconds))
            addAbbreviation(name, zoneId, true);
    for (auto &[folded, draft] : abbreviations) {
        std::stable_sort(draft.zones.begin(), draft.zones.end(), [](const ZoneShare &a, const ZoneShare &b) {
            if (a.named != b.named)
                return a.named;
            return a.population != b.population ? a.population > b.population : a.entry < b.entry;
        });
        for (const ZoneShare &share : draft.zones)
            draft.weight += share.population;
        drafts.push_back(std::move(draft));
    }

    // tz ids, old ones too: the entry that follows the zone, then the others that agree.
    std::set<std::string> seenIds;
    const auto addZoneId = [&](const std::string &id) {
        if (id.find('/') == std::string::npos || startsWith(id, "SystemV/") || !seenIds.insert(id).second)
            return;
        const std::string canonical = icu_zones::canonicalId(id);
        const std::string &zone = !canonical.empty() && agreement.known(canonical) ? canonical : id;
        const std::vector<int> agreeing = agreement.entriesAgreeingWith(zone);
        if (agreeing.empty())
            return;
        DraftPlace draft;
        draft.kind = Kind::ZoneId;
        draft.names.push_back({id, "", ""});
        draft.weight = peopleOnZone(zone);
        for (const int entry : agreeing)
            draft.zones.push_back({entry, draft.zones.empty() ? draft.weight : 0});
        drafts.push_back(std::move(draft));
    };
    for (const std::string &id : icu_zones::allIds())
        addZoneId(id);
    for (const std::string &id : zoneIds)
        addZoneId(id);

    // Biggest first: the order the search reads them in.
    std::vector<std::uint32_t> order;
    for (std::size_t p = 0; p < drafts.size(); ++p)
        if (!drafts[p].zones.empty() && !drafts[p].names.empty())
            order.push_back(static_cast<std::uint32_t>(p));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return drafts[a].weight > drafts[b].weight; });
    std::vector<std::uint32_t> indexOfDraft(drafts.size(), ~0u);
    for (std::size_t i = 0; i < order.size(); ++i)
        indexOfDraft[order[i]] = static_cast<std::uint32_t>(i);
    for (const std::uint32_t p : order) {
        builder.addPlace(drafts[p], indexOfDraft);
        finder->m_placeCount += drafts[p].kind <= Kind::Country;
    }
    builder.finish();
    return finder;
}

// ---------------------------------------------------------------------------
// Searching

// The rows as they are found, each entry under each place once.
class ZoneFinder::RowSink {
public:
    RowSink(const ZoneFinder &finder, std::size_t maxPlaceRows)
        : m_finder(finder), m_maxPlaceRows(maxPlaceRows), m_entryShown(finder.m_entries.size(), false)
    {
    }

    bool entryShown(std::size_t entry) const { return m_entryShown[entry]; }

    void entry(std::size_t entry)
    {
        m_entryShown[entry] = true;
        m_rows.push_back({static_cast<int>(entry), m_finder.text(m_finder.m_entries[entry].display), true});
    }

    // The rows of a place found: one per entry it keeps the time of, or only the
    // first (the one it follows) when it was not asked for by its whole name.
    void place(const Hit &hit, bool firstEntryOnly = false)
    {
        const PlaceRecord &place = m_finder.m_places[hit.place];
        const Name &name = m_finder.m_names[hit.name];
        std::string label = m_finder.text(name.text);
        for (const std::uint16_t part : {name.region, name.country})
            if (part != 0)
                (label += ", ") += m_finder.text(m_finder.m_parts[2u * part]);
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
            text += kDash;
            text += m_finder.text(m_finder.m_entries[zone.entry].display);
            // Which part of a country or region this is: its biggest cities there.
            if (place.zoneCount > 1 && (place.kind == Kind::Country || place.kind == Kind::Region)) {
                const char *separator = ": ";
                for (const std::uint32_t city : zone.cities)
                    if (city != ~0u) {
                        (text += separator) += m_finder.text(m_finder.m_names[m_finder.m_places[city].firstName].text);
                        separator = ", ";
                    }
            }
            m_rows.push_back({static_cast<int>(zone.entry), std::move(text), false});
            ++m_placeRows;
        }
    }

    std::vector<FinderRow> take() { return std::move(m_rows); }

private:
    const ZoneFinder &m_finder;
    std::size_t m_maxPlaceRows;
    std::size_t m_placeRows = 0;
    std::vector<bool> m_entryShown;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> m_shown;
    std::vector<FinderRow> m_rows;
};

bool ZoneFinder::entryNameIs(std::size_t entry, std::string_view folded) const
{
    const Entry &e = m_entries[entry];
    for (std::uint32_t k = e.keys; k < e.keys + e.keyCount; ++k)
        if (folded == text(m_entryKeys[k]))
            return true;
    return false;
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
        std::string text = asNamed ? std::string() : offsetText(offsetSeconds) + std::string(kDash);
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
    if (const auto offset = parseOffset(query))
        return offsetRows(*offset);

    RowSink rows(*this, maxPlaceRows);
    // Entries one of whose names the query is.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (entryNameIs(i, folded))
            rows.entry(i);

    // Places: a name must hold the first word; the names with a word starting with
    // it lie together in the sorted words. Names are numbered biggest place first.
    std::vector<Hit> whole, started;
    const std::string_view first = words.front();
    std::vector<std::uint64_t> hit((m_names.size() + 63) / 64, 0);
    for (auto it = std::lower_bound(m_words.begin(), m_words.end(), first,
                                    [&](const Word &w, std::string_view word) { return wordAt(text(w.at)) < word; });
         it != m_words.end() && startsWith(wordAt(text(it->at)), first); ++it)
        hit[it->name / 64] |= std::uint64_t{1} << (it->name % 64);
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
    for (const Hit &h : whole)
        rows.place(h);

    // Then the names the query only starts: entries, places, tz ids.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (!rows.entryShown(i) && wordsStartIn(words, 0, {text(m_entries[i].folded)}))
            rows.entry(i);
    for (const Hit &h : started)
        if (!std::binary_search(whole.begin(), whole.end(), h, byPlace))
            rows.place(h);
    std::stable_sort(startedIds.begin(), startedIds.end(), byPlace);
    for (const Hit &h : startedIds)
        rows.place(h, true);
    return rows.take();
}
