// TQzRegistryTimeZones: the time-zone catalogue read from the registry's zone database.
#include "catalog/time_zones.h"

#include "catalog/registry_accessor.h"
#include "base/errors.h"
#include "os/registry.h"
#include "zoneclock/zone_record.h"
#include "base/translation.h"

namespace {

// Loads the registry's zones into owned entries and carries changes to an entry back to its key.
// Reload opens each subkey in turn and keeps those ReadZoneValues accepts. A setter on an owned
// entry runs through writeBack to UpdateZone, which moves the key if its name changed and then
// lets WriteZone store the values. The stored key name records where the data lies while the key
// name may already be new, so both must be kept in step.
std::string zoneKeyPath(const std::string &keyName) { return TimeZonesKeyPath() + '\\' + keyName; }

} // namespace

// ---- TQzRegistryTimeZone ----------------------------------------------------

void TQzRegistryTimeZone::writeBack()
{
    // Only ever lowers the flag: the setters raise it first, so an entry without an owner reports
    // success.
    if (m_owner && !m_owner->UpdateZone(*this))
        m_lastWriteOk = false;
}

void TQzRegistryTimeZone::SetDisplayName(const std::string &value)
{
    // Raised before the comparison, so setting an unchanged value also clears an earlier failure.
    m_lastWriteOk = true;
    if (value == m_displayName)
        return;
    m_displayName = value;
    writeBack();
}

void TQzRegistryTimeZone::SetKeyName(const std::string &value)
{
    m_lastWriteOk = true;
    if (value == m_keyName) // byte for byte: a change of letter case is a change
        return;
    m_keyName = value;
    writeBack();
}

void TQzRegistryTimeZone::SetZoneInfo(const win::TIME_ZONE_INFORMATION &value)
{
    m_lastWriteOk = true;
    if (SameZoneInfo(value, m_zoneInfo))
        return;
    m_zoneInfo = value;
    writeBack();
}

// ---- TQzRegistryTimeZones ---------------------------------------------------

TQzRegistryTimeZones::TQzRegistryTimeZones() { Reload(); }

TQzRegistryTimeZones::~TQzRegistryTimeZones() { Clear(); }

TQzRegistryTimeZone &TQzRegistryTimeZones::Items(int index) const
{
    // Checked while still signed, since -1 cast to size_t would become a huge index.
    if (index < 0 || index >= Count())
        throw EListError(i18n::translate("TextLines", "List index out of bounds"));
    return *m_zones[std::size_t(index)];
}

void TQzRegistryTimeZones::Clear() { m_zones.clear(); }

void TQzRegistryTimeZones::Reload()
{
    // Emptied first, so a database that cannot be opened leaves a count of 0, not stale zones.
    Clear();
    TBetterRegistry reg;
    reg.SetRootKey(reg::kLocalMachine);
    const std::string databasePath = TimeZonesKeyPath();
    if (!reg.OpenKeyReadOnly(databasePath))
        return;
    std::vector<std::string> names;
    // All names are collected before the loop, because opening a subkey replaces the current key
    // they are listed from.
    reg.GetKeyNames(names);

    std::string displayName;
    win::TIME_ZONE_INFORMATION zoneInfo{};
    for (const std::string &name : names) {
        // The full path is used since a relative one would start from whichever key is current. A
        // subkey that won't open is skipped and the rest still load.
        if (!reg.OpenKeyReadOnly(databasePath + '\\' + name))
            continue;
        if (ReadZoneValues(&reg, displayName, zoneInfo)) {
            auto zone = std::make_unique<TQzRegistryTimeZone>();
            // No owner yet, so the setters write nothing back.
            zone->SetZoneInfo(zoneInfo);
            zone->SetKeyName(name);
            zone->SetDisplayName(displayName);
            zone->m_storedKeyName = name;
            m_zones.push_back(std::move(zone));
            m_zones.back()->SetOwner(this);
        }
        reg.CloseKey();
    }
}

void TQzRegistryTimeZones::CheckWriteAccess() const
{
    if (!m_writeAccess)
        //: A fault of the program itself; TQzRegistryTimeZones and WriteAccess are names in its code
        throw Exception(i18n::translate("TimeZones", "TQzRegistryTimeZones: WriteAccess not set."));
}

bool TQzRegistryTimeZones::UpdateZone(TQzRegistryTimeZone &zone)
{
    // Checked before the accessor is used, so a refused change leaves the registry untouched.
    CheckWriteAccess();
    TRegistry reg;
    reg.SetRootKey(reg::kLocalMachine);
    // A change of letter case only names the same key, so nothing moves.
    if (!reg::sameName(zone.m_storedKeyName, zone.m_keyName)) {
        // Moving the whole key keeps what WriteZone doesn't write, such as "Std" and "Dlt".
        reg.MoveKey(zoneKeyPath(zone.m_storedKeyName), zoneKeyPath(zone.m_keyName), true);
        zone.m_storedKeyName = zone.m_keyName;
    }
    return WriteZone(zone);
}

bool TQzRegistryTimeZones::WriteZone(TQzRegistryTimeZone &zone)
{
    CheckWriteAccess();
    TRegistry reg;
    reg.SetRootKey(reg::kLocalMachine);
    // After a change of letter case alone, this is where the stored name takes the new spelling.
    zone.m_storedKeyName = zone.m_keyName;
    if (!reg.OpenKey(zoneKeyPath(zone.m_storedKeyName), true))
        return false;
    WriteZoneValues(&reg, zone.m_displayName, zone.m_zoneInfo);
    reg.CloseKey();
    return true;
}

// ---- registry routines ------------------------------------------------------

bool ReadZoneValues(TRegistry *reg, std::string &displayName, win::TIME_ZONE_INFORMATION &zoneInfo)
{
    // A missing value measures -1 and is refused here like any wrong size, before the buffer is
    // filled.
    if (!reg || reg->GetDataSize("TZI") != int(kRegistryTZISize))
        return false;
    std::string display = reg->ReadString("Display");
    std::string standardName = reg->ReadString("Std");
    std::string daylightName = reg->ReadString("Dlt");
    TRegistryTZI tzi;
    const int read = reg->ReadBinaryData("TZI", tzi.bytes.data(), int(tzi.bytes.size()));
    // The value may have changed size since it was measured; such a zone is left out.
    auto unpacked = UnpackRegistryTZI(tzi.bytes.data(), std::size_t(read > 0 ? read : 0),
                                      standardName, daylightName);
    if (!unpacked)
        return false;
    // Outputs are assigned only once everything has been read and unpacked, so a refusal or an
    // exception leaves the caller's values intact.
    displayName = std::move(display);
    zoneInfo = *unpacked;
    return true;
}

bool WriteZoneValues(TRegistry *reg, const std::string &displayName,
                     const win::TIME_ZONE_INFORMATION &zoneInfo)
{
    if (!reg)
        return false;
    reg->WriteString("Display", displayName);
    const TRegistryTZI tzi = PackRegistryTZI(zoneInfo);
    reg->WriteBinaryData("TZI", tzi.bytes.data(), int(tzi.bytes.size()));
    return true;
}
