#pragma once
// A clock slot's zone, and the records that follow the clock: a slot bound to a
// catalogue zone reads a record exact over a span of instants, rebuilt by the
// zone's key name before the clock shows anything outside that span (New Year, a
// jump of the system clock, an update of the zone database on disk).

#include "base/wintypes.h"
#include "zoneclock/datetime.h"
#include "zoneclock/record_span.h"

#include <cstdint>
#include <optional>
#include <string>

// Where records by key name come from; the catalogue installs the system's.
class ZoneRecordSource {
public:
    virtual ~ZoneRecordSource() = default;
    // The record of zone `keyName` exact at utc, with its span; empty for a name the
    // source does not know.
    virtual std::optional<ZoneRecordSpan> recordAround(const std::string &keyName, Instant utc) = 0;
    // A number that changes whenever the zone database on disk has changed. Called
    // at every tick: a source looks at the disk only every few seconds.
    virtual std::uint64_t generation() = 0;
};

// The source in use, or null when none is installed (records then stand as bound).
ZoneRecordSource *zoneRecordSource();
// Installs a source (not owned); nullptr removes it.
void setZoneRecordSource(ZoneRecordSource *source);

// The record a slot's clock reads, with what it was built from and for.
struct FollowedRecord {
    bool built = false;
    std::string keyName;
    win::TIME_ZONE_INFORMATION boundRecord{}; // the slot's ZoneInfo it was built beside
    ZoneRecordSpan span;
    std::uint64_t generation = 0;
};

// One clock slot's zone; an empty name and an all-zero record until a zone is bound,
// which the clock reads as UTC.
struct TZoneSlot {
    std::string DisplayName;
    win::TIME_ZONE_INFORMATION ZoneInfo{}; // the catalogue's record, as bound
    std::string KeyName;              // the catalogue zone; empty: ZoneInfo is read as it stands
    FollowedRecord Followed;
};

// The record exact at utc for the slot's zone: ZoneInfo itself when the slot has no
// key name or the source does not know it, else the followed record, rebuilt first
// when utc lies outside its span, the database changed or the slot was rebound.
const win::TIME_ZONE_INFORMATION &SlotRecordAt(TZoneSlot &slot, Instant utc);
// The slot zone's local time at utc, as ZoneLocalTime gives it for that record.
TDateTime ZoneLocalTime(TZoneSlot &slot, TDateTime utc);
