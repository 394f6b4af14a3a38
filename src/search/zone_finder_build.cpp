// Building the zone finder's index: the entries' names, the places gathered from
// libgeonames and ICU, the zones' abbreviations and ids, each offered only under
// the entries whose clocks agree with it.
//
// A place is 20 bytes, each of its names 16, each word of a name 8, each entry it is
// offered under 20; regions' and
// countries' names are kept once for all their cities. What building needs beside
// the index (the places as gathered, the zones' readings, ICU's names) is dropped
// when it ends.

#include "search/zone_finder.h"

#include "search/zone_index.h"
#include "os/freed_memory.h"
#include "locale/icu_zones.h"
#include "places/place_catalog.h"
#include "search/slip_match.h"
#include "locale/territories.h"
#include "search/zone_agreement.h"
#include "tz/zone_table.h"
#include "tz/tz_database.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

using namespace zone_index;

namespace {

// The agreement window: a year from now, a leap year's day included.
constexpr std::chrono::seconds kWindow{366 * 86'400};

// The English of the places that name zones' times in their own way: ICU has
// "AEST" for Australian English only, "CET" and "BST" for British, "IST" for Indian.
const char *const kEnglishes[] = {"en", "en_AU", "en_GB", "en_IN", "en_NZ", "en_CA"};

// "EST5EDT", "CST6CDT", "EST", "HST": capitals with at most an hour's digits among
// them, as the tz database names the zones it keeps for POSIX's sake.
bool isPosixStyleName(std::string_view id)
{
    if (id.size() < 3 || !(id.front() >= 'A' && id.front() <= 'Z'))
        return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// The zones they follow: links to these since tzdata 2024b, and where a machine's tz
// database leaves them out with the old names, what they are found by.
std::string posixStyleStandIn(std::string_view id)
{
    static const std::pair<std::string_view, const char *> kStandIns[] = {
        {"EST5EDT", "America/New_York"}, {"CST6CDT", "America/Chicago"},
        {"MST7MDT", "America/Denver"},   {"PST8PDT", "America/Los_Angeles"},
        {"EST", "America/Panama"},       {"MST", "America/Phoenix"},
        {"HST", "Pacific/Honolulu"}};
    for (const auto &[name, zone] : kStandIns)
        if (name == id)
            return zone;
    return {};
}

std::uint32_t saturated(std::uint64_t value)
{
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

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
           m_places.capacity() * sizeof(PlaceRecord) + m_zones.capacity() * sizeof(Zone) +
           (m_slips ? m_slips->bytesUsed() : 0);
}

namespace {

// A place on its way into the index.
struct ZoneShare {
    int entry;
    std::uint64_t population = 0;
    int cities[2] = {-1, -1}; // biggest first, as indexes among the draft places
    bool named = false;       // an abbreviation that ICU gives this zone, not only the zone file
    std::string zoneId = {};  // the tz zone the place keeps under this entry
    std::uint64_t zonePeople = 0; // of an abbreviation: the people on zoneId
    bool home = false;        // a zone of the user's own country
};

struct DraftPlace {
    Kind kind = Kind::City;
    std::vector<PlaceName> names;
    std::vector<ZoneShare> zones;
    std::uint64_t weight = 0;
    std::string english; // the place's name, region and country in English
};

ZoneShare &shareOf(std::vector<ZoneShare> &shares, int entry)
{
    for (ZoneShare &share : shares)
        if (share.entry == entry)
            return share;
    return shares.emplace_back(ZoneShare{entry});
}

void addCity(ZoneShare &share, int city, std::uint64_t population, const std::string &zoneId,
             const std::vector<DraftPlace> &drafts)
{
    share.population += population;
    if (share.zoneId.empty())
        share.zoneId = zoneId;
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
        entry.display = pooled(source.shown());
        entry.folded = pooled(foldForSearch(source.shown()));
        if (source.shown() != source.displayName)
            entry.foldedEnglish = pooled(foldForSearch(source.displayName));
        if (const std::string key = foldForSearch(entryKeyName(source)); !key.empty()) {
            entry.foldedKey = pooled(key);
            std::string stem = key;
            if (const std::size_t at = stem.find(" standard time"); at != std::string::npos)
                stem.erase(at, std::string_view(" standard time").size());
            if (stem != key)
                entry.keyStem = pooled(stem);
        }
        entry.keys = static_cast<std::uint32_t>(m_finder.m_entryKeys.size());
        // Its whole names, in its shown and its English name: the stated offset
        // ("UTC+01:00", "UTC"), what follows it, and each of the places it lists.
        std::size_t headLength = 0;
        if (const auto stated = DisplayNameOffsetMinutes(source.displayName, headLength)) {
            entry.headKnown = true;
            entry.headOffsetSeconds = *stated * 60;
        }
        std::vector<std::string> keys;
        for (const std::string_view display : {std::string_view(source.shown()), std::string_view(source.displayName)}) {
            headLength = 0;
            DisplayNameOffsetMinutes(display, headLength);
            keys.push_back(foldForSearch(display.substr(0, headLength)));
            keys.push_back(foldForSearch(display.substr(headLength)));
            for (std::size_t start = headLength; start < display.size();) {
                std::size_t comma = display.find(',', start);
                if (comma == std::string_view::npos)
                    comma = display.size();
                keys.push_back(foldForSearch(display.substr(start, comma - start)));
                start = comma + 1;
            }
            if (source.shown() == source.displayName)
                break;
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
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
        place.english = pooled(draft.english);
        const auto placeNumber = static_cast<std::uint32_t>(m_finder.m_places.size());
        for (const ZoneShare &share : draft.zones) {
            Zone zone{saturated(share.population), {~0u, ~0u}, pooled(share.zoneId),
                      static_cast<std::uint16_t>(share.entry)};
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
        std::vector<std::string_view> words;
        for (const Word &word : f.m_words)
            if (words.empty() || words.back() != wordAt(f.text(word.at)))
                words.push_back(wordAt(f.text(word.at)));
        f.m_slips = std::make_unique<const SlipIndex>(words);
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
    dropPagesOnlyTheStartAndBuildRead();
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

    ZoneAgreement agreement(entries, options.now, options.now + kWindow);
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
        draft.english = std::move(place.englishLabel);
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
        // The city's own zone as ICU names it (Asia/Muscat), even where the tz database
        // has it only as another's link: its region is the city's country.
        const std::string &ownZone = place.zoneIds.front();
        for (const int entry : offered) {
            ZoneShare share{entry, place.population};
            share.zoneId = ownZone;
            draft.zones.push_back(std::move(share));
            entryPopulation[static_cast<std::size_t>(entry)] += place.population;
        }
        if (offered.empty())
            continue; // no entry shows this place's time: not offered at all
        zonePopulation[place.zoneIds.front()] += place.population;
        for (const int group : {place.region, place.country})
            if (group >= 0)
                for (const int entry : offered)
                    addCity(shareOf(drafts[static_cast<std::size_t>(group)].zones, entry), static_cast<int>(p),
                            place.population, ownZone, drafts);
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
    // A zone's people are its country's, shared among the country's zones as its cities
    // in libgeonames are: a list of cities counts some countries' people far better
    // than others' (Mexico's few big cities outweighed the many of the United States).
    std::unordered_map<std::string, std::uint64_t> cityPeopleOfCountry;
    for (const auto &[id, count] : zonePopulation)
        cityPeopleOfCountry[icu_zones::region(id)] += count;
    const auto peopleOnZone = [&](const std::string &zoneId) -> std::uint64_t {
        const std::string canonical = icu_zones::canonicalId(zoneId);
        const auto it = zonePopulation.find(canonical.empty() ? zoneId : canonical);
        const std::uint64_t cityPeople = it != zonePopulation.end() ? it->second : 0;
        const std::string country = icu_zones::region(canonical.empty() ? zoneId : canonical);
        const std::uint64_t people = territoryPopulation(country);
        const auto all = cityPeopleOfCountry.find(country);
        if (people == 0 || all == cityPeopleOfCountry.end() || all->second == 0)
            return cityPeople;
        return static_cast<std::uint64_t>(static_cast<double>(people) * static_cast<double>(cityPeople) /
                                          static_cast<double>(all->second));
    };
    const std::string homeCountry = likelyCountry(options.language.empty() ? "en" : options.language);

    // A country keeps the time of the entries its zones agree with; its people on
    // each are those of its cities there. A region keeps its cities' entries.
    for (std::size_t p = 0; p < places.size(); ++p) {
        DraftPlace &draft = drafts[p];
        if (places[p].kind == PlaceKind::Country) {
            std::vector<ZoneShare> kept;
            for (const std::string &zoneId : places[p].zoneIds) {
                const int entry = agreement.entryFor(zoneId);
                if (entry >= 0 && std::none_of(kept.begin(), kept.end(),
                                               [&](const ZoneShare &s) { return s.entry == entry; })) {
                    kept.push_back(shareOf(draft.zones, entry));
                    kept.back().zoneId = zoneId; // the country's own zone, before any city's
                }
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

    // A continent or world region keeps its countries' zones, each by the people of
    // its countries on it: a country's CLDR count shared as its cities are.
    for (std::size_t p = 0; p < places.size(); ++p) {
        if (places[p].countries.empty())
            continue;
        DraftPlace &draft = drafts[p];
        draft.zones.clear();
        for (const int c : places[p].countries) {
            const DraftPlace &country = drafts[static_cast<std::size_t>(c)];
            const std::uint64_t people = places[static_cast<std::size_t>(c)].population;
            const double scale = country.weight == 0 || people == 0
                                     ? 1.0
                                     : static_cast<double>(people) / static_cast<double>(country.weight);
            for (const ZoneShare &share : country.zones) {
                ZoneShare &mine = shareOf(draft.zones, share.entry);
                const std::uint64_t before = mine.population;
                // A continent's place under an entry lies in the zone of its first
                // country there.
                for (const int city : share.cities)
                    if (city >= 0)
                        addCity(mine, city, drafts[static_cast<std::size_t>(city)].weight, share.zoneId, drafts);
                if (mine.zoneId.empty())
                    mine.zoneId = share.zoneId;
                mine.population = before + static_cast<std::uint64_t>(scale * static_cast<double>(share.population));
            }
        }
        std::stable_sort(draft.zones.begin(), draft.zones.end(), [](const ZoneShare &a, const ZoneShare &b) {
            return a.population != b.population ? a.population > b.population : a.entry < b.entry;
        });
        draft.weight = 0;
        for (const ZoneShare &share : draft.zones)
            draft.weight += share.population;
    }

    // The zones every kind of name below may mean.
    std::vector<std::string> zoneIds = icu_zones::canonicalLocationZones();
    for (const ZoneTableRow &row : readZoneTable())
        if (icu_zones::canonicalId(row.zoneId).empty())
            zoneIds.push_back(row.zoneId);
    zoneIds.insert(zoneIds.end(), {"Etc/UTC", "Etc/GMT"});

    // Abbreviations: the zone files' own, and ICU's short names in the user's language
    // and in English. One that means several things is each of them: the user's own
    // country's meaning first ("CST" is Central time to an American), then ICU's,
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
        const std::uint64_t people = peopleOnZone(zoneId);
        share.population += people;
        share.named = share.named || named;
        // Under an entry, the abbreviation means the zone most of its people live on.
        if (share.zoneId.empty() || people > share.zonePeople) {
            share.zoneId = zoneId;
            share.zonePeople = people;
        }
        share.home = share.home || (!homeCountry.empty() && icu_zones::region(zoneId) == homeCountry);
    };
    for (const std::string &zoneId : zoneIds)
        for (const std::string &name : agreement.abbreviationsOf(zoneId))
            addAbbreviation(name, zoneId, false);
    std::vector<std::string> languages(std::begin(kEnglishes), std::end(kEnglishes));
    if (!options.language.empty())
        languages.insert(languages.begin(), options.language);
    for (const std::string &language : languages)
        for (const auto &[name, zoneId] : icu_zones::shortZoneNames(language, zoneIds, options.now))
            addAbbreviation(name, zoneId, true);
    // The tz database's zones named without a slash, as POSIX TZ names them
    // ("EST5EDT", "PST8PDT", "HST"), found whole as abbreviations are; one that
    // already is an abbreviation means what that one does.
    for (const std::string &id : icu_zones::allIds()) {
        if (!isPosixStyleName(id) || abbreviations.count(foldForSearch(id)) != 0)
            continue;
        // The zone it follows, where the machine has it, so that its entry comes first.
        const std::string standIn = posixStyleStandIn(id);
        const std::string zone = !standIn.empty() && agreement.known(standIn) ? standIn : id;
        std::vector<int> agreeing = zone.empty() ? std::vector<int>() : agreement.entriesAgreeingWith(zone);
        if (agreeing.empty())
            continue;
        DraftPlace &draft = abbreviations[foldForSearch(id)];
        draft.kind = Kind::Abbreviation;
        draft.names.push_back({id, "", ""});
        for (const int entry : agreeing)
            draft.zones.push_back({entry, draft.zones.empty() ? peopleOnZone(zone) : 0});
    }
    for (auto &[folded, draft] : abbreviations) {
        std::stable_sort(draft.zones.begin(), draft.zones.end(), [](const ZoneShare &a, const ZoneShare &b) {
            if (a.home != b.home)
                return a.home;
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
        for (const int entry : agreeing) {
            ZoneShare share{entry, draft.zones.empty() ? draft.weight : 0};
            share.zoneId = zone;
            draft.zones.push_back(std::move(share));
        }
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
