// A tz zone's offsets from the zone files beside the program, since Windows keeps
// none, else from ICU's copy of the tz database; an entry's from the records its
// clock follows, read from Windows' zone data.

#include "search/zone_timelines.h"

#include "locale/icu_zones.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"
#include "zoneclock/record_span.h"
#include "zoneclock/zone_slot.h"

#include <algorithm>

std::optional<TzZoneReading> readTzZone(const std::string &zoneId, Instant from, Instant to)
{
    // The zone files beside the program are the build machine's tzdata, newer than
    // ICU's copy; ICU answers for a zone they lack, without abbreviations (its own
    // names stand in).
    if (auto read = readTzZoneFile(zoneId, from, to))
        return read;
    auto offsets = icuZoneTimeline(zoneId, from, to);
    if (!offsets)
        return std::nullopt;
    return TzZoneReading{std::move(*offsets), {}};
}

std::optional<std::string> entryClockZoneId(const FinderEntry &)
{
    return std::nullopt;
}

std::optional<OffsetTimeline> icuZoneTimeline(const std::string &zoneId, Instant from, Instant to)
{
    const auto spans = icu_zones::offsetsBetween(zoneId, from, to);
    if (!spans)
        return std::nullopt;
    OffsetTimeline timeline;
    for (const auto &[start, offset] : *spans)
        appendOffset(timeline, std::max(start, from), offset);
    return timeline;
}

std::optional<OffsetTimeline> entryClockTimeline(const FinderEntry &entry, Instant from, Instant to)
{
    ZoneRecordSource *source = zoneRecordSource();
    if (source == nullptr || entry.keyName.empty())
        return std::nullopt;
    OffsetTimeline timeline;
    for (Instant at = from; at < to;) {
        const auto span = source->recordAround(entry.keyName, at);
        if (!span || span->validUntil <= at)
            return std::nullopt;
        const Instant stop = std::min(span->validUntil, to);
        // The record's own changes within its span, read as the clock reads them.
        std::vector<Instant> starts{at};
        const std::int64_t lastYear = DecodeDateTime(DateTimeOf(stop)).year;
        for (std::int64_t year = DecodeDateTime(DateTimeOf(at)).year; year <= lastYear; ++year)
            if (const auto changes = RuleChangesInYear(span->info, year))
                for (const Instant change : {changes->toDaylight, changes->toStandard})
                    if (change > at && change < stop)
                        starts.push_back(change);
        std::sort(starts.begin(), starts.end());
        starts.push_back(stop);
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            // Asked in the middle of each stretch, clear of any rounding at its edges.
            const Instant middle = starts[i] + (starts[i + 1] - starts[i]) / 2;
            const int biasMinutes = ZoneBiasAt(span->info, middle);
            // The record's bias is minutes west (UTC = local + bias); the timeline's seconds east.
            appendOffset(timeline, starts[i], -biasMinutes * 60);
        }
        at = stop;
    }
    return timeline;
}
