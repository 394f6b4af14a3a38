// Records that follow the clock, from the system's tz database.

#include "catalog/zone_records.h"

#include "os/files.h"
#include "tz/tz_database.h"
#include "tz/tzif.h"
#include "tz/zone_builder.h"
#include "tz/zone_files.h"
#include "tz/zone_history.h"
#include "zoneclock/clock.h"

namespace {

constexpr std::chrono::seconds kYear{366 * 86'400};

} // namespace

struct TzDatabaseRecords::Zone {
    files::FileIdentity identity;
    std::shared_ptr<const TzifZone> parsed; // empty when the file is missing or malformed
    bool damaged = false;           // there, but unreadable, malformed or inconsistent
};

TzDatabaseRecords::TzDatabaseRecords(MonotonicClock clock)
    : m_clock(clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); })
{
    m_lastCheck = m_clock();
}

TzDatabaseRecords::~TzDatabaseRecords() = default;

TzDatabaseRecords::Zone *TzDatabaseRecords::zoneFor(const std::string &keyName)
{
    const ZoneNameEntry *entry = zoneNameEntry(keyName);
    if (entry == nullptr)
        return nullptr;
    const std::string dir = zoneInfoDir();
    if (dir != m_dir) { // TZDIR moved: nothing read from the old folder holds
        m_zones.clear();
        m_dir = dir;
    }
    const std::string ianaId = entry->ianaId;
    auto it = m_zones.find(ianaId);
    if (it == m_zones.end()) {
        Zone zone;
        // The identity is that of the file read, so that one replaced meanwhile is
        // read again.
        ZoneFile file = zoneFiles().read(dir + ianaId);
        zone.identity = file.identity;
        zone.parsed = std::move(file.zone);
        if (zone.parsed) {
            // A file that parses but whose rules contradict themselves is no better
            // than none; looked at around the present, where a clock needs it.
            const Instant now = std::chrono::floor<std::chrono::seconds>(NowInstant());
            if (!ZoneOffsetsBetween(*zone.parsed, now - kYear, now + kYear)) {
                zone.parsed.reset();
                zone.damaged = true;
            }
        } else {
            zone.damaged = zone.identity.present;
        }
        it = m_zones.emplace(ianaId, std::move(zone)).first;
    }
    return &it->second;
}

std::optional<ZoneRecordSpan> TzDatabaseRecords::recordAround(const std::string &keyName, Instant utc)
{
    Zone *zone = zoneFor(keyName);
    if (zone == nullptr)
        return std::nullopt;
    if (zone->parsed) {
        // The window starts on the second the instant falls in, as the zone files count.
        const Instant second = std::chrono::floor<std::chrono::seconds>(utc);
        const Instant until = second + 2 * kYear;
        if (const auto offsets = ZoneOffsetsBetween(*zone->parsed, second - 2 * kYear, until))
            return RecordAround(*offsets, until, utc);
    }
    return FixedOffsetRecord(statedOffsetMinutes(keyName).value_or(0));
}

TzDatabaseRecords::FileState TzDatabaseRecords::zoneFileState(const std::string &keyName)
{
    const Zone *zone = zoneFor(keyName);
    if (zone == nullptr || zone->parsed)
        return FileState::Read;
    return zone->damaged ? FileState::Damaged : FileState::Missing;
}

bool TzDatabaseRecords::checkDisk()
{
    m_lastCheck = m_clock();
    bool changed = !m_dir.empty() && zoneInfoDir() != m_dir;
    for (const auto &[ianaId, zone] : m_zones) {
        if (changed)
            break;
        changed = !(files::identityOf(m_dir + ianaId) == zone.identity);
    }
    if (changed) {
        m_zones.clear();
        ++m_generation;
    }
    return changed;
}

std::uint64_t TzDatabaseRecords::generation()
{
    if (m_clock() - m_lastCheck >= kDiskCheckInterval)
        checkDisk();
    return m_generation;
}
