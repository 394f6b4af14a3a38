// A zone's timeline between two instants, from its TZif data and footer rule.

#include "tz/zone_history.h"

#include "base/civil.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
// How far from its own year a footer's change can fall: a day of the year's end
// (day 365 of a common year), a rule time of up to 167 hours and an offset.
constexpr std::int64_t kRuleReachSeconds = 10 * kSecondsPerDay;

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
    std::stable_sort(events.begin(), events.end(),
                     [](const FooterEvent &a, const FooterEvent &b) { return a.at < b.at; });
    return events;
}

} // namespace

void ZoneTimeline::append(const OffsetSpan &s)
{
    // Several changes at one instant: only the last one is ever in force.
    while (!m_spans.empty() && m_spans.back().from == s.from)
        m_spans.pop_back();
    if (!m_spans.empty() && m_spans.back().offsetSeconds == s.offsetSeconds)
        return;
    m_spans.push_back(s);
}

void ZoneTimeline::footerSpanAt(Instant from, bool daylight, bool appendIt)
{
    const OffsetSpan s = daylight ? OffsetSpan{from, m_footer->daylightOffsetSeconds, true, kFooterDaylight}
                                  : OffsetSpan{from, m_footer->standardOffsetSeconds, false, kFooterStandard};
    if (appendIt)
        append(s);
    else
        m_spans.assign(1, s);
}

const std::string &ZoneTimeline::abbreviation(const TzifZone &zone, std::size_t i) const
{
    const int name = m_spans[i].name;
    if (name == kFooterStandard)
        return m_footer->standardName;
    if (name == kFooterDaylight)
        return m_footer->daylightName;
    return zone.types[static_cast<std::size_t>(name)].abbreviation;
}

std::optional<ZoneTimeline> ZoneTimeline::build(const TzifZone &zone, Instant from, Instant to)
{
    // Built in place and returned by that one name: nothing is moved on the way out.
    std::optional<ZoneTimeline> timeline(std::in_place);
    if (!timeline->fill(zone, from, to))
        timeline.reset();
    return timeline;
}

bool ZoneTimeline::fill(const TzifZone &zone, Instant from, Instant to)
{
    if (zone.types.empty() || zone.transitionTypes.size() != zone.transitionTimes.size())
        return false;
    for (const std::uint8_t type : zone.transitionTypes)
        if (type >= zone.types.size())
            return false;
    if (!zone.footer.empty()) {
        m_footer = ParsePosixTz(zone.footer);
        if (!m_footer)
            return false;
    }
    const std::optional<PosixTz> &footer = m_footer;
    // The file counts whole seconds: a change at or before `from` is one at or before
    // its second, one before `to` is one before the second `to` reaches into.
    const std::int64_t fromSeconds = unixSecondsOf(from);
    const std::int64_t toSeconds = unixSecondsOf(std::chrono::ceil<std::chrono::seconds>(to));

    const auto &times = zone.transitionTimes;
    const bool hasTransitions = !times.empty();
    const std::int64_t lastTransition = hasTransitions ? times.back() : std::numeric_limits<std::int64_t>::min();
    auto typeSpan = [&](std::size_t typeIndex, Instant start) {
        const TzifType &t = zone.types[typeIndex];
        append(OffsetSpan{start, t.utcOffsetSeconds, t.isDst, static_cast<std::int16_t>(typeIndex)});
    };

    // In force at `from`: the last transition at or before it, else the first type.
    const auto next = std::upper_bound(times.begin(), times.end(), fromSeconds);
    const auto k = static_cast<std::size_t>(next - times.begin());
    if (k == 0 && !(footer && !hasTransitions))
        typeSpan(0, from);
    else if (k > 0)
        typeSpan(zone.transitionTypes[k - 1], from);
    for (std::size_t i = k; i < times.size() && times[i] < toSeconds; ++i)
        typeSpan(zone.transitionTypes[i], instantOfUnixSeconds(times[i]));

    if (!footer)
        return true;
    if (!hasTransitions && !footer->hasDst) {
        footerSpanAt(from, false, false);
        return true;
    }
    // Past the last transition the footer rules: the years whose changes can fall
    // in the window, and one more where none of them is early enough to say what
    // holds at `from`.
    const std::int64_t footerFrom = std::max(fromSeconds, lastTransition);
    if (footerFrom >= toSeconds)
        return true;
    const std::int64_t firstYear = yearOf(footerFrom - kRuleReachSeconds);
    const std::int64_t lastYear = yearOf(toSeconds + kRuleReachSeconds);
    std::vector<FooterEvent> events = footerEvents(*footer, firstYear, lastYear);
    if (fromSeconds > lastTransition && !events.empty() && events.front().at > fromSeconds)
        events = footerEvents(*footer, firstYear - 1, lastYear);
    for (const FooterEvent &e : events) {
        if (e.at <= lastTransition || e.at >= toSeconds)
            continue;
        if (e.at <= fromSeconds) {
            // Before the window: it only says what holds at its start.
            if (m_spans.empty() || m_spans.back().from == from)
                footerSpanAt(from, e.toDaylight, false);
            continue;
        }
        footerSpanAt(instantOfUnixSeconds(e.at), e.toDaylight, true);
    }
    if (m_spans.empty()) // a footer without daylight time and no transition in reach
        footerSpanAt(from, false, false);
    return true;
}

std::optional<std::vector<OffsetSpan>> ZoneOffsetsBetween(const TzifZone &zone, Instant from, Instant to)
{
    std::optional<ZoneTimeline> timeline = ZoneTimeline::build(zone, from, to);
    if (!timeline)
        return std::nullopt;
    return std::move(*timeline).takeSpans();
}
