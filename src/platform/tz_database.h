#pragma once
// The names of the Windows-style zones and the IANA zones behind them; the
// database itself is filled from them by catalog/tz_database_fill.h.

#include <string>
#include <vector>

struct ZoneNameEntry {
    const char *keyName;     // "W. Europe Standard Time"
    const char *displayName; // "(UTC+01:00) Amsterdam, Berlin, ..."
    const char *ianaId;      // "Europe/Berlin"
};

// The generated table, in the order of the CLDR file.
const std::vector<ZoneNameEntry> &zoneNameTable();

