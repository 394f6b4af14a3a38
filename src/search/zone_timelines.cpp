// A tz zone's offsets and abbreviations read from its zone file, on every system:
// the tz database's own folder on a POSIX system, the copy beside the program on
// Windows.

#include "search/zone_timelines.h"

#include "tz/zone_table.h"
#include "tz/tzif.h"
#include "tz/zone_builder.h"
#include "tz/zone_files.h"
#include "tz/zone_history.h"

#include <algorithm>

namespace {

void addAbbreviation(std::vector<std::string> &abbreviations, const std::string &name)
{
    if (!name.empty() && std::find(abbreviations.begin(), abbreviations.end(), name) == abbreviations.end())
        abbreviations.push_back(name);
}

} // namespace

std::optional<TzZoneReading> readTzZoneFile(const std::string &zoneId, Instant from, Instant to)
{
    // The id becomes a path: only a plain zone name may.
    if (!isPlausibleZoneId(zoneId))
        return std::nullopt;
    const std::shared_ptr<const TzifZone> zone = zoneFiles().read(zoneInfoDir() + zoneId).zone;
    const auto timeline = zone ? ZoneTimeline::build(*zone, from, to) : std::nullopt;
    if (!timeline)
        return std::nullopt;
    TzZoneReading reading;
    const std::vector<OffsetSpan> &spans = timeline->spans();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        appendOffset(reading.offsets, std::max(spans[i].from, from), spans[i].offsetSeconds);
        addAbbreviation(reading.abbreviations, timeline->abbreviation(*zone, i));
    }
    // A span keeps the first name of a stretch whose offset does not change; the
    // rule that runs past the file's end, when it rules within the window, names
    // both of its halves.
    const auto &footer = timeline->footer();
    if (footer && (zone->transitionTimes.empty() || instantOfUnixSeconds(zone->transitionTimes.back()) < to)) {
        addAbbreviation(reading.abbreviations, footer->standardName);
        if (footer->hasDst)
            addAbbreviation(reading.abbreviations, footer->daylightName);
    }
    return reading;
}

std::optional<OffsetTimeline> tzZoneTimeline(const std::string &zoneId, Instant from, Instant to)
{
    auto reading = readTzZone(zoneId, from, to);
    if (!reading)
        return std::nullopt;
    return std::move(reading->offsets);
}
