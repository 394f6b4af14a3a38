#pragma once
// The world's cities as the finder starts from them: libgeonames' list on Linux, a
// copy of that list packed into the program at build time on Windows.

#include <cstdint>
#include <string>
#include <vector>

struct City {
    std::string geonamesId;  // "2867714"; keys the translated name
    std::string name;        // "Munich", English
    std::string admin1;      // "02": the region's code; "DE.02" keys its translated name
    std::string region;      // "Bavaria", English
    std::string countryCode; // "DE"
    std::string country;     // "Germany", English
    std::string zoneId;      // "Europe/Berlin"
    std::uint64_t population = 0;
    bool operator==(const City &) const = default;
};

// The world's cities, as libgeonames gives them, in its order; only those with a
// name and a zone. Safe to call from any thread.
std::vector<City> readCities();
