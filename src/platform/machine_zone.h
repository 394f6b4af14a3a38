#pragma once
// The zone record of the machine the program runs on.

#include "platform/wintypes.h"

namespace win {
// The machine's zone record, as Windows' GetTimeZoneInformation gives it. Elsewhere:
// built from TZ, else /etc/localtime, else UTC, and named after the zone's standard
// and daylight abbreviations. Its return value is never consulted, so there is none.
void GetTimeZoneInformation(TIME_ZONE_INFORMATION *info);
} // namespace win
