#pragma once
// The Windows-style time-zone database, filled from the zone-name table and the
// system's TZif files into the registry store, before the catalogue loads.

// Fills HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones
// with one readable, non-writable subkey per zone of the table whose TZif file
// reads, with records for `year`. Zones that cannot be read are left out.
void FillTimeZoneDatabase(int year);
