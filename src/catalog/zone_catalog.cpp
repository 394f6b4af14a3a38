// The program's single zone catalogue and its lookups by index.
#include "catalog/zone_catalog.h"

#include "catalog/time_zones.h"
#include "catalog/system_zones.h"

#include <memory>

TQzRegistryTimeZones *ZoneCatalog = nullptr;

namespace {
std::unique_ptr<TQzRegistryTimeZones> g_catalog;
}

void CreateZoneCatalog()
{
    DestroyZoneCatalog();
    // A failed load leaves no catalogue: the constructor's partial work is undone.
    g_catalog = std::make_unique<TQzRegistryTimeZones>();
    ZoneCatalog = g_catalog.get();
    // The slots' records follow the clock by the catalogue zones' key names.
    setZoneRecordSource(&systemZoneRecords());
}

void DestroyZoneCatalog()
{
    ZoneCatalog = nullptr;
    g_catalog.reset();
    setZoneRecordSource(nullptr);
}

int GetZoneCount() { return ZoneCatalog ? ZoneCatalog->Count() : 0; }

bool GetZoneAt(int index, std::string &keyName, std::string &displayName,
               win::TIME_ZONE_INFORMATION &zoneInfo)
{
    if (!ZoneCatalog || index < 0 || index >= ZoneCatalog->Count())
        return false;
    const TQzRegistryTimeZone &zone = ZoneCatalog->Items(index);
    keyName = zone.KeyName();
    displayName = zone.DisplayName();
    zoneInfo = zone.ZoneInfo();
    return true;
}
