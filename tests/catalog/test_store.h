#pragma once
// Small registry stores built value by value, for the accessor and catalogue tests.

#include "catalog/registry_accessor.h"
#include "catalog/zone_catalog.h"
#include "os/registry_store.h"
#include "zoneclock/zone_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teststore {

// The database key below reg::kLocalMachine, without its leading backslash.
inline std::string databasePath() { return TimeZonesKeyPath().substr(1); }

inline void createKey(const std::string &path)
{
    reg::HKEY key = nullptr;
    ASSERT_EQ(reg::CreateKeyEx(reg::kLocalMachine, path.c_str(), 0, nullptr, 0, reg::kAllAccess,
                             nullptr, &key, nullptr),
              reg::kSuccess)
        << path;
    reg::CloseKey(key);
}

inline void setValue(const std::string &path, const char *name, win::DWORD type,
                     const std::vector<win::BYTE> &data)
{
    reg::HKEY key = nullptr;
    ASSERT_EQ(reg::CreateKeyEx(reg::kLocalMachine, path.c_str(), 0, nullptr, 0, reg::kAllAccess,
                             nullptr, &key, nullptr),
              reg::kSuccess)
        << path;
    ASSERT_EQ(reg::SetValueEx(key, name, 0, type, data.data(), win::DWORD(data.size())), reg::kSuccess);
    reg::CloseKey(key);
}

inline std::vector<win::BYTE> text(const std::string &s, bool withNul = true)
{
    std::vector<win::BYTE> bytes(s.begin(), s.end());
    if (withNul)
        bytes.push_back(0);
    return bytes;
}

inline std::vector<win::BYTE> dword(win::DWORD v)
{
    return {win::BYTE(v), win::BYTE(v >> 8), win::BYTE(v >> 16), win::BYTE(v >> 24)};
}

// A record east of UTC by -bias minutes, with a European-style daylight rule.
inline win::TIME_ZONE_INFORMATION record(win::LONG bias, bool daylight = true)
{
    win::TIME_ZONE_INFORMATION info{};
    info.Bias = bias;
    if (daylight) {
        info.DaylightBias = -60;
        info.DaylightDate = win::SYSTEMTIME{0, 3, 0, 5, 2, 0, 0, 0};
        info.StandardDate = win::SYSTEMTIME{0, 10, 0, 5, 3, 0, 0, 0};
    }
    return info;
}

inline std::vector<win::BYTE> tzi(const win::TIME_ZONE_INFORMATION &info)
{
    const TRegistryTZI packed = PackRegistryTZI(info);
    return {packed.bytes.begin(), packed.bytes.end()};
}

// A zone subkey of the database with the usual four values.
inline void addZone(const std::string &keyName, const std::string &display, win::LONG bias)
{
    const std::string path = databasePath() + '\\' + keyName;
    setValue(path, "Display", reg::kString, text(display));
    setValue(path, "Std", reg::kString, text(keyName));
    setValue(path, "Dlt", reg::kString, text(keyName + " (daylight)"));
    setValue(path, "TZI", reg::kBinary, tzi(record(bias)));
}

// Every test starts from an empty store and leaves no catalogue behind.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DestroyZoneCatalog();
        SetWin32Platform(kWin32PlatformNt);
        registry::resetStore();
    }
    void TearDown() override
    {
        DestroyZoneCatalog();
        SetWin32Platform(kWin32PlatformNt);
        registry::resetStore();
    }
};

} // namespace teststore
