#pragma once
// A zone's offsets over a stretch of time, from its TZif transitions and, past the
// file's last one, its POSIX footer: the truth the clock's records are built from.
//
// Times are seconds since the Unix epoch and offsets seconds east of UTC, as the
// zone file holds them.

#include "platform/tzif.h"

#include <cstdint>
#include <optional>
#include <vector>

struct OffsetSpan {
    std::int64_t fromSeconds;   // this offset holds from here to the next span's start
    std::int32_t offsetSeconds; // east of UTC
    bool isDst;
};

// The offsets in force during [fromSeconds, toSeconds): the first span starts at
// fromSeconds, each further one where the offset changes. A change of name or
// daylight flag that keeps the offset is no change: the clock does not move.
// Empty when the zone's footer is malformed or its types are inconsistent.
std::optional<std::vector<OffsetSpan>> ZoneOffsetsBetween(const TzifZone &zone, std::int64_t fromSeconds,
                                                          std::int64_t toSeconds);
