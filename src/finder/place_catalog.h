#pragma once
// The places the finder knows beyond the entries' own names: the cities of
// libgeonames, the cities that name tz zones and the countries, each with its names
// in the user's language and in English, and the tz zones it lies in.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PlaceName {
    std::string name;    // "München"
    std::string region;  // "Bayern"; empty when none, or when it would repeat the name
    std::string country; // "Deutschland"; empty for a country itself
};

struct Place {
    std::vector<PlaceName> names;      // best first: the user's language, English, former names
    std::vector<std::string> zoneIds;  // tz ids: a city's one, a country's every one
    // A city whose own zone is one named after it: the zone libgeonames gives it, which
    // stands in where the machine's tz database lacks the city's own (no old names).
    std::string standInZoneId;
    std::uint64_t population = 0;      // a country's is the sum of its cities'
};

// The places, biggest first. language: as FinderOptions takes it; localeDir: where
// libgeonames' translations are (<dir>/<lang>/LC_MESSAGES/geonames.mo).
std::vector<Place> gatherPlaces(std::string_view language, const std::string &localeDir);

// "Munich, Bavaria, Germany": the non-empty parts, joined.
std::string placeLabel(const PlaceName &name);
