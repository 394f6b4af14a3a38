// Both sides from the tz database's zone files, which the clocks themselves follow.

#include "finder/zone_timelines.h"

std::optional<TzZoneReading> readTzZone(const std::string &zoneId, std::int64_t fromSeconds, std::int64_t toSeconds)
{
    return readTzZoneFile(zoneId, fromSeconds, toSeconds);
}

std::optional<std::string> entryClockZoneId(const FinderEntry &entry)
{
    return entry.ianaId;
}

std::optional<OffsetTimeline> entryClockTimeline(const FinderEntry &entry, std::int64_t fromSeconds,
                                                 std::int64_t toSeconds)
{
    if (entry.ianaId.empty())
        return std::nullopt;
    return tzZoneTimeline(entry.ianaId, fromSeconds, toSeconds);
}
