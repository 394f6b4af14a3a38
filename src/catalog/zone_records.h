#pragma once
// The records the clocks follow, built by key name from the zone-name table and the
// system's tz database (TZDIR honoured), with an eye on the database on disk so that
// an update is followed without a restart.

#include "zoneclock/zone_slot.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

struct TzifZone;
struct ZoneNameEntry;

class TzDatabaseRecords final : public ZoneRecordSource {
public:
    using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;
    // How often the zone files in use are looked at for an update.
    static constexpr std::chrono::seconds kDiskCheckInterval{10};

    explicit TzDatabaseRecords(MonotonicClock clock = {});
    ~TzDatabaseRecords() override;

    std::optional<ZoneRecordSpan> recordAround(const std::string &keyName, std::int64_t utcMs) override;
    std::uint64_t generation() override;

    // Looks at the zone files in use now, whatever the time since the last look;
    // true when one of them changed.
    bool checkDisk();
    // How the zone's tz file stood at its last read. Missing or Damaged: its record
    // is then the fixed offset its display name states.
    enum class FileState { Read, Missing, Damaged };
    FileState zoneFileState(const std::string &keyName);
    // True when the zone's tz file could not be used, missing or damaged.
    bool zoneFileMissing(const std::string &keyName);
    // The offset the zone's display name states, minutes east of UTC: what it runs on
    // without its tz file.
    std::optional<int> statedOffsetMinutes(const std::string &keyName) const;
    // The tz id behind a key name of the table, or empty.
    std::optional<std::string> ianaIdOf(const std::string &keyName) const;

private:
    struct Zone;
    Zone *zoneFor(const std::string &keyName);

    MonotonicClock m_clock;
    std::chrono::steady_clock::time_point m_lastCheck;
    std::string m_dir; // the zone folder the cache was read from
    std::uint64_t m_generation = 1;
    std::unordered_map<std::string, const ZoneNameEntry *> m_table;
    std::unordered_map<std::string, Zone> m_zones; // by tz id, loaded on first use
};

// The program's source, created on first use.
TzDatabaseRecords &systemZoneRecords();
