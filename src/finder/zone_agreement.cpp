// Agreement of zones' offset timelines over the finder's window.

#include "finder/zone_agreement.h"

#include "finder/icu_zones.h"
#include "finder/zone_table.h"
#include "platform/tzif.h"
#include "platform/zone_builder.h"
#include "platform/zone_history.h"

#include <algorithm>

ZoneAgreement::ZoneAgreement(const std::vector<FinderEntry> &entries, std::int64_t fromSeconds,
                             std::int64_t toSeconds)
    : m_from(fromSeconds), m_to(toSeconds)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FinderEntry &entry = entries[i];
        m_entryTimeline.push_back(entry.ianaId.empty() ? -1 : timelineOfFile(entry.ianaId));
        const std::string key = entry.keyName.empty() ? icu_zones::windowsKey(entry.ianaId) : entry.keyName;
        if (!key.empty())
            m_entryByKey.emplace(key, static_cast<int>(i));
    }
}

int ZoneAgreement::timelineOfFile(const std::string &zoneId)
{
    if (const auto it = m_fileTimeline.find(zoneId); it != m_fileTimeline.end())
        return it->second;
    int number = -1;
    // The id becomes a path: only a plain zone name may.
    if (isPlausibleZoneId(zoneId)) {
        const auto bytes = readZoneFile(zoneInfoDir() + zoneId);
        const auto zone = bytes ? ParseTzif(*bytes) : std::nullopt;
        const auto spans = zone ? ZoneOffsetsBetween(*zone, m_from, m_to) : std::nullopt;
        if (spans) {
            Timeline timeline;
            for (const OffsetSpan &span : *spans)
                timeline.emplace_back(span.fromSeconds, span.offsetSeconds);
            const auto same = std::find(m_timelines.begin(), m_timelines.end(), timeline);
            number = static_cast<int>(same - m_timelines.begin());
            if (same == m_timelines.end())
                m_timelines.push_back(std::move(timeline));
        }
    }
    m_fileTimeline.emplace(zoneId, number);
    return number;
}

int ZoneAgreement::timelineOfZone(const std::string &zoneId)
{
    int number = timelineOfFile(zoneId);
    if (number >= 0)
        return number;
    // Machines without the old names (Asia/Calcutta) or without the new ones
    // (Europe/Kyiv): the same zone under another of its ids.
    const std::string canonical = icu_zones::canonicalId(zoneId);
    if (!canonical.empty() && canonical != zoneId && (number = timelineOfFile(canonical)) >= 0)
        return number;
    for (const std::string &other : icu_zones::equivalentIds(zoneId)) {
        if (other == zoneId || icu_zones::canonicalId(other) != canonical)
            continue; // a link of a merged zone is a different place
        if ((number = timelineOfFile(other)) >= 0)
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
    if (timeline >= 0) {
        const auto preferred = m_entryByKey.find(icu_zones::windowsKey(zoneId));
        if (preferred != m_entryByKey.end() && m_entryTimeline[preferred->second] == timeline) {
            entry = preferred->second;
        } else {
            const auto first = std::find(m_entryTimeline.begin(), m_entryTimeline.end(), timeline);
            if (first != m_entryTimeline.end())
                entry = static_cast<int>(first - m_entryTimeline.begin());
        }
    }
    m_decided.emplace(zoneId, entry);
    return entry;
}
