// Agreement of zones' offset timelines over the finder's window.

#include "search/zone_agreement.h"

#include "locale/icu_zones.h"
#include "search/zone_timelines.h"
#include "tz/tz_database.h"

#include <algorithm>

namespace {

// The generated table names zones by CLDR's ids, which ICU's canonical ids are, so
// that an old name and its new one ("Asia/Kolkata", "Asia/Calcutta") find one key.
std::string windowsKeyOf(const std::string &zoneId)
{
    // A null key becomes an empty string, which the callers take as "no key".
    const char *key = windowsKeyOfZone(icu_zones::canonicalId(zoneId));
    return key ? key : std::string();
}

} // namespace

std::string entryKeyName(const FinderEntry &entry)
{
    return entry.keyName.empty() ? windowsKeyOf(entry.ianaId) : entry.keyName;
}

// Skips an offset equal to the last one, so that timelines with the same changes compare equal
// however finely they were read: 3600 appended at two successive instants leaves one pair. Append
// in time order.
void appendOffset(OffsetTimeline &timeline, Instant from, std::int32_t offsetSeconds)
{
    if (timeline.empty() || timeline.back().second != offsetSeconds)
        timeline.emplace_back(from, offsetSeconds);
}

ZoneAgreement::ZoneAgreement(const std::vector<FinderEntry> &entries, Instant from, Instant to)
    : m_from(from), m_to(to)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FinderEntry &entry = entries[i];
        // Where the clock is a tz zone's, its reading is the one the places share.
        const std::optional<std::string> zoneId = entryClockZoneId(entry);
        // One number is pushed per entry, even when it is -1, so that positions here stay
        // catalogue indices. An empty zone id means no timeline; an entry without a zone id is
        // numbered from its own timeline.
        m_entryTimeline.push_back(zoneId ? (zoneId->empty() ? -1 : readingOfId(*zoneId).timeline)
                                         : numbered(entryClockTimeline(entry, m_from, m_to)));
        const std::string key = entryKeyName(entry);
        // emplace leaves an existing key alone, so the first entry in catalogue order keeps a
        // shared key.
        if (!key.empty())
            m_entryByKey.emplace(key, static_cast<int>(i));
    }
}

// Equal timelines get the same number, which turns agreement over the whole window into a
// comparison of two ints. A number is an index into m_timelines, so stored timelines must not be
// removed or reordered.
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

const ZoneAgreement::Reading &ZoneAgreement::readingOfId(const std::string &zoneId)
{
    if (const auto it = m_readings.find(zoneId); it != m_readings.end())
        return it->second;
    Reading reading;
    // A failed read leaves timeline at -1 and is cached as well, so a missing id is not looked for
    // again.
    if (auto read = readTzZone(zoneId, m_from, m_to)) {
        reading.timeline = numbered(std::move(read->offsets));
        reading.abbreviations = std::move(read->abbreviations);
    }
    // The reference outlives later insertions: an unordered_map keeps its elements in place when
    // it rehashes. readingOfZone() relies on this when it hands out pointers.
    return m_readings.emplace(zoneId, std::move(reading)).first->second;
}

const ZoneAgreement::Reading *ZoneAgreement::readingOfZone(const std::string &zoneId)
{
    // Tries the id itself, then the canonical one, then the equivalents, and stops at the first
    // that reads. A non-null result therefore has a timeline of 0 or more.
    if (const Reading &own = readingOfId(zoneId); own.timeline >= 0)
        return &own;
    // Machines without the old names (Asia/Calcutta) or without the new ones
    // (Europe/Kyiv): the same zone under another of its ids.
    const std::string canonical = icu_zones::canonicalId(zoneId);
    if (!canonical.empty() && canonical != zoneId)
        if (const Reading &other = readingOfId(canonical); other.timeline >= 0)
            return &other;
    for (const std::string &other : icu_zones::equivalentIds(zoneId)) {
        if (other == zoneId || icu_zones::canonicalId(other) != canonical)
            continue; // a link of a merged zone is a different place
        if (const Reading &reading = readingOfId(other); reading.timeline >= 0)
            return &reading;
    }
    return nullptr;
}

int ZoneAgreement::entryFor(const std::string &zoneId)
{
    if (const auto it = m_decided.find(zoneId); it != m_decided.end())
        return it->second;
    int entry = -1;
    if (const Reading *reading = readingOfZone(zoneId)) {
        const auto preferred = m_entryByKey.find(windowsKeyOf(zoneId));
        // The reading's timeline is not negative here, so an entry marked -1 cannot match, neither
        // by key nor in the search below.
        if (preferred != m_entryByKey.end() && m_entryTimeline[preferred->second] == reading->timeline) {
            entry = preferred->second;
        } else {
            const auto first = std::find(m_entryTimeline.begin(), m_entryTimeline.end(), reading->timeline);
            if (first != m_entryTimeline.end())
                entry = static_cast<int>(first - m_entryTimeline.begin());
        }
    }
    // -1 is remembered too, so a zone without an agreeing entry is decided once.
    m_decided.emplace(zoneId, entry);
    return entry;
}

std::vector<int> ZoneAgreement::entriesAgreeingWith(const std::string &zoneId)
{
    std::vector<int> entries;
    const int first = entryFor(zoneId);
    if (first < 0)
        return entries;
    entries.push_back(first);
    // With entry timelines 0, 1, 0, -1 and first = 2, the result is 2, 0. An entry found by
    // entryFor() has a real timeline, so unreadable entries stay out.
    for (std::size_t i = 0; i < m_entryTimeline.size(); ++i)
        if (static_cast<int>(i) != first && m_entryTimeline[i] == m_entryTimeline[static_cast<std::size_t>(first)])
            entries.push_back(static_cast<int>(i));
    return entries;
}

std::vector<std::string> ZoneAgreement::abbreviationsOf(const std::string &zoneId)
{
    const Reading *reading = readingOfZone(zoneId);
    return reading ? reading->abbreviations : std::vector<std::string>{};
}

std::optional<std::int32_t> ZoneAgreement::entryOffsetAtStart(int entry) const
{
    // at() throws std::out_of_range for an index outside the catalogue, including the -1 that
    // entryFor() may return, so check that before calling.
    const int timeline = m_entryTimeline.at(static_cast<std::size_t>(entry));
    if (timeline < 0 || m_timelines[static_cast<std::size_t>(timeline)].empty())
        return std::nullopt;
    return m_timelines[static_cast<std::size_t>(timeline)].front().second;
}
