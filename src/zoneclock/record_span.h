#pragma once
// Zone records that are exact over a span of instants. A yearly record cannot state
// every year (a change of standard offset, three changes in a year, a rule that
// moves); the clocks instead hold a record built for the instant at hand, exact from
// one change to the one after next, and build the next one when the clock leaves it.

#include "base/wintypes.h"
#include "base/instant.h"
#include "tz/zone_history.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ZoneRecordSpan {
    win::TIME_ZONE_INFORMATION info{}; // names left empty
    // The record is exact in [validFrom, validUntil).
    Instant validFrom{};
    Instant validUntil{};
    // The offset in force, seconds east, when it is no whole number of minutes (local
    // mean time before about 1911): the record holds it cut to the minute below.
    std::optional<std::int32_t> unevenOffsetSeconds;
    bool contains(Instant utc) const { return validFrom <= utc && utc < validUntil; }
};

// The record exact at utc over the longest span around it, from the zone's offsets
// between offsets.front().from and until (ZoneOffsetsBetween). Where a daylight
// period and its neighbour can be stated by one pair of rules, the record has them;
// otherwise it is the offset in force, without rules. offsets must not be empty and
// utc must lie within the stretch they cover.
ZoneRecordSpan RecordAround(const std::vector<OffsetSpan> &offsets, Instant until, Instant utc);

// A record of one offset (minutes east of UTC), exact at every instant.
ZoneRecordSpan FixedOffsetRecord(int offsetMinutesEast);
