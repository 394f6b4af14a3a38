#pragma once
// Small registry stores built value by value, for the accessor and catalogue tests.

#include "catalog/registry_accessor.h"
#include "catalog/zone_catalog.h"
#include "platform/registry.h"
#include "zoneclock/zone_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teststore {

// The database key below HKEY_LOCAL_MACHINE, without its leading backslash.
inline std::string databasePath() { return TimeZonesKeyPath().substr(1); }

inline void createKey(const std::string &path)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS)
        << path;
    RegCloseKey(key);
}

inline void setValue(const std::string &path, const char *name, DWORD type,
                     const std::vector<BYTE> &data)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS)
        << path;
    ASSERT_EQ(RegSetValueEx(key, name, 0, type, data.data(), DWORD(data.size())), ERROR_SUCCESS);
    RegCloseKey(key);
}

inline std::vector<BYTE> text(const std::string &s, bool withNul = true)
{
    std::vector<BYTE> bytes(s.begin(), s.end());
    if (withNul)
        bytes.push_back(0);
    return bytes;
}

inline std::vector<BYTE> dword(DWORD v)
{
    return {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)};
}

// A record east of UTC by -bias minutes, with a European-style daylight rule.
inline TIME_ZONE_INFORMATION record(LONG bias, bool daylight = true)
{
    TIME_ZONE_INFORMATION info{};
    info.Bias = bias;
    if (daylight) {
        info.DaylightBias = -60;
        info.DaylightDate = SYSTEMTIME{0, 3, 0, 5, 2, 0, 0, 0};
        info.StandardDate = SYSTEMTIME{0, 10, 0, 5, 3, 0, 0, 0};
    }
    return info;
}

inline std::vector<BYTE> tzi(const TIME_ZONE_INFORMATION &info)
{
    const TRegistryTZI packed = PackRegistryTZI(info);
    return {packed.bytes.begin(), packed.bytes.end()};
}

// A zone subkey of the database with the usual four values.
inline void addZone(const std::string &keyName, const std::string &display, LONG bias)
{
    const std::string path = databasePath() + '\\' + keyName;
    setValue(path, "Display", REG_SZ, text(display));
    setValue(path, "Std", REG_SZ, text(keyName));
    setValue(path, "Dlt", REG_SZ, text(keyName + " (daylight)"));
    setValue(path, "TZI", REG_BINARY, tzi(record(bias)));
}

// Every test starts from an empty store and leaves no catalogue behind.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DestroyZoneCatalog();
        SetWin32Platform(VER_PLATFORM_WIN32_NT);
        registry::resetStore();
    }
    void TearDown() override
    {
        DestroyZoneCatalog();
        SetWin32Platform(VER_PLATFORM_WIN32_NT);
        registry::resetStore();
    }
};

} // namespace teststore
