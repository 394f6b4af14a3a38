#pragma once
// Which catalogue entry shows a tz zone's time: the one whose clock agrees with the
// zone at every instant of a window, by the tz database on disk.

#include "finder/zone_finder.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class ZoneAgreement {
public:
    // Reads the entries' zone files exactly as their clocks do: an entry whose file
    // is missing or malformed agrees with nothing.
    ZoneAgreement(const std::vector<FinderEntry> &entries, std::int64_t fromSeconds, std::int64_t toSeconds);

    // The entry a place on tz zone `zoneId` is offered under: the entry its Windows
    // key names when that one agrees, else the first agreeing one in catalogue
    // order; -1 when none agrees or the zone cannot be read under any of its ids.
    int entryFor(const std::string &zoneId);
    // True when the zone can be read on this machine under one of its ids.
    bool known(const std::string &zoneId) { return timelineOfZone(zoneId) >= 0; }

private:
    using Timeline = std::vector<std::pair<std::int64_t, std::int32_t>>; // (from, offset east)
    // The timeline's number, -1 when the file is missing or malformed.
    int timelineOfFile(const std::string &zoneId);
    // The same, trying ICU's other ids of the zone when its own file is missing.
    int timelineOfZone(const std::string &zoneId);

    std::int64_t m_from, m_to;
    std::vector<Timeline> m_timelines;
    std::vector<int> m_entryTimeline; // by catalogue index
    std::unordered_map<std::string, int> m_entryByKey; // Windows key -> first entry
    std::unordered_map<std::string, int> m_fileTimeline;
    std::unordered_map<std::string, int> m_decided;
};
