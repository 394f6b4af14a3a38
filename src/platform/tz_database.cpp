// The zone-name table, generated into resources/zone_names.inc.
#include "platform/tz_database.h"

// Holds the zone name table and an index over it, each built once on first use, and reads the
// offset out of a display name. The index points into the table, which stays unchanged once built.
const std::vector<ZoneNameEntry> &zoneNameTable()
{
    static const std::vector<ZoneNameEntry> table = {
#include "resources/zone_names.inc"
    };
    return table;
}
