#pragma once
// The Windows-style time-zone database, filled from the zone-name table and the
// system's TZif files into the registry store, before the catalogue loads.

// Fills reg::kLocalMachine\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones
// with one readable, non-writable subkey per zone of the table, with records for
// `year`. A zone whose TZif file cannot be read gets a fixed record of the offset
// its display name states.
void FillTimeZoneDatabase(int year);
