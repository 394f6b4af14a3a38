// Both sides from the tz database's zone files, which the clocks themselves follow.

#include "search/zone_timelines.h"

std::optional<TzZoneReading> readTzZone(const std::string &zoneId, Instant from, Instant to)
{
    return readTzZoneFile(zoneId, from, to);
}

std::optional<std::string> entryClockZoneId(const FinderEntry &entry)
{
    return entry.ianaId;
}

std::optional<OffsetTimeline> entryClockTimeline(const FinderEntry &entry, Instant from, Instant to)
{
    if (entry.ianaId.empty())
        return std::nullopt;
    return tzZoneTimeline(entry.ianaId, from, to);
}
