#pragma once
// The tz database's own list of its zones and the country each is in (zone.tab),
// for the zones newer than the ICU on the machine knows.

#include "tz/zone_builder.h" // isPlausibleZoneId

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZoneTableRow {
    std::string countryCode; // "MX"
    std::string zoneId;      // "America/Ciudad_Juarez"
};

// The rows of a zone.tab text; lines that are not rows, or whose country code or zone
// name is implausible, are skipped.
std::vector<ZoneTableRow> ParseZoneTable(std::string_view text);

// zone.tab from the zone folder (TZDIR honoured); empty when it is missing.
std::vector<ZoneTableRow> readZoneTable();
