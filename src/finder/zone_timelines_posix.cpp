// Both sides from the tz database's zone files, which the clocks themselves follow.

#include "finder/zone_timelines.h"

#include "finder/zone_table.h"
#include "platform/tzif.h"
#include "platform/zone_builder.h"
#include "platform/zone_history.h"

#include <algorithm>

std::optional<OffsetTimeline> tzZoneTimeline(const std::string &zoneId, std::int64_t fromSeconds,
                                             std::int64_t toSeconds)
{
    // The id becomes a path: only a plain zone name may.
    if (!isPlausibleZoneId(zoneId))
        return std::nullopt;
    const auto bytes = readZoneFile(zoneInfoDir() + zoneId);
    const auto zone = bytes ? ParseTzif(*bytes) : std::nullopt;
    const auto spans = zone ? ZoneOffsetsBetween(*zone, fromSeconds, toSeconds) : std::nullopt;
    if (!spans)
        return std::nullopt;
    OffsetTimeline timeline;
    for (const OffsetSpan &span : *spans)
        appendOffset(timeline, std::max(span.fromSeconds, fromSeconds), span.offsetSeconds);
    return timeline;
}

std::optional<OffsetTimeline> entryClockTimeline(const FinderEntry &entry, std::int64_t fromSeconds,
                                                 std::int64_t toSeconds)
{
    if (entry.ianaId.empty())
        return std::nullopt;
    return tzZoneTimeline(entry.ianaId, fromSeconds, toSeconds);
}
