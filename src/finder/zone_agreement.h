#pragma once
// Which catalogue entry shows a tz zone's time: the one whose clock agrees with the
// zone at every instant of a window (zone_timelines.h says from what data).

#include "finder/zone_finder.h"
#include "finder/zone_timelines.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class ZoneAgreement {
public:
    // Reads what the entries' clocks show: an entry whose zone data is missing or
    // malformed agrees with nothing.
    ZoneAgreement(const std::vector<FinderEntry> &entries, std::int64_t fromSeconds, std::int64_t toSeconds);

    // The entry a place on tz zone `zoneId` is offered under: the entry its Windows
    // key names when that one agrees, else the first agreeing one in catalogue
    // order; -1 when none agrees or the zone cannot be read under any of its ids.
    int entryFor(const std::string &zoneId);
    // True when the zone can be read on this machine under one of its ids.
    bool known(const std::string &zoneId) { return timelineOfZone(zoneId) >= 0; }

private:
    // The timeline's number among those seen, -1 for none.
    int numbered(std::optional<OffsetTimeline> timeline);
    // The tz zone's timeline's number, -1 when its data is missing or malformed.
    int timelineOfId(const std::string &zoneId);
    // The same, trying ICU's other ids of the zone when its own id is missing.
    int timelineOfZone(const std::string &zoneId);

    std::int64_t m_from, m_to;
    std::vector<OffsetTimeline> m_timelines;
    std::vector<int> m_entryTimeline; // by catalogue index
    std::unordered_map<std::string, int> m_entryByKey; // Windows key -> first entry
    std::unordered_map<std::string, int> m_idTimeline;
    std::unordered_map<std::string, int> m_decided;
};
