#pragma once
// The offsets a clock shows over a stretch of time, read off the records it follows
// (each exact over a span of instants, its rules firing inside it), so that what is
// searched over the stretch is what the panels and the listing show at each instant.

#include "base/wintypes.h"
#include "base/instant.h"
#include "tz/zone_history.h"
#include "zoneclock/record_span.h"

#include <functional>
#include <vector>

// recordAt(t) gives the record exact at t with its span, which must contain t.
// The first span starts at `from`; each holds until the next one's start, the last
// until `to`.
std::vector<OffsetSpan> RecordOffsetsBetween(const std::function<ZoneRecordSpan(Instant)> &recordAt, Instant from,
                                             Instant to);

struct TZoneSlot;
// A slot's offsets, from the records its clock follows (SlotRecordAt).
std::vector<OffsetSpan> SlotOffsetsBetween(TZoneSlot &slot, Instant from, Instant to);
