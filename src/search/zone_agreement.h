#pragma once
// Which catalogue entry shows a tz zone's time: the one whose clock agrees with the
// zone at every instant of a window (zone_timelines.h says from what data).

#include "search/zone_finder.h"
#include "search/zone_timelines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The entry's Windows key name ("W. Europe Standard Time"): its own, else the one
// the generated table gives its tz zone; empty when neither has one.
std::string entryKeyName(const FinderEntry &entry);

class ZoneAgreement {
public:
    // Reads what the entries' clocks show: an entry whose zone data is missing or
    // malformed agrees with nothing.
    ZoneAgreement(const std::vector<FinderEntry> &entries, Instant from, Instant to);

    // The entry a place on tz zone `zoneId` is offered under: the entry its Windows
    // key names when that one agrees, else the first agreeing one in catalogue
    // order; -1 when none agrees or the zone cannot be read under any of its ids.
    int entryFor(const std::string &zoneId);
    // Every entry that agrees with the zone, entryFor()'s first, then in catalogue order.
    std::vector<int> entriesAgreeingWith(const std::string &zoneId);
    // True when the zone can be read on this machine under one of its ids.
    bool known(const std::string &zoneId) { return readingOfZone(zoneId) != nullptr; }
    // The abbreviations the zone's clock shows in the window, where zone files
    // hold them; none when it cannot be read.
    std::vector<std::string> abbreviationsOf(const std::string &zoneId);
    // The offset an entry's clock shows at the window's start, seconds east of UTC.
    std::optional<std::int32_t> entryOffsetAtStart(int entry) const;

private:
    struct Reading {
        int timeline = -1; // number among m_timelines, -1: missing or malformed
        std::vector<std::string> abbreviations;
    };
    // The timeline's number among those seen, -1 for none.
    int numbered(std::optional<OffsetTimeline> timeline);
    // The tz zone read under this very id (cached: each file is parsed once).
    const Reading &readingOfId(const std::string &zoneId);
    // The same, trying ICU's other ids of the zone when its own id is missing; null
    // when none reads.
    const Reading *readingOfZone(const std::string &zoneId);

    Instant m_from, m_to;
    std::vector<OffsetTimeline> m_timelines;
    std::vector<int> m_entryTimeline; // by catalogue index
    std::unordered_map<std::string, int> m_entryByKey; // Windows key -> first entry
    std::unordered_map<std::string, Reading> m_readings;
    std::unordered_map<std::string, int> m_decided;
};
