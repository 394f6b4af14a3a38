#pragma once
// The two sides the finder compares before it offers a place under an entry: the
// offsets a tz zone keeps over a window of time, and the offsets an entry's clock
// shows over the same window. Where the entries' clocks follow the tz database
// (POSIX) both come from its zone files; on Windows the clocks follow Windows' own
// zone data, and the tz zone's offsets come from the zone files that travel with
// the program, or from ICU's copy of the database where a file is missing.

#include "search/zone_finder.h"
#include "base/instant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// (from, offset east of UTC in seconds), one pair where the offset changes; the
// first pair starts at the window's start.
using OffsetTimeline = std::vector<std::pair<Instant, std::int32_t>>;

// What one reading of a tz zone gives over a window: its offsets, and the
// abbreviations its clock shows meanwhile ("CET", "CEST"), where zone files hold
// them (none on Windows: ICU's names stand in there).
struct TzZoneReading {
    OffsetTimeline offsets;
    std::vector<std::string> abbreviations;
};

// The zone over [from, to) from its zone file in zoneInfoDir(); empty
// when there is no readable file under this id.
std::optional<TzZoneReading> readTzZoneFile(const std::string &zoneId, Instant from, Instant to);
// The zone over [from, to); empty when the zone cannot be read under this id.
std::optional<TzZoneReading> readTzZone(const std::string &zoneId, Instant from, Instant to);
// The zone's offsets from ICU's copy of the tz database, which is older than any
// zone file; what Windows falls back on for a zone without a file.
std::optional<OffsetTimeline> icuZoneTimeline(const std::string &zoneId, Instant from, Instant to);
// Its offsets alone.
std::optional<OffsetTimeline> tzZoneTimeline(const std::string &zoneId, Instant from, Instant to);

// The tz zone an entry's clock follows when it follows one as the zone files have it
// (POSIX), so that its reading is shared with the places on that zone; empty where
// the clock follows data of its own (Windows).
std::optional<std::string> entryClockZoneId(const FinderEntry &entry);

// What the entry's clock shows over the same window; empty when it shows no zone's
// time (its zone data missing or damaged: a stated offset agrees with nothing).
std::optional<OffsetTimeline> entryClockTimeline(const FinderEntry &entry, Instant from, Instant to);

// Appends a span, merging it into the last one when the offset does not change.
void appendOffset(OffsetTimeline &timeline, Instant from, std::int32_t offsetSeconds);
