#pragma once
// The two sides the finder compares before it offers a place under an entry: the
// offsets a tz zone keeps over a window of time, and the offsets an entry's clock
// shows over the same window. Where the entries' clocks follow the tz database
// (POSIX) both come from its zone files; on Windows the clocks follow Windows' own
// zone data, and the tz zone's offsets come from ICU, which carries the database.

#include "finder/zone_finder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// (from, offset east of UTC in seconds), one pair where the offset changes; the
// first pair starts at the window's start.
using OffsetTimeline = std::vector<std::pair<std::int64_t, std::int32_t>>;

// The zone's offsets over [fromSeconds, toSeconds); empty when the zone cannot be
// read under this id.
std::optional<OffsetTimeline> tzZoneTimeline(const std::string &zoneId, std::int64_t fromSeconds,
                                             std::int64_t toSeconds);

// What the entry's clock shows over the same window; empty when it shows no zone's
// time (its zone data missing or damaged: a stated offset agrees with nothing).
std::optional<OffsetTimeline> entryClockTimeline(const FinderEntry &entry, std::int64_t fromSeconds,
                                                 std::int64_t toSeconds);

// Appends a span, merging it into the last one when the offset does not change.
void appendOffset(OffsetTimeline &timeline, std::int64_t fromSeconds, std::int32_t offsetSeconds);
