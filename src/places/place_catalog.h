#pragma once
// The places the finder knows beyond the entries' own names: the cities of
// libgeonames, the cities that name tz zones, the countries and their first-level
// regions (states, provinces), each with its names in the user's language and in
// English, and the tz zones it lies in.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PlaceName {
    std::string name;    // "München"
    std::string region;  // "Bayern"; empty when none, or when it would repeat the name
    std::string country; // "Deutschland"; empty for a country itself
    std::string key = {}; // what it is found by when not the name itself: "USA" for "United States"
};

enum class PlaceKind : std::uint8_t { City, Region, Country };

struct Place {
    PlaceKind kind = PlaceKind::City;
    std::vector<PlaceName> names;      // best first: the user's language, English, former names
    std::vector<std::string> zoneIds;  // tz ids: a city's one; a country's every one (ICU's);
                                       // none for a region, which has its cities'
    // A city whose own zone is one named after it: the zone libgeonames gives it, which
    // stands in where the machine's tz database lacks the city's own (no old names).
    std::string standInZoneId;
    std::uint64_t population = 0;      // a city's own; a country's by CLDR (0: unknown); 0 for regions
    // A continent or world region ("Europe", "South-Eastern Asia"): its countries, as
    // indexes among the places; empty for any other place.
    std::vector<int> countries = {};
    // A city's region and country, as indexes among the places; -1 for none.
    int region = -1, country = -1;
    // "Munich, Bavaria, Germany": its name, region and country in English.
    std::string englishLabel;
};

// The places: countries, continents and world regions, zones' own cities too small
// for libgeonames, then regions and cities in libgeonames' order. language: as FinderOptions takes it; localeDir:
// where libgeonames' translations are (<dir>/<lang>/LC_MESSAGES/geonames.mo).
std::vector<Place> gatherPlaces(std::string_view language, const std::string &localeDir);

// "Munich, Bavaria, Germany": the non-empty parts, joined.
std::string placeLabel(const PlaceName &name);
