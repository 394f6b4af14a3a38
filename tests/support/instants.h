#pragma once
// Instants as the tests write them: whole seconds since 1970, as the C library and
// the zone files count, beside the engine's Instant and the clock's date values.

#include "base/instant.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"

#include <cstdint>

namespace test_support {

inline TDateTime dateTimeAt(std::int64_t unixSeconds) { return DateTimeOf(instantOfUnixSeconds(unixSeconds)); }

// A record's wall clock at `unixSeconds`, as the instant that reading would be in
// UTC, so that it compares with instantOfUnixSeconds(t + offset) to the millisecond.
inline Instant wallClockAt(const win::TIME_ZONE_INFORMATION &zone, std::int64_t unixSeconds)
{
    return InstantOf(ZoneLocalTime(zone, dateTimeAt(unixSeconds)));
}

} // namespace test_support
