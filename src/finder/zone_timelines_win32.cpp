// A tz zone's offsets from the zone files beside the program, since Windows keeps
// none, else from ICU's copy of the tz database; an entry's from the records its
// clock follows, read from Windows' zone data.

#include "finder/zone_timelines.h"

#include "finder/icu_zones.h"
#include "tz/civil.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"
#include "zoneclock/record_span.h"
#include "zoneclock/zone_slot.h"

#include <algorithm>

std::optional<TzZoneReading> readTzZone(const std::string &zoneId, std::int64_t fromSeconds, std::int64_t toSeconds)
{
    // The zone files beside the program are the build machine's tzdata, newer than
    // ICU's copy; ICU answers for a zone they lack, without abbreviations (its own
    // names stand in).
    if (auto read = readTzZoneFile(zoneId, fromSeconds, toSeconds))
        return read;
    auto offsets = icuZoneTimeline(zoneId, fromSeconds, toSeconds);
    if (!offsets)
        return std::nullopt;
    return TzZoneReading{std::move(*offsets), {}};
}

std::optional<std::string> entryClockZoneId(const FinderEntry &)
{
    return std::nullopt;
}

std::optional<OffsetTimeline> icuZoneTimeline(const std::string &zoneId, std::int64_t fromSeconds,
                                              std::int64_t toSeconds)
{
    const auto spans = icu_zones::offsetsBetween(zoneId, fromSeconds, toSeconds);
    if (!spans)
        return std::nullopt;
    OffsetTimeline timeline;
    for (const auto &[from, offset] : *spans)
        appendOffset(timeline, std::max(from, fromSeconds), offset);
    return timeline;
}

std::optional<OffsetTimeline> entryClockTimeline(const FinderEntry &entry, std::int64_t fromSeconds,
                                                 std::int64_t toSeconds)
{
    ZoneRecordSource *source = zoneRecordSource();
    if (source == nullptr || entry.keyName.empty())
        return std::nullopt;
    constexpr std::int64_t kDayMs = 86'400'000;
    OffsetTimeline timeline;
    const std::int64_t endMs = clockMsFromUnixSeconds(toSeconds);
    for (std::int64_t ms = clockMsFromUnixSeconds(fromSeconds); ms < endMs;) {
        const auto span = source->recordAround(entry.keyName, ms);
        if (!span || span->validUntilMs <= ms)
            return std::nullopt;
        const std::int64_t stop = std::min(span->validUntilMs, endMs);
        // The record's own changes within its span, read as the clock reads them.
        std::vector<std::int64_t> starts{ms};
        const std::int64_t lastYear = civil::yearOfDay(civil::floorDiv(stop, kDayMs));
        for (std::int64_t year = civil::yearOfDay(civil::floorDiv(ms, kDayMs)); year <= lastYear; ++year)
            if (const auto changes = RuleChangesInYear(span->info, year))
                for (const std::int64_t change : {changes->toDaylightMs, changes->toStandardMs})
                    if (change > ms && change < stop)
                        starts.push_back(change);
        std::sort(starts.begin(), starts.end());
        starts.push_back(stop);
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            // Asked in the middle of each stretch, clear of any rounding at its edges.
            const std::int64_t middle = starts[i] + (starts[i + 1] - starts[i]) / 2;
            const int biasMinutes = ZoneBiasAt(span->info, FromMilliseconds(middle));
            // The record's bias is minutes west (UTC = local + bias); the timeline's seconds east.
            appendOffset(timeline, unixSecondsFromClockMs(starts[i]), -biasMinutes * 60);
        }
        ms = stop;
    }
    return timeline;
}
