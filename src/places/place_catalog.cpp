// Gathering the finder's places from the world's cities, ICU and the tz database's zone list.

#include "places/place_catalog.h"

#include "places/city_source.h"
#include "places/city_subdivisions.h"
#include "locale/icu_zones.h"
#include "places/message_catalog.h"
#include "places/native_names.h"
#include "locale/search_fold.h"
#include "locale/territories.h"
#include "base/translation.h"
#include "tz/zone_table.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

namespace {

// A zone's own place: the city in its id, with the names ICU gives it.
struct ZonePlace {
    std::string zoneId, countryCode;
    std::string english, local;
    std::vector<std::string> formerNames; // English, from the zone's older ids
    // The city as the program's other languages name it ("Moskau", "Москва", "東京"):
    // a user types the name they know, in whatever language the program speaks.
    std::vector<std::string> otherNames = {};
};

// The languages the program speaks, beside English: a name of a zone's city in any
// of them is found under every one.
const char *const kProgramLanguages[] = {"de", "fr", "es", "it", "pt_BR", "ru", "ja", "ko", "zh_CN", "ar"};

// A city this big is known abroad by the names other languages give it ("Pékin",
// "Pechino"); a smaller one is typed as its own people write it.
constexpr std::uint64_t kWellKnownPeople = 1'000'000;

// "America/Port_of_Spain" -> "Port of Spain".
std::string cityOfId(const std::string &zoneId)
{
    std::string city = zoneId.substr(zoneId.rfind('/') + 1);
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

bool isGeographicId(const std::string &zoneId)
{
    static const char *const kAreas[] = {"Africa/",   "America/", "Antarctica/", "Arctic/", "Asia/",
                                         "Atlantic/", "Australia/", "Europe/",   "Indian/", "Pacific/"};
    return std::any_of(std::begin(kAreas), std::end(kAreas),
                       [&](const char *area) { return zoneId.rfind(area, 0) == 0; });
}

// Old ids that name something other than a city: "Australia/NSW", "Australia/North".
bool namesARegion(const std::string &city)
{
    static const std::set<std::string> kCompass = {"North", "South", "East", "West"};
    const bool allCaps = std::none_of(city.begin(), city.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return allCaps || kCompass.count(city) != 0;
}

std::vector<ZonePlace> zonePlaces(const std::string &userLanguage, const std::set<std::string> &foldedCountries)
{
    const icu_zones::ExemplarCities english("en");
    const icu_zones::ExemplarCities local(userLanguage.empty() ? "en" : userLanguage);
    std::vector<std::unique_ptr<icu_zones::ExemplarCities>> others;
    for (const char *language : kProgramLanguages)
        others.push_back(std::make_unique<icu_zones::ExemplarCities>(language));
    std::vector<ZonePlace> places;
    std::set<std::string> known;
    for (const std::string &id : icu_zones::canonicalLocationZones()) {
        ZonePlace place{id, icu_zones::region(id), english.of(id), userLanguage.empty() ? "" : local.of(id), {}};
        if (place.english.empty())
            place.english = cityOfId(id);
        const std::string foldedEnglish = foldForSearch(place.english);
        for (const std::string &other : icu_zones::equivalentIds(id)) {
            // Only the zone's own older ids: a link of a merged zone (Europe/Oslo
            // to Europe/Berlin) is another place, and "Pacific/Samoa" names the
            // American one while the country Samoa keeps another hour.
            if (!isGeographicId(other) || icu_zones::canonicalId(other) != id)
                continue;
            const std::string former = cityOfId(other);
            const std::string folded = foldForSearch(former);
            if (folded == foldedEnglish || namesARegion(former) || foldedCountries.count(folded) != 0)
                continue;
            if (std::find(place.formerNames.begin(), place.formerNames.end(), former) == place.formerNames.end())
                place.formerNames.push_back(former);
        }
        // Each once, and none that folds to the English or the user's name.
        std::set<std::string> folded = {foldedEnglish, foldForSearch(place.local)};
        for (const auto &other : others)
            if (std::string name = other->of(id); !name.empty() && folded.insert(foldForSearch(name)).second)
                place.otherNames.push_back(std::move(name));
        known.insert(id);
        places.push_back(std::move(place));
    }
    // Zones newer than the ICU on the machine ("America/Ciudad_Juarez").
    for (const ZoneTableRow &row : readZoneTable()) {
        if (known.count(row.zoneId) != 0 || !icu_zones::canonicalId(row.zoneId).empty())
            continue;
        known.insert(row.zoneId);
        places.push_back({row.zoneId, row.countryCode, cityOfId(row.zoneId), "", {}});
    }
    return places;
}

std::string lookup(const MessageCatalog *catalog, const std::string &key, const std::string &fallback)
{
    if (catalog != nullptr)
        if (const auto it = catalog->find(key); it != catalog->end())
            return it->second;
    return fallback;
}

PlaceName named(std::string name, std::string region, std::string country)
{
    if (foldForSearch(region) == foldForSearch(name))
        region.clear();
    return {std::move(name), std::move(region), std::move(country)};
}

// The place found by `key` too, shown by its first name: a name the user typed in
// another language ("Moskau") shows the place as the user's own language names it.
// A key that folds to one the place has already adds nothing.
void addKey(Place &place, const std::string &key)
{
    if (place.names.empty())
        return;
    const std::string folded = foldForSearch(key);
    if (folded.empty())
        return;
    for (const PlaceName &have : place.names)
        if (foldForSearch(have.key.empty() ? have.name : have.key) == folded)
            return;
    PlaceName shown = place.names.front();
    shown.key = key;
    place.names.push_back(std::move(shown));
}

void addName(Place &place, PlaceName name)
{
    if (name.name.empty())
        return;
    for (const PlaceName &have : place.names)
        if (have.name == name.name && have.region == name.region && have.country == name.country)
            return;
    place.names.push_back(std::move(name));
}

// The countries' names in English and in the user's language, by ISO code.
struct CountryNames {
    std::map<std::string, std::string> english, local;
    std::set<std::string> folded; // the English ones, folded for search

    // cc's name in `names`, or `fallback` where it has none.
    static std::string in(const std::map<std::string, std::string> &names, const std::string &cc,
                          const std::string &fallback)
    {
        const auto it = names.find(cc);
        return it != names.end() && !it->second.empty() ? it->second : fallback;
    }
};

// Gathers the places in the order gatherPlaces gives them, one job per step: the
// countries, the zones' cities matched with libgeonames' (and those it lacks as
// places of their own), then libgeonames' cities with their regions.
class PlaceGatherer {
public:
    PlaceGatherer(std::string_view language, const std::string &localeDir);
    std::vector<Place> gather() &&;

private:
    void nameCountries();
    void matchZonesWithCities();
    void addCountries();
    void addWorldRegions();
    void addZoneCity(const ZonePlace &zone);
    int regionOf(std::size_t city);
    void addCities();
    int countryOf(const std::string &cc) const
    {
        const auto it = m_countryPlace.find(cc);
        return it != m_countryPlace.end() ? it->second : -1;
    }
    const MessageCatalog *translations() const { return m_catalog ? &*m_catalog : nullptr; }

    std::string m_language; // as FinderOptions takes it
    std::string m_localeDir;
    std::string m_userLanguage; // a second set of names only for another language than English
    std::optional<MessageCatalog> m_catalog;
    CountryNames m_countries;

    std::vector<City> m_cities;
    std::vector<std::string> m_foldedName, m_foldedRegion; // of each city
    std::vector<ZonePlace> m_zones;
    std::vector<const ZonePlace *> m_zoneOfCity;           // the zone a city names, if any
    std::vector<std::vector<std::string>> m_formerNamesOf; // of each zone, kept as its names
    std::vector<const ZonePlace *> m_zonesWithoutCity;     // in the zones' order

    std::vector<Place> m_places;
    std::map<std::string, int> m_countryPlace;          // cc -> place
    std::unordered_map<std::string, int> m_regionPlace; // "DE\tbavaria" -> place
    std::set<std::string> m_regionsNamedAsCities;       // "DE\tberlin\tberlin"
};

PlaceGatherer::PlaceGatherer(std::string_view language, const std::string &localeDir)
    : m_language(language), m_localeDir(localeDir)
{
    const std::vector<std::string> languages = i18n::languageFallbacks(language);
    // English names are always there; a second set only for another language.
    if (!languages.empty() && languages.back() != "en")
        m_userLanguage = languages.front();
    if (!m_userLanguage.empty())
        m_catalog = loadMessageCatalog(m_localeDir, "geonames", m_language);
}

std::vector<Place> PlaceGatherer::gather() &&
{
    nameCountries();
    m_cities = readCities();
    m_zones = zonePlaces(m_userLanguage, m_countries.folded);
    m_foldedName.resize(m_cities.size());
    m_foldedRegion.resize(m_cities.size());
    for (std::size_t i = 0; i < m_cities.size(); ++i) {
        m_foldedName[i] = foldForSearch(m_cities[i].name);
        m_foldedRegion[i] = foldForSearch(m_cities[i].region);
    }
    m_places.reserve(m_cities.size() + m_zones.size() + 2 * m_countries.folded.size());

    matchZonesWithCities();
    // The countries first, so that the cities can point at them.
    addCountries();
    addWorldRegions();
    for (const ZonePlace *zone : m_zonesWithoutCity)
        addZoneCity(*zone);
    addCities();
    return std::move(m_places);
}

void PlaceGatherer::nameCountries()
{
    for (const std::string &cc : icu_zones::countryCodes()) {
        m_countries.english[cc] = icu_zones::countryName(cc, "en");
        m_countries.folded.insert(foldForSearch(m_countries.english[cc]));
        if (!m_userLanguage.empty())
            m_countries.local[cc] = lookup(translations(), cc, icu_zones::countryName(cc, m_userLanguage));
    }
}

// A city that names a tz zone follows that zone, whatever libgeonames says (it puts
// Ciudad Juárez on America/Ojinaga, an hour off): the biggest city of the zone's
// country that bears the zone's name, or one of its former names. A zone whose city
// libgeonames lacks is left for a place of its own.
void PlaceGatherer::matchZonesWithCities()
{
    std::unordered_map<std::string, std::size_t> biggest; // country TAB folded name -> city
    for (std::size_t i = 0; i < m_cities.size(); ++i) {
        const std::string key = m_cities[i].countryCode + '\t' + m_foldedName[i];
        const auto [it, added] = biggest.emplace(key, i);
        if (!added && m_cities[i].population > m_cities[it->second].population)
            it->second = i;
    }
    // Old ids that name a region ("Australia/Queensland"): the region is a place of its own.
    std::set<std::string> regionNames; // "AU\tqueensland"
    for (std::size_t i = 0; i < m_cities.size(); ++i)
        regionNames.insert(m_cities[i].countryCode + '\t' + m_foldedRegion[i]);

    m_zoneOfCity.assign(m_cities.size(), nullptr);
    m_formerNamesOf.assign(m_zones.size(), {});
    for (const ZonePlace &zone : m_zones) {
        std::optional<std::size_t> city;
        std::vector<std::string> names = zone.formerNames;
        names.insert(names.begin(), zone.english);
        for (const std::string &name : names) {
            const auto it = biggest.find(zone.countryCode + '\t' + foldForSearch(name));
            if (it != biggest.end() && m_zoneOfCity[it->second] == nullptr) {
                city = it->second;
                break;
            }
        }
        // An older id may name another city of the zone (Asia/Tel_Aviv for Asia/Jerusalem,
        // Asia/Harbin for Asia/Shanghai): that city is a place of its own, not a former name.
        const auto isOtherCity = [&](const std::string &former) {
            const auto it = biggest.find(zone.countryCode + '\t' + foldForSearch(former));
            return it != biggest.end() && (!city || it->second != *city);
        };
        for (const std::string &former : zone.formerNames)
            if (!isOtherCity(former) && regionNames.count(zone.countryCode + '\t' + foldForSearch(former)) == 0)
                m_formerNamesOf[&zone - m_zones.data()].push_back(former);
        if (city)
            m_zoneOfCity[*city] = &zone;
        else
            m_zonesWithoutCity.push_back(&zone);
    }
}

void PlaceGatherer::addCountries()
{
    std::map<std::string, std::vector<std::string>> zonesOfCountry;
    for (const ZonePlace &zone : m_zones)
        zonesOfCountry[zone.countryCode].push_back(zone.zoneId);
    for (auto &[cc, zoneIds] : zonesOfCountry) {
        Place place;
        place.kind = PlaceKind::Country;
        place.zoneIds = std::move(zoneIds);
        const std::string local = m_userLanguage.empty() ? "" : CountryNames::in(m_countries.local, cc, "");
        addName(place, {local, "", ""});
        addName(place, {CountryNames::in(m_countries.english, cc, ""), "", ""});
        place.englishLabel = CountryNames::in(m_countries.english, cc, "");
        if (place.names.empty())
            continue;
        // Other names it goes by ("Czech Republic", "Burma"), in both languages.
        for (const std::string &language : {std::string("en"), m_userLanguage})
            if (!language.empty())
                for (auto &[shown, key] : icu_zones::otherCountryNames(cc, language))
                    place.names.push_back({std::move(shown), "", "", std::move(key)});
        // Its three-letter code, as people write it ("USA"), shown by its name.
        if (const std::string code = icu_zones::countryCode3(cc); !code.empty())
            place.names.push_back({place.names.front().name, "", "", code});
        place.population = territoryPopulation(cc);
        m_countryPlace[cc] = static_cast<int>(m_places.size());
        m_places.push_back(std::move(place));
    }
}

// The continents and world regions, by CLDR's names in the user's language and in
// English, each keeping its countries' zones.
void PlaceGatherer::addWorldRegions()
{
    for (const auto &[code, countryCodes] : icu_zones::worldRegions()) {
        Place place;
        place.kind = PlaceKind::Region;
        for (const std::string &cc : countryCodes)
            if (const int country = countryOf(cc); country >= 0)
                place.countries.push_back(country);
        if (place.countries.empty())
            continue;
        if (!m_userLanguage.empty())
            addName(place, {icu_zones::countryName(code, m_userLanguage), "", ""});
        addName(place, {icu_zones::countryName(code, "en"), "", ""});
        if (!place.names.empty())
            m_places.push_back(std::move(place));
    }
}

// A zone's city too small for libgeonames (Kiritimati): a place of its own.
void PlaceGatherer::addZoneCity(const ZonePlace &zone)
{
    Place place;
    place.zoneIds = {zone.zoneId};
    place.country = countryOf(zone.countryCode);
    if (!m_userLanguage.empty())
        addName(place, {zone.local, "", CountryNames::in(m_countries.local, zone.countryCode, "")});
    const std::string country = CountryNames::in(m_countries.english, zone.countryCode, "");
    addName(place, {zone.english, "", country});
    place.englishLabel = placeLabel({zone.english, "", country});
    for (const std::string &former : m_formerNamesOf[&zone - m_zones.data()])
        addName(place, {former, "", country});
    for (const std::string &other : zone.otherNames)
        addKey(place, other);
    m_places.push_back(std::move(place));
}

// The place of a city's region, made when its first city comes; -1 for none. A
// region is named once for all its cities; one that bears the name of a city of its
// own (Berlin, New York) would only repeat that city's row. libgeonames gives some
// regions under two codes: one place by its English name.
int PlaceGatherer::regionOf(std::size_t i)
{
    const City &city = m_cities[i];
    if (city.admin1.empty() || city.region.empty())
        return -1;
    const std::string &folded = m_foldedRegion[i];
    const std::string key = city.countryCode + '.' + city.admin1;
    const auto [it, added] = m_regionPlace.emplace(city.countryCode + '\t' + folded, -1);
    if (!added)
        return it->second;
    // Nor one named as its own country (the State of Mexico); Georgia the state stays.
    if (m_regionsNamedAsCities.count(city.countryCode + '\t' + folded + '\t' + folded) == 0 &&
        folded != foldForSearch(CountryNames::in(m_countries.english, city.countryCode, city.country))) {
        Place place;
        place.kind = PlaceKind::Region;
        place.country = countryOf(city.countryCode);
        if (!m_userLanguage.empty())
            addName(place, {lookup(translations(), key, city.region), "",
                            lookup(translations(), city.countryCode,
                                   CountryNames::in(m_countries.local, city.countryCode, city.country))});
        addName(place, {city.region, "", CountryNames::in(m_countries.english, city.countryCode, city.country)});
        place.englishLabel = placeLabel(place.names.back());
        it->second = static_cast<int>(m_places.size());
        m_places.push_back(std::move(place));
    }
    return it->second;
}

// libgeonames' cities in its order, each after its region when that is new.
void PlaceGatherer::addCities()
{
    for (std::size_t i = 0; i < m_cities.size(); ++i)
        m_regionsNamedAsCities.insert(m_cities[i].countryCode + '\t' + m_foldedRegion[i] + '\t' + m_foldedName[i]);
    // As its own people write it ("München" under English), after the user's and
    // English names: by city, in the order of its country's languages.
    // And a big city as the program's other languages write it ("Pékin"), found by it.
    std::vector<std::string> others(std::begin(kProgramLanguages), std::end(kProgramLanguages));
    const std::vector<NativeName> natives = nativeNames(m_cities, m_localeDir, others, kWellKnownPeople);
    auto native = natives.begin();
    for (std::size_t i = 0; i < m_cities.size(); ++i) {
        const City &city = m_cities[i];
        Place place;
        place.population = city.population;
        place.country = countryOf(city.countryCode);
        place.region = regionOf(i);
        const ZonePlace *zone = m_zoneOfCity[i];
        place.zoneIds = {zone ? zone->zoneId : city.zoneId};
        if (zone && zone->zoneId != city.zoneId)
            place.standInZoneId = city.zoneId;
        if (!m_userLanguage.empty()) {
            const std::string region = lookup(translations(), city.countryCode + '.' + city.admin1, city.region);
            const std::string country = lookup(translations(), city.countryCode,
                                               CountryNames::in(m_countries.local, city.countryCode, city.country));
            addName(place, named(lookup(translations(), city.geonamesId, city.name), region, country));
            if (zone && !zone->local.empty())
                addName(place, named(zone->local, region, country));
        }
        // ICU's English country names, as the countries themselves are listed.
        const std::string country = CountryNames::in(m_countries.english, city.countryCode, city.country);
        addName(place, named(city.name, city.region, country));
        place.englishLabel = placeLabel(named(city.name, city.region, country));
        if (zone) {
            addName(place, named(zone->english, city.region, country));
            for (const std::string &former : m_formerNamesOf[zone - m_zones.data()])
                addName(place, named(former, city.region, country));
        }
        for (; native != natives.end() && native->city <= i; ++native)
            if (native->city == i) {
                if (native->otherLanguage)
                    addKey(place, native->name);
                else
                    addName(place, named(native->name, native->region, native->country));
            }
        if (zone)
            for (const std::string &other : zone->otherNames)
                addKey(place, other);
        for (const std::string_view other : citySubdivisionNames(city.countryCode, city.name))
            addKey(place, std::string(other));
        m_places.push_back(std::move(place));
    }
}

} // namespace

std::string placeLabel(const PlaceName &name)
{
    std::string label = name.name;
    for (const std::string *part : {&name.region, &name.country})
        if (!part->empty())
            label += ", " + *part;
    return label;
}

std::vector<Place> gatherPlaces(std::string_view language, const std::string &localeDir)
{
    return PlaceGatherer(language, localeDir).gather();
}
