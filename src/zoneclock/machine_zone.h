#pragma once
// The zone record of the machine the program runs on, exact over a span of instants
// as the panels' records are.

#include "base/wintypes.h"
#include "base/instant.h"

// The machine's zone record as it stands at `now`, the present moment by
// whoever holds the program's clock: exact from one change to the one after next
// around that instant, so that a clock set to another year sees that year's rules
// and New Year changes nothing. Elsewhere than on Windows: built from TZ, else
// /etc/localtime, else UTC, and named after the zone's standard and daylight
// abbreviations. Windows keeps the record of its own present, and there the instant
// is not used.
win::TIME_ZONE_INFORMATION machineZoneAt(Instant now);

namespace win {
// The same at the present the system's UTC clock gives, as Windows'
// GetTimeZoneInformation has it. Its return value is never consulted, so there is
// none.
void GetTimeZoneInformation(TIME_ZONE_INFORMATION *info);
} // namespace win
