#pragma once
// The machine's clocks.

#include "base/wintypes.h"

#include <cstdint>

namespace win {
// The local wall clock to the millisecond, in the zone the process runs in (on
// Windows the machine's; elsewhere TZ, else /etc/localtime, and UTC where that
// names a pipe, a device or a folder). wDayOfWeek 0 = Sunday.
void GetLocalTime(SYSTEMTIME *st);
} // namespace win

// The system's UTC clock: milliseconds since 1 January 1970.
std::int64_t utcMillisecondsSinceEpoch();
