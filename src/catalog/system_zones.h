#pragma once
// The zone database of the system the program runs on: the registry's Time Zones
// key that the catalogue reads, and the records the clocks follow. On Windows both
// are the machine's own (the registry, read as it stands, and each zone's record for
// the year from the key's Dynamic DST entries); elsewhere the registry store is
// filled from the tz database and the records are built from its zone files.

#include "zoneclock/zone_slot.h"

#include <optional>
#include <string>

class SystemZoneRecords : public ZoneRecordSource {
public:
    // Looks at the zone data in use now, whatever the time since the last look;
    // true when it changed (generation() has moved on).
    virtual bool checkDisk() = 0;
    // Where a zone's record comes from. Missing or Damaged: its zone data could not
    // be used, and its record is the fixed offset its display name states.
    enum class FileState { Read, Missing, Damaged };
    virtual FileState zoneFileState(const std::string &keyName) = 0;
    bool zoneFileMissing(const std::string &keyName) { return zoneFileState(keyName) != FileState::Read; }
    // The offset the zone's display name in the zone-name table states, minutes east
    // of UTC: what it runs on without its zone data.
    std::optional<int> statedOffsetMinutes(const std::string &keyName) const;
    // The tz id behind a key name of the zone-name table, or empty.
    std::optional<std::string> ianaIdOf(const std::string &keyName) const;
    // The zone's name as the system itself gives it in the user's language (Windows'
    // own translation of its display name), or empty where the system has none.
    virtual std::optional<std::string> systemDisplayName(const std::string &keyName)
    {
        static_cast<void>(keyName);
        return std::nullopt;
    }
};

// The program's source, created on first use.
SystemZoneRecords &systemZoneRecords();

// Makes the Time Zones key ready for the catalogue to read, with the records of
// `year`: fills the registry store where the system has no registry; on Windows
// the machine's registry is read as it stands and never written.
void PrepareZoneDatabase(int year);
// The same with the records of the year the local clock shows, as the program
// starts: read through the clock source, like every "now".
void PrepareZoneDatabaseForThisYear();
