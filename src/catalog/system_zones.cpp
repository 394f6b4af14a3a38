// What every system's zone records tell of a zone from the zone-name table.
#include "catalog/system_zones.h"

#include "tz/tz_database.h"
#include "zoneclock/clock.h"

// Answers from the zone-name table alone, passing on an empty result for a key name without an
// entry, and starts the database preparation with the local clock's year.
std::optional<int> SystemZoneRecords::statedOffsetMinutes(const std::string &keyName) const
{
    const ZoneNameEntry *entry = zoneNameEntry(keyName);
    if (!entry)
        return std::nullopt;
    std::size_t headLength = 0;
    // The length is only an output the call demands; a name starting "(UTC+01:00)" gives 60.
    return DisplayNameOffsetMinutes(entry->displayName, headLength);
}

std::optional<std::string> SystemZoneRecords::ianaIdOf(const std::string &keyName) const
{
    const ZoneNameEntry *entry = zoneNameEntry(keyName);
    if (!entry)
        return std::nullopt;
    return std::string(entry->ianaId);
}

void PrepareZoneDatabaseForThisYear()
{
    PrepareZoneDatabase(DecodeDateTime(clockSource().localNow()).year);
}
