// The offsets of a zone between two instants, from its TZif data and footer rule.

#include "platform/zone_history.h"

#include "platform/civil.h"
#include "platform/posix_tz.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

std::int64_t yearOf(std::int64_t unixSeconds)
{
    return civil::dateFromUnixDays(civil::floorDiv(unixSeconds, kSecondsPerDay)).year;
}

void append(std::vector<OffsetSpan> &spans, const OffsetSpan &s)
{
    // Several changes at one instant: only the last one is ever in force.
    while (!spans.empty() && spans.back().fromSeconds == s.fromSeconds)
        spans.pop_back();
    if (!spans.empty() && spans.back().offsetSeconds == s.offsetSeconds)
        return;
    spans.push_back(s);
}

struct FooterEvent {
    std::int64_t at;
    bool toDaylight;
};

// The footer's changes of the years firstYear..lastYear, in time order.
std::vector<FooterEvent> footerEvents(const PosixTz &footer, std::int64_t firstYear, std::int64_t lastYear)
{
    std::vector<FooterEvent> events;
    if (!footer.hasDst || firstYear > lastYear)
        return events;
    events.reserve(static_cast<std::size_t>(lastYear - firstYear + 1) * 2);
    for (std::int64_t y = firstYear; y <= lastYear; ++y) {
        const PosixYearChanges c = PosixChangesInYear(footer, y);
        events.push_back({c.daylightStartUtc, true});
        events.push_back({c.daylightEndUtc, false});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const FooterEvent &a, const FooterEvent &b) { return a.at < b.at; });
    return events;
}

OffsetSpan footerSpan(const PosixTz &footer, std::int64_t from, bool daylight)
{
    return daylight ? OffsetSpan{from, footer.daylightOffsetSeconds, true}
                    : OffsetSpan{from, footer.standardOffsetSeconds, false};
}

} // namespace

std::optional<std::vector<OffsetSpan>> ZoneOffsetsBetween(const TzifZone &zone, std::int64_t fromSeconds,
                                                          std::int64_t toSeconds)
{
    if (zone.types.empty() || zone.transitionTypes.size() != zone.transitionTimes.size())
        return std::nullopt;
    for (const std::uint8_t type : zone.transitionTypes)
        if (type >= zone.types.size())
            return std::nullopt;
    std::optional<PosixTz> footer;
    if (!zone.footer.empty()) {
        footer = ParsePosixTz(zone.footer);
        if (!footer)
            return std::nullopt;
    }

    const auto &times = zone.transitionTimes;
    const bool hasTransitions = !times.empty();
    const std::int64_t lastTransition = hasTransitions ? times.back() : std::numeric_limits<std::int64_t>::min();
    auto typeSpan = [&](std::size_t typeIndex, std::int64_t from) {
        const TzifType &t = zone.types[typeIndex];
        return OffsetSpan{from, t.utcOffsetSeconds, t.isDst};
    };

    std::vector<OffsetSpan> spans;
    // In force at fromSeconds: the last transition at or before it, else the first type.
    const auto next = std::upper_bound(times.begin(), times.end(), fromSeconds);
    const auto k = static_cast<std::size_t>(next - times.begin());
    if (k == 0 && !(footer && !hasTransitions))
        spans.push_back(typeSpan(0, fromSeconds));
    else if (k > 0)
        spans.push_back(typeSpan(zone.transitionTypes[k - 1], fromSeconds));
    for (std::size_t i = k; i < times.size() && times[i] < toSeconds; ++i)
        append(spans, typeSpan(zone.transitionTypes[i], times[i]));

    if (!footer)
        return spans;
    if (!hasTransitions && !footer->hasDst) {
        spans.push_back(footerSpan(*footer, fromSeconds, false));
        return spans;
    }
    // Past the last transition the footer rules. Its changes begin a year before
    // fromSeconds, so that the state at fromSeconds is one of them.
    const std::int64_t footerFrom = std::max(fromSeconds, lastTransition);
    if (footerFrom >= toSeconds)
        return spans;
    for (const FooterEvent &e : footerEvents(*footer, yearOf(footerFrom) - 1, yearOf(toSeconds) + 1)) {
        if (e.at <= lastTransition || e.at >= toSeconds)
            continue;
        if (e.at <= fromSeconds) {
            // Before the window: it only says what holds at its start.
            if (spans.empty() || spans.back().fromSeconds == fromSeconds) {
                spans.clear();
                spans.push_back(footerSpan(*footer, fromSeconds, e.toDaylight));
            }
            continue;
        }
        append(spans, footerSpan(*footer, e.at, e.toDaylight));
    }
    if (spans.empty()) // a footer without daylight time and no transition in reach
        spans.push_back(footerSpan(*footer, fromSeconds, false));
    return spans;
}
