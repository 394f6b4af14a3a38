// A zone's timeline between two instants, from its TZif data and footer rule.

#include "platform/zone_history.h"

#include "platform/civil.h"

#include <algorithm>
#include <limits>

namespace {

// Builds the list of UTC offsets in force over a window of time. The zone's recorded transitions
// come first; after the last of them the footer rule supplies yearly changes. Both go through
// append, which needs them in time order and keeps m_spans and m_names in step. The window's end
// is exclusive, and the first span is moved up to the window's start.
constexpr std::int64_t kSecondsPerDay = 86'400;

// The UTC year. Flooring matters before 1970: second -1 belongs to day -1, in 1969, where plain
// division would give day 0.
std::int64_t yearOf(std::int64_t unixSeconds)
{
    return civil::dateFromUnixDays(civil::floorDiv(unixSeconds, kSecondsPerDay)).year;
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
    // A year's daylight time may end before it starts, as in the southern hemisphere, so the pairs
    // need sorting. Stability settles ties: with daylight time all year, one year's end equals the
    // next year's start, and the start stays last and wins.
    std::stable_sort(events.begin(), events.end(),
                     [](const FooterEvent &a, const FooterEvent &b) { return a.at < b.at; });
    return events;
}

} // namespace

// A span that repeats the previous offset is dropped even if its daylight flag or name differs.
// With offset 0 from 0 and 3600 from 100, appending 0 at 100 removes the second span and adds
// nothing.
void ZoneTimeline::append(const OffsetSpan &s, int name)
{
    // Several changes at one instant: only the last one is ever in force.
    while (!m_spans.empty() && m_spans.back().fromSeconds == s.fromSeconds) {
        m_spans.pop_back();
        m_names.pop_back();
    }
    if (!m_spans.empty() && m_spans.back().offsetSeconds == s.offsetSeconds)
        return;
    m_spans.push_back(s);
    m_names.push_back(name);
}

// Without appendIt the span replaces the whole timeline, which is how the state at the window's
// start is set. The footer must be present.
void ZoneTimeline::footerSpanAt(std::int64_t from, bool daylight, bool appendIt)
{
    const OffsetSpan s = daylight ? OffsetSpan{from, m_footer->daylightOffsetSeconds, true}
                                  : OffsetSpan{from, m_footer->standardOffsetSeconds, false};
    const int name = daylight ? kFooterDaylight : kFooterStandard;
    if (appendIt) {
        append(s, name);
    } else {
        m_spans.assign(1, s);
        m_names.assign(1, name);
    }
}

// The zone must be the one given to build, since names other than the two footer markers are
// indexes into its types.
const std::string &ZoneTimeline::abbreviation(const TzifZone &zone, std::size_t i) const
{
    const int name = m_names[i];
    if (name == kFooterStandard)
        return m_footer->standardName;
    if (name == kFooterDaylight)
        return m_footer->daylightName;
    return zone.types[static_cast<std::size_t>(name)].abbreviation;
}

std::optional<ZoneTimeline> ZoneTimeline::build(const TzifZone &zone, std::int64_t fromSeconds,
                                                std::int64_t toSeconds)
{
    if (zone.types.empty() || zone.transitionTypes.size() != zone.transitionTimes.size())
        return std::nullopt;
    // The lookups below index types unchecked and rely on this.
    for (const std::uint8_t type : zone.transitionTypes)
        if (type >= zone.types.size())
            return std::nullopt;
    ZoneTimeline timeline;
    if (!zone.footer.empty()) {
        timeline.m_footer = ParsePosixTz(zone.footer);
        if (!timeline.m_footer)
            return std::nullopt;
    }
    const std::optional<PosixTz> &footer = timeline.m_footer;

    const auto &times = zone.transitionTimes;
    const bool hasTransitions = !times.empty();
    const std::int64_t lastTransition = hasTransitions ? times.back() : std::numeric_limits<std::int64_t>::min();
    auto typeSpan = [&](std::size_t typeIndex, std::int64_t from) {
        const TzifType &t = zone.types[typeIndex];
        timeline.append(OffsetSpan{from, t.utcOffsetSeconds, t.isDst}, static_cast<int>(typeIndex));
    };

    // In force at fromSeconds: the last transition at or before it, else the first type.
    const auto next = std::upper_bound(times.begin(), times.end(), fromSeconds);
    // Counts the transitions at or before fromSeconds: with times 100 and 200, a start of 200
    // gives 2 and a start of 50 gives 0.
    const auto k = static_cast<std::size_t>(next - times.begin());
    // With a footer and no transitions the timeline stays empty here, so that the footer decides
    // the first span.
    if (k == 0 && !(footer && !hasTransitions))
        typeSpan(0, fromSeconds);
    else if (k > 0)
        typeSpan(zone.transitionTypes[k - 1], fromSeconds);
    for (std::size_t i = k; i < times.size() && times[i] < toSeconds; ++i)
        typeSpan(zone.transitionTypes[i], times[i]);

    if (!footer)
        return timeline;
    if (!hasTransitions && !footer->hasDst) {
        timeline.footerSpanAt(fromSeconds, false, false);
        return timeline;
    }
    // Past the last transition the footer rules. Its changes begin a year before
    // fromSeconds, so that the state at fromSeconds is one of them.
    const std::int64_t footerFrom = std::max(fromSeconds, lastTransition);
    if (footerFrom >= toSeconds)
        return timeline;
    // The extra year at the end is needed because rules are in local time: a change early on 1
    // January east of Greenwich falls in the previous UTC year.
    for (const FooterEvent &e : footerEvents(*footer, yearOf(footerFrom) - 1, yearOf(toSeconds) + 1)) {
        if (e.at <= lastTransition || e.at >= toSeconds)
            continue;
        // Each earlier change overwrites the one before, so the latest wins. For a start in July,
        // a northern zone's last such change is that spring's, giving daylight time.
        if (e.at <= fromSeconds) {
            // Before the window: it only says what holds at its start.
            if (timeline.m_spans.empty() || timeline.m_spans.back().fromSeconds == fromSeconds)
                timeline.footerSpanAt(fromSeconds, e.toDaylight, false);
            continue;
        }
        timeline.footerSpanAt(e.at, e.toDaylight, true);
    }
    if (timeline.m_spans.empty()) // a footer without daylight time and no transition in reach
        timeline.footerSpanAt(fromSeconds, false, false);
    return timeline;
}

// Null when build refuses the zone. Each span holds until the next one begins, the last until
// toSeconds.
std::optional<std::vector<OffsetSpan>> ZoneOffsetsBetween(const TzifZone &zone, std::int64_t fromSeconds,
                                                          std::int64_t toSeconds)
{
    std::optional<ZoneTimeline> timeline = ZoneTimeline::build(zone, fromSeconds, toSeconds);
    if (!timeline)
        return std::nullopt;
    return std::move(*timeline).takeSpans();
}
