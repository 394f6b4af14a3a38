#pragma once
// The program's zone catalogue as the rest of the program sees it.

#include "base/wintypes.h"

#include <string>

class TQzRegistryTimeZones;

// The program's single catalogue; null outside CreateZoneCatalog..DestroyZoneCatalog.
extern TQzRegistryTimeZones *ZoneCatalog;

// Loads ZoneCatalog from the registry store (start-up, before any window exists).
// Errors of the registry accessor pass out of it, and then no catalogue exists.
void CreateZoneCatalog();
// Releases ZoneCatalog and every entry (program end).
void DestroyZoneCatalog();

int GetZoneCount();
// True and all three outputs set when 0 <= index < GetZoneCount(); otherwise false
// and the outputs untouched.
bool GetZoneAt(int index, std::string &keyName, std::string &displayName,
               win::TIME_ZONE_INFORMATION &zoneInfo);
