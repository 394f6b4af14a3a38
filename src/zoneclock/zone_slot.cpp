// Slots whose records follow the clock.

#include "zoneclock/zone_slot.h"

#include "zoneclock/clock.h"
#include "zoneclock/zone_record.h"

#include <cstring>

namespace {

// Gives a slot the record its clock reads: the bound one while there is no key name or no source,
// otherwise a copy kept in the slot and reused until the instant, key name, bound record or
// generation stops matching. The function-local static behind this accessor is the one pointer
// that getter, setter and lookup share. The returned reference points into the slot, so a later
// call can overwrite what it shows.
ZoneRecordSource *&installedSource()
{
    static ZoneRecordSource *source = nullptr;
    return source;
}

} // namespace

ZoneRecordSource *zoneRecordSource() { return installedSource(); }

void setZoneRecordSource(ZoneRecordSource *source) { installedSource() = source; }

const win::TIME_ZONE_INFORMATION &SlotRecordAt(TZoneSlot &slot, Instant utc)
{
    ZoneRecordSource *source = zoneRecordSource();
    if (slot.KeyName.empty() || source == nullptr)
        return slot.ZoneInfo;
    FollowedRecord &f = slot.Followed;
    // Read before the record is built, so a change that lands during recordAround still mismatches
    // at the next call.
    const std::uint64_t generation = source->generation();
    if (f.built && f.generation == generation && f.span.contains(utc) && f.keyName == slot.KeyName &&
        SameZoneInfo(f.boundRecord, slot.ZoneInfo))
        return f.span.info;

    f.built = true;
    f.keyName = slot.KeyName;
    f.boundRecord = slot.ZoneInfo;
    f.generation = generation;
    if (auto span = source->recordAround(slot.KeyName, utc)) {
        f.span = *span;
        // The names stay the catalogue's: only the clock's arithmetic changes.
        std::memcpy(f.span.info.StandardName, slot.ZoneInfo.StandardName, sizeof f.span.info.StandardName);
        std::memcpy(f.span.info.DaylightName, slot.ZoneInfo.DaylightName, sizeof f.span.info.DaylightName);
    } else {
        // A zone the source does not know keeps its record until the database changes.
        f.span = FixedOffsetRecord(0);
        f.span.info = slot.ZoneInfo;
    }
    return f.span.info;
}

TDateTime ZoneLocalTime(TZoneSlot &slot, TDateTime utc)
{
    return ZoneLocalTime(SlotRecordAt(slot, InstantOf(utc)), utc);
}
