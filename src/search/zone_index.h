#pragma once
// The zone finder's index as its builder and its search share it: flat arrays over
// one pool of texts, each text ended by a NUL and known by its offset.

#include "search/zone_finder.h"

#include <cstdint>
#include <string_view>

namespace zone_index {

// What a place of the index is. Abbreviations are found only whole, tz ids only
// when a "/" is typed; the others by any word of their names.
enum class Kind : std::uint8_t { City, Region, Country, Abbreviation, ZoneId };

inline bool startsWith(std::string_view text, std::string_view head)
{
    return text.substr(0, head.size()) == head;
}

// The word that starts at `at` in a folded text of the pool: up to a space or the NUL.
inline std::string_view wordAt(const char *at)
{
    const char *end = at;
    while (*end != ' ' && *end != '\0')
        ++end;
    return {at, static_cast<std::size_t>(end - at)};
}

} // namespace zone_index

struct ZoneFinder::Entry {
    std::uint32_t display = 0;  // pool: the shown name, "(UTC+01:00) Amsterdam, Berlin, ..."
    std::uint32_t folded = 0;   // pool: "utc 01 00 amsterdam berlin ..."
    std::uint32_t foldedEnglish = 0; // pool: the English name folded, when it is not the shown one; else 0
    // pool: its Windows key name folded ("pacific standard time"), and the same without
    // "standard time" ("pacific"), the word people use for the zone; 0: none.
    std::uint32_t foldedKey = 0, keyStem = 0;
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
    zone_index::Kind kind;
    std::uint32_t english;   // pool: its name, region and country in English; 0: as its best name
};

struct ZoneFinder::Zone {
    std::uint32_t population;
    std::uint32_t cities[2]; // a region's or country's biggest places here; ~0u: none
    std::uint32_t zoneId;    // pool: the tz zone the place keeps here ("America/New_York")
    std::uint16_t entry;
};

struct ZoneFinder::Hit {
    std::uint32_t place;
    std::uint32_t name; // the name it was found by
};

