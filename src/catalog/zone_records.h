#pragma once
// The records the clocks follow, built by key name from the zone-name table and the
// system's tz database (TZDIR honoured), with an eye on the database on disk so that
// an update is followed without a restart.

#include "catalog/system_zones.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

struct TzifZone;

class TzDatabaseRecords final : public SystemZoneRecords {
public:
    using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;
    // How often the zone files in use are looked at for an update.
    static constexpr std::chrono::seconds kDiskCheckInterval{10};
    // An update on disk shows on the clocks within a minute.
    static_assert(kDiskCheckInterval <= std::chrono::seconds(60));

    explicit TzDatabaseRecords(MonotonicClock clock = {});
    ~TzDatabaseRecords() override;

    std::optional<ZoneRecordSpan> recordAround(const std::string &keyName, Instant utc) override;
    std::uint64_t generation() override;

    // Looks at the zone files in use now, whatever the time since the last look.
    bool checkDisk() override;
    // How the zone's tz file stood at its last read.
    FileState zoneFileState(const std::string &keyName) override;

private:
    struct Zone;
    Zone *zoneFor(const std::string &keyName);

    MonotonicClock m_clock;
    std::chrono::steady_clock::time_point m_lastCheck;
    std::string m_dir; // the zone folder the cache was read from
    std::uint64_t m_generation = 1;
    std::unordered_map<std::string, Zone> m_zones; // by tz id, loaded on first use
};
