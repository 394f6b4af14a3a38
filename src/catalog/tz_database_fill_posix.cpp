// Fills the registry store's time-zone database from the zone-name table and the
// system's TZif files. It lives beside the catalogue rather than in tz/
// because the "TZI" value is packed by the zone record's own packer.

#include "os/registry_store.h"
#include "catalog/registry_accessor.h"
#include "catalog/tz_database_fill.h"
#include "tz/tz_database.h"
#include "tz/zone_builder.h"
#include "zoneclock/zone_record.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The display name with its head written from the offset the record really uses,
// so that a zone's name never contradicts its clock. A zero offset keeps "(UTC)"
// where the table writes it so.
std::string displayNameFor(std::string_view tableName, int standardOffsetMinutes)
{
    std::size_t headLength = 0;
    const auto stated = DisplayNameOffsetMinutes(tableName, headLength);
    if (stated && *stated == standardOffsetMinutes)
        return std::string(tableName);
    char head[16];
    const int magnitude = standardOffsetMinutes < 0 ? -standardOffsetMinutes : standardOffsetMinutes;
    std::snprintf(head, sizeof head, "(UTC%c%02d:%02d)", standardOffsetMinutes < 0 ? '-' : '+',
                  magnitude / 60 % 100, magnitude % 60);
    if (!stated)
        return std::string(head) + ' ' + std::string(tableName);
    return std::string(head) + std::string(tableName.substr(headLength));
}

std::string daylightNameFor(const std::string &keyName)
{
    std::string name = keyName;
    const auto at = name.find("Standard");
    if (at != std::string::npos)
        name.replace(at, 8, "Daylight");
    return name;
}

bool setString(reg::HKEY key, const char *name, const std::string &value)
{
    return reg::SetValueEx(key, name, 0, reg::kString, reinterpret_cast<const win::BYTE *>(value.c_str()),
                         win::DWORD(value.size() + 1)) == reg::kSuccess;
}

} // namespace

void FillTimeZoneDatabase(int year)
{
    // A second fill (a new year, a test) starts from an empty key.
    registry::deleteKeyTree(reg::kLocalMachine, kNtTimeZonesKey);

    reg::HKEY database = nullptr;
    if (reg::CreateKeyEx(reg::kLocalMachine, kNtTimeZonesKey, 0, nullptr, reg::kOptionNonVolatile,
                       reg::kAllAccess, nullptr, &database, nullptr) != reg::kSuccess)
        return;

    for (const ZoneNameEntry &entry : zoneNameTable()) {
        std::size_t headLength = 0;
        const auto stated = DisplayNameOffsetMinutes(entry.displayName, headLength);
        auto built = BuildZoneRecord(entry.ianaId, year, stated);
        if (!built) {
            // A zone whose file is missing keeps its index, so that the settings
            // file's numbers keep naming the same zones, and the offset its name states.
            built = BuiltZone{};
            built->standardOffsetMinutes = stated.value_or(0);
            built->info.Bias = -built->standardOffsetMinutes;
        }

        reg::HKEY zoneKey = nullptr;
        if (reg::CreateKeyEx(database, entry.keyName, 0, nullptr, reg::kOptionNonVolatile,
                           reg::kAllAccess, nullptr, &zoneKey, nullptr) != reg::kSuccess)
            continue;
        const std::string keyName = entry.keyName;
        const TRegistryTZI tzi = PackRegistryTZI(built->info);
        const bool written =
            setString(zoneKey, "Display", displayNameFor(entry.displayName, built->standardOffsetMinutes)) &&
            setString(zoneKey, "Std", keyName) && setString(zoneKey, "Dlt", daylightNameFor(keyName)) &&
            reg::SetValueEx(zoneKey, "TZI", 0, reg::kBinary, tzi.bytes.data(),
                          win::DWORD(tzi.bytes.size())) == reg::kSuccess;
        reg::CloseKey(zoneKey);
        if (!written) {
            reg::DeleteKey(database, entry.keyName);
            continue;
        }
        registry::setKeyWritable(reg::kLocalMachine, std::string(kNtTimeZonesKey) + '\\' + keyName,
                                 false);
    }
    reg::CloseKey(database);
    registry::setKeyWritable(reg::kLocalMachine, kNtTimeZonesKey, false);
}
