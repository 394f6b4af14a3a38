// Gathering the finder's places from the world's cities, ICU and the tz database's zone list.

#include "finder/place_catalog.h"

#include "finder/city_source.h"
#include "finder/icu_zones.h"
#include "finder/message_catalog.h"
#include "finder/native_names.h"
#include "finder/search_fold.h"
#include "finder/zone_table.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace {

// A zone's own place: the city in its id, with the names ICU gives it.
struct ZonePlace {
    std::string zoneId, countryCode;
    std::string english, local;
    std::vector<std::string> formerNames; // English, from the zone's older ids
};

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

void addName(Place &place, PlaceName name)
{
    if (name.name.empty())
        return;
    for (const PlaceName &have : place.names)
        if (have.name == name.name && have.region == name.region && have.country == name.country)
            return;
    place.names.push_back(std::move(name));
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
    const std::vector<std::string> languages = catalogLanguages(language);
    // English names are always there; a second set only for another language.
    const std::string userLanguage =
        !languages.empty() && languages.back() != "en" ? languages.front() : std::string();
    std::optional<MessageCatalog> catalog;
    if (!userLanguage.empty())
        catalog = loadMessageCatalog(localeDir, "geonames", language);
    const MessageCatalog *translations = catalog ? &*catalog : nullptr;

    std::map<std::string, std::string> englishCountry, localCountry;
    std::set<std::string> foldedCountries;
    for (const std::string &cc : icu_zones::countryCodes()) {
        englishCountry[cc] = icu_zones::countryName(cc, "en");
        foldedCountries.insert(foldForSearch(englishCountry[cc]));
        if (!userLanguage.empty())
            localCountry[cc] = lookup(translations, cc, icu_zones::countryName(cc, userLanguage));
    }
    const auto countryIn = [](const std::map<std::string, std::string> &names, const std::string &cc,
                              const std::string &fallback) {
        const auto it = names.find(cc);
        return it != names.end() && !it->second.empty() ? it->second : fallback;
    };

    std::vector<City> cities = readCities();
    std::vector<ZonePlace> zones = zonePlaces(userLanguage, foldedCountries);

    // A city that names a tz zone follows that zone, whatever libgeonames says
    // (it puts Ciudad Juárez on America/Ojinaga, an hour off): the biggest city of
    // the zone's country that bears the zone's name, or one of its former names.
    std::vector<std::string> foldedName(cities.size()), foldedRegion(cities.size());
    for (std::size_t i = 0; i < cities.size(); ++i) {
        foldedName[i] = foldForSearch(cities[i].name);
        foldedRegion[i] = foldForSearch(cities[i].region);
    }
    std::unordered_map<std::string, std::size_t> biggest; // country TAB folded name -> city
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const std::string key = cities[i].countryCode + '\t' + foldedName[i];
        const auto [it, added] = biggest.emplace(key, i);
        if (!added && cities[i].population > cities[it->second].population)
            it->second = i;
    }
    std::vector<const ZonePlace *> zoneOfCity(cities.size(), nullptr);
    std::vector<Place> places;
    places.reserve(cities.size() + zones.size() + 2 * foldedCountries.size());

    // The countries first, so that the cities can point at them.
    std::map<std::string, int> countryPlace;
    {
        std::map<std::string, std::vector<std::string>> zonesOfCountry;
        for (const ZonePlace &zone : zones)
            zonesOfCountry[zone.countryCode].push_back(zone.zoneId);
        for (auto &[cc, zoneIds] : zonesOfCountry) {
            Place place;
            place.kind = PlaceKind::Country;
            place.zoneIds = std::move(zoneIds);
            const std::string local = userLanguage.empty() ? "" : countryIn(localCountry, cc, "");
            addName(place, {local, "", ""});
            const std::string english = countryIn(englishCountry, cc, "");
            addName(place, {english, "", ""});
            if (place.names.empty())
                continue;
            // Its three-letter code, as people write it ("USA"), shown by its name.
            if (const std::string code = icu_zones::countryCode3(cc); !code.empty())
                place.names.push_back({place.names.front().name, "", "", code});
            countryPlace[cc] = static_cast<int>(places.size());
            places.push_back(std::move(place));
        }
    }
    const auto countryOf = [&](const std::string &cc) {
        const auto it = countryPlace.find(cc);
        return it != countryPlace.end() ? it->second : -1;
    };

    // Old ids that name a region ("Australia/Queensland"): the region is a place of its own.
    std::set<std::string> regionNames; // "AU\tqueensland"
    for (std::size_t i = 0; i < cities.size(); ++i)
        regionNames.insert(cities[i].countryCode + '\t' + foldedRegion[i]);
    std::vector<std::vector<std::string>> formerNamesOf(zones.size());
    for (const ZonePlace &zone : zones) {
        std::optional<std::size_t> city;
        std::vector<std::string> names = zone.formerNames;
        names.insert(names.begin(), zone.english);
        for (const std::string &name : names) {
            const auto it = biggest.find(zone.countryCode + '\t' + foldForSearch(name));
            if (it != biggest.end() && zoneOfCity[it->second] == nullptr) {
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
                formerNamesOf[&zone - zones.data()].push_back(former);
        if (city) {
            zoneOfCity[*city] = &zone;
            continue;
        }
        // A zone's city too small for libgeonames (Kiritimati): a place of its own.
        Place place;
        place.zoneIds = {zone.zoneId};
        place.country = countryOf(zone.countryCode);
        if (!userLanguage.empty())
            addName(place, {zone.local, "", countryIn(localCountry, zone.countryCode, "")});
        const std::string country = countryIn(englishCountry, zone.countryCode, "");
        addName(place, {zone.english, "", country});
        for (const std::string &former : formerNamesOf[&zone - zones.data()])
            addName(place, {former, "", country});
        places.push_back(std::move(place));
    }

    // A region is named once for all its cities; one that bears the name of a city
    // of its own (Berlin, New York) would only repeat that city's row.
    // libgeonames gives some regions under two codes: one place by its English name.
    std::unordered_map<std::string, int> regionPlace; // "DE\tbavaria" -> place
    std::set<std::string> regionsNamedAsCities;       // "DE\tberlin\tberlin"
    for (std::size_t i = 0; i < cities.size(); ++i)
        regionsNamedAsCities.insert(cities[i].countryCode + '\t' + foldedRegion[i] + '\t' + foldedName[i]);
    const auto regionOf = [&](std::size_t i) {
        const City &city = cities[i];
        if (city.admin1.empty() || city.region.empty())
            return -1;
        const std::string &folded = foldedRegion[i];
        const std::string key = city.countryCode + '.' + city.admin1;
        const auto [it, added] = regionPlace.emplace(city.countryCode + '\t' + folded, -1);
        if (!added)
            return it->second;
        // Nor one named as its own country (the State of Mexico); Georgia the state stays.
        if (regionsNamedAsCities.count(city.countryCode + '\t' + folded + '\t' + folded) == 0 &&
            folded != foldForSearch(countryIn(englishCountry, city.countryCode, city.country))) {
            Place place;
            place.kind = PlaceKind::Region;
            place.country = countryOf(city.countryCode);
            if (!userLanguage.empty())
                addName(place, {lookup(translations, key, city.region), "",
                                lookup(translations, city.countryCode,
                                       countryIn(localCountry, city.countryCode, city.country))});
            addName(place, {city.region, "", countryIn(englishCountry, city.countryCode, city.country)});
            it->second = static_cast<int>(places.size());
            places.push_back(std::move(place));
        }
        return it->second;
    };

    // As its own people write it ("München" under English), after the user's and
    // English names: by city, in the order of its country's languages.
    const std::vector<NativeName> natives = nativeNames(cities, localeDir);
    auto native = natives.begin();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const City &city = cities[i];
        Place place;
        place.population = city.population;
        place.country = countryOf(city.countryCode);
        place.region = regionOf(i);
        const ZonePlace *zone = zoneOfCity[i];
        place.zoneIds = {zone ? zone->zoneId : city.zoneId};
        if (zone && zone->zoneId != city.zoneId)
            place.standInZoneId = city.zoneId;
        if (!userLanguage.empty()) {
            const std::string region = lookup(translations, city.countryCode + '.' + city.admin1, city.region);
            const std::string country =
                lookup(translations, city.countryCode, countryIn(localCountry, city.countryCode, city.country));
            addName(place, named(lookup(translations, city.geonamesId, city.name), region, country));
            if (zone && !zone->local.empty())
                addName(place, named(zone->local, region, country));
        }
        // ICU's English country names, as the countries themselves are listed.
        const std::string country = countryIn(englishCountry, city.countryCode, city.country);
        addName(place, named(city.name, city.region, country));
        if (zone) {
            addName(place, named(zone->english, city.region, country));
            for (const std::string &former : formerNamesOf[zone - zones.data()])
                addName(place, named(former, city.region, country));
        }
        for (; native != natives.end() && native->city <= i; ++native)
            if (native->city == i)
                addName(place, named(native->name, native->region, native->country));
        places.push_back(std::move(place));
    }
    return places;
}
