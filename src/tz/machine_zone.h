#pragma once
// The zone record of the machine the program runs on, built from what the machine
// names as its zone.

#include "platform/wintypes.h"

#include <cstdint>

// The machine's zone record as it stands at `unixSeconds`, the present moment by
// whoever holds the program's clock: that instant alone chooses the year's record,
// so that a clock set to another year sees that year's rules. Elsewhere than on
// Windows: built from TZ, else /etc/localtime, else UTC, and named after the zone's
// standard and daylight abbreviations. Windows keeps the record of its own present,
// and there the instant is not used.
win::TIME_ZONE_INFORMATION machineZoneAt(std::int64_t unixSeconds);

namespace win {
// The same at the present the system's UTC clock gives, as Windows'
// GetTimeZoneInformation has it. Its return value is never consulted, so there is
// none.
void GetTimeZoneInformation(TIME_ZONE_INFORMATION *info);
} // namespace win
