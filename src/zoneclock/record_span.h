#pragma once
// Zone records that are exact over a span of instants. A yearly record cannot state
// every year (a change of standard offset, three changes in a year, a rule that
// moves); the clocks instead hold a record built for the instant at hand, exact from
// one change to the one after next, and build the next one when the clock leaves it.

#include "platform/wintypes.h"
#include "tz/zone_history.h"

#include <cstdint>
#include <vector>

struct ZoneRecordSpan {
    win::TIME_ZONE_INFORMATION info{}; // names left empty
    // UTC milliseconds since 30 December 1899; the record is exact in [from, until).
    std::int64_t validFromMs = 0;
    std::int64_t validUntilMs = 0;
    bool contains(std::int64_t utcMs) const { return validFromMs <= utcMs && utcMs < validUntilMs; }
};

// Milliseconds since 30 December 1899 for seconds since the Unix epoch, and back.
std::int64_t clockMsFromUnixSeconds(std::int64_t unixSeconds);
std::int64_t unixSecondsFromClockMs(std::int64_t clockMs);

// The record exact at utcMs over the longest span around it, from the zone's offsets
// between offsets.front().fromSeconds and untilSeconds (ZoneOffsetsBetween). Where
// a daylight period and its neighbour can be stated by one pair of rules, the record
// has them; otherwise it is the offset in force, without rules. offsets must not be
// empty and utcMs must lie within the stretch they cover.
ZoneRecordSpan RecordAround(const std::vector<OffsetSpan> &offsets, std::int64_t untilSeconds,
                            std::int64_t utcMs);

// A record of one offset (minutes east of UTC), exact at every instant.
ZoneRecordSpan FixedOffsetRecord(int offsetMinutesEast);
