#pragma once
// The time-zone catalogue: every zone of the registry's time-zone database, in the
// registry's enumeration order, each with its display name, key name and record.
//
// Entries can write a change back into the registry through their owning
// catalogue, but only while the catalogue's WriteAccess is set; the program never
// sets it, so loading is the only traffic with the registry.

#include "base/wintypes.h"

#include <memory>
#include <string>
#include <vector>

class TQzRegistryTimeZones;
class TRegistry;

class TQzRegistryTimeZone {
public:
    TQzRegistryTimeZone() = default;
    TQzRegistryTimeZone(const TQzRegistryTimeZone &) = delete;
    TQzRegistryTimeZone &operator=(const TQzRegistryTimeZone &) = delete;

    const std::string &DisplayName() const { return m_displayName; }
    const std::string &KeyName() const { return m_keyName; }
    bool LastWriteOk() const { return m_lastWriteOk; }
    TQzRegistryTimeZones *Owner() const { return m_owner; }
    const std::string &StoredKeyName() const { return m_storedKeyName; }
    const win::TIME_ZONE_INFORMATION &ZoneInfo() const { return m_zoneInfo; }

    // Each stores a changed value and, with an owner, writes it back. LastWriteOk
    // is false only when the value changed and the write-back reported failure;
    // an error of the write-back passes on with the new value kept.
    void SetDisplayName(const std::string &value);
    void SetKeyName(const std::string &value);
    void SetZoneInfo(const win::TIME_ZONE_INFORMATION &value);
    void SetOwner(TQzRegistryTimeZones *owner) { m_owner = owner; }

private:
    friend class TQzRegistryTimeZones;
    void writeBack();

    std::string m_displayName;
    std::string m_keyName;
    bool m_lastWriteOk = false;
    TQzRegistryTimeZones *m_owner = nullptr; // not owned
    std::string m_storedKeyName;             // the subkey that holds the data now
    win::TIME_ZONE_INFORMATION m_zoneInfo{};
};

class TQzRegistryTimeZones {
public:
    // Loads the database; an error while loading passes out and nothing remains.
    TQzRegistryTimeZones();
    ~TQzRegistryTimeZones();
    TQzRegistryTimeZones(const TQzRegistryTimeZones &) = delete;
    TQzRegistryTimeZones &operator=(const TQzRegistryTimeZones &) = delete;

    int Count() const { return int(m_zones.size()); }
    // The entry itself; "List index out of bounds" outside 0..Count()-1.
    TQzRegistryTimeZone &Items(int index) const;

    void Reload();
    void Clear();

    // Write-back of an entry; false when its key can be neither opened nor created.
    bool UpdateZone(TQzRegistryTimeZone &zone);
    bool WriteZone(TQzRegistryTimeZone &zone);
    // Raises "TQzRegistryTimeZones: WriteAccess not set." unless WriteAccess is set.
    void CheckWriteAccess() const;

    bool WriteAccess() const { return m_writeAccess; }
    void SetWriteAccess(bool writeAccess) { m_writeAccess = writeAccess; }

private:
    std::vector<std::unique_ptr<TQzRegistryTimeZone>> m_zones;
    bool m_writeAccess = false;
};

// Reads the current key of `reg` as one zone. False, outputs untouched, without an
// accessor or when "TZI" is not exactly 44 bytes; registry errors pass out.
bool ReadZoneValues(TRegistry *reg, std::string &displayName, win::TIME_ZONE_INFORMATION &zoneInfo);
// Writes "Display" and "TZI" into the current key of `reg` ("Std" and "Dlt" stay).
bool WriteZoneValues(TRegistry *reg, const std::string &displayName,
                     const win::TIME_ZONE_INFORMATION &zoneInfo);
