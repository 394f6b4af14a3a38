// Agreement of zones' offset timelines over the finder's window.

#include "finder/zone_agreement.h"

#include "finder/icu_zones.h"
#include "finder/zone_timelines.h"

#include <algorithm>

// Gives each distinct offset timeline a number, so that comparing clocks over the window comes
// down to comparing two ints. The constructor numbers what the entries show; entryFor later
// numbers a zone's timeline against the same list and looks for an entry holding that number.
// Numbers are positions in m_timelines, which is only appended to, so those already cached stay
// valid.
void appendOffset(OffsetTimeline &timeline, std::int64_t fromSeconds, std::int32_t offsetSeconds)
{
    // Repeated offsets are dropped so that equal clocks give equal lists: 3600 at t0, 3600 at t1,
    // 7200 at t2 becomes (t0, 3600), (t2, 7200).
    if (timeline.empty() || timeline.back().second != offsetSeconds)
        timeline.emplace_back(fromSeconds, offsetSeconds);
}

ZoneAgreement::ZoneAgreement(const std::vector<FinderEntry> &entries, std::int64_t fromSeconds,
                             std::int64_t toSeconds)
    : m_from(fromSeconds), m_to(toSeconds)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FinderEntry &entry = entries[i];
        // Pushed even when it is -1, since positions here must match catalogue indexes.
        m_entryTimeline.push_back(numbered(entryClockTimeline(entry, m_from, m_to)));
        const std::string key = entry.keyName.empty() ? icu_zones::windowsKey(entry.ianaId) : entry.keyName;
        // emplace leaves a key already present alone, so the earliest entry keeps it.
        if (!key.empty())
            m_entryByKey.emplace(key, static_cast<int>(i));
    }
}

int ZoneAgreement::numbered(std::optional<OffsetTimeline> timeline)
{
    if (!timeline)
        return -1;
    const auto same = std::find(m_timelines.begin(), m_timelines.end(), *timeline);
    if (same != m_timelines.end())
        return static_cast<int>(same - m_timelines.begin());
    m_timelines.push_back(std::move(*timeline));
    return static_cast<int>(m_timelines.size()) - 1;
}

int ZoneAgreement::timelineOfId(const std::string &zoneId)
{
    if (const auto it = m_idTimeline.find(zoneId); it != m_idTimeline.end())
        return it->second;
    const int number = numbered(tzZoneTimeline(zoneId, m_from, m_to));
    // A failed read is remembered as -1 too, and is not tried again.
    m_idTimeline.emplace(zoneId, number);
    return number;
}

int ZoneAgreement::timelineOfZone(const std::string &zoneId)
{
    int number = timelineOfId(zoneId);
    if (number >= 0)
        return number;
    // Machines without the old names (Asia/Calcutta) or without the new ones
    // (Europe/Kyiv): the same zone under another of its ids.
    const std::string canonical = icu_zones::canonicalId(zoneId);
    if (!canonical.empty() && canonical != zoneId && (number = timelineOfId(canonical)) >= 0)
        return number;
    for (const std::string &other : icu_zones::equivalentIds(zoneId)) {
        if (other == zoneId || icu_zones::canonicalId(other) != canonical)
            continue; // a link of a merged zone is a different place
        if ((number = timelineOfId(other)) >= 0)
            return number;
    }
    return -1;
}

int ZoneAgreement::entryFor(const std::string &zoneId)
{
    if (const auto it = m_decided.find(zoneId); it != m_decided.end())
        return it->second;
    int entry = -1;
    const int timeline = timelineOfZone(zoneId);
    // Entries without readable data also hold -1, so an unreadable zone must not get as far as the
    // comparisons below.
    if (timeline >= 0) {
        const auto preferred = m_entryByKey.find(icu_zones::windowsKey(zoneId));
        if (preferred != m_entryByKey.end() && m_entryTimeline[preferred->second] == timeline) {
            entry = preferred->second;
        } else {
            // The search runs in catalogue order, so the lowest agreeing index wins.
            const auto first = std::find(m_entryTimeline.begin(), m_entryTimeline.end(), timeline);
            if (first != m_entryTimeline.end())
                entry = static_cast<int>(first - m_entryTimeline.begin());
        }
    }
    m_decided.emplace(zoneId, entry);
    return entry;
}
