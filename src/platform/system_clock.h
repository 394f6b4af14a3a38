#pragma once
// The machine's clocks.

#include "platform/wintypes.h"

#include <cstdint>

// The local wall clock to the millisecond, in the zone the process runs in
// (TZ, else /etc/localtime). wDayOfWeek 0 = Sunday.
void GetLocalTime(SYSTEMTIME *st);

// The system's UTC clock: milliseconds since 1 January 1970.
std::int64_t utcMillisecondsSinceEpoch();
