#pragma once
// The Windows-style time-zone database, filled from the zone-name table and the
// system's TZif files into the registry store.

#include <string>
#include <vector>

struct ZoneNameEntry {
    const char *keyName;     // "W. Europe Standard Time"
    const char *displayName; // "(UTC+01:00) Amsterdam, Berlin, ..."
    const char *ianaId;      // "Europe/Berlin"
};

// The generated table, in the order of the CLDR file.
const std::vector<ZoneNameEntry> &zoneNameTable();

// Fills HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones
// with one readable, non-writable subkey per zone of the table whose TZif file
// reads, with records for `year`. Zones that cannot be read are left out.
void FillTimeZoneDatabase(int year);
