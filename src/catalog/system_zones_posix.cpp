// Where the system has no registry: the store filled from the tz database, and the
// records built from its zone files.
#include "catalog/system_zones.h"

#include "catalog/tz_database_fill.h"
#include "catalog/zone_records.h"

SystemZoneRecords &systemZoneRecords()
{
    static TzDatabaseRecords records;
    return records;
}

void PrepareZoneDatabase(int year) { FillTimeZoneDatabase(year); }
