#pragma once
// The system's side of the comparisons, asked of Windows directly and never
// through the program's own layers: the Time Zones key as RegEnumKeyExW lists it,
// each zone's values, its record for a year, and the local time Windows gives.

#include "os/win32_api.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace windows_zones {

inline const wchar_t *const kTimeZonesKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

struct RawZone {
    std::wstring keyName;
    std::wstring display, std, dlt;
    std::vector<BYTE> tzi;
};

inline std::wstring readText(HKEY key, const wchar_t *name)
{
    wchar_t buf[512] = {};
    DWORD size = sizeof buf - sizeof(wchar_t);
    DWORD type = 0;
    if (::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(buf), &size) != ERROR_SUCCESS)
        return {};
    return std::wstring(buf, size / sizeof(wchar_t)).c_str();
}

// Every zone of the key, in the registry's enumeration order.
inline std::vector<RawZone> registryZones()
{
    std::vector<RawZone> zones;
    HKEY root = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kTimeZonesKey, 0, KEY_READ, &root) != ERROR_SUCCESS)
        return zones;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD length = 256;
        if (::RegEnumKeyExW(root, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        RawZone zone;
        zone.keyName.assign(name, length);
        HKEY key = nullptr;
        if (::RegOpenKeyExW(root, zone.keyName.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
            zone.display = readText(key, L"Display");
            zone.std = readText(key, L"Std");
            zone.dlt = readText(key, L"Dlt");
            zone.tzi.resize(64);
            DWORD size = DWORD(zone.tzi.size());
            if (::RegQueryValueExW(key, L"TZI", nullptr, nullptr, zone.tzi.data(), &size) == ERROR_SUCCESS)
                zone.tzi.resize(size);
            else
                zone.tzi.clear();
            ::RegCloseKey(key);
        }
        zones.push_back(std::move(zone));
    }
    ::RegCloseKey(root);
    return zones;
}

// The zone's record for the year, from its Dynamic DST entries. Each is asked of
// the registry once: the scans below ask for it a million times.
inline std::optional<::TIME_ZONE_INFORMATION> recordForYear(const std::wstring &keyName, int year)
{
    static std::map<std::pair<std::wstring, int>, std::optional<::TIME_ZONE_INFORMATION>> known;
    const auto key = std::make_pair(keyName, year);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    DYNAMIC_TIME_ZONE_INFORMATION dynamic{};
    keyName.copy(dynamic.TimeZoneKeyName, std::size(dynamic.TimeZoneKeyName) - 1);
    ::TIME_ZONE_INFORMATION info{};
    std::optional<::TIME_ZONE_INFORMATION> record;
    if (::GetTimeZoneInformationForYear(USHORT(year), &dynamic, &info))
        record = info;
    return known.emplace(key, record).first->second;
}

inline std::int64_t unixSecondsOf(const ::SYSTEMTIME &st)
{
    FILETIME ft{};
    ::SystemTimeToFileTime(&st, &ft);
    const auto ticks = static_cast<std::int64_t>((std::uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime);
    return (ticks - 116'444'736'000'000'000) / 10'000'000;
}

inline ::SYSTEMTIME systemTimeOf(std::int64_t unixSeconds)
{
    const auto ticks = static_cast<std::uint64_t>(unixSeconds * 10'000'000 + 116'444'736'000'000'000);
    FILETIME ft{DWORD(ticks & 0xFFFFFFFF), DWORD(ticks >> 32)};
    ::SYSTEMTIME st{};
    ::FileTimeToSystemTime(&ft, &st);
    return st;
}

// What Windows gives for the zone at a UTC instant: the zone's record for the
// instant's year, then SystemTimeToTzSpecificLocalTime (the Ex form, which does both,
// is not in Wine 8).
struct WindowsLocal {
    std::int64_t localUnixSeconds = 0; // the local wall time, counted as if it were UTC
    int biasMinutes = 0;               // UTC = local + bias
};
inline std::optional<WindowsLocal> windowsLocalTime(const std::wstring &keyName, std::int64_t utcUnixSeconds)
{
    const ::SYSTEMTIME utc = systemTimeOf(utcUnixSeconds);
    const auto record = recordForYear(keyName, utc.wYear);
    ::SYSTEMTIME local{};
    if (!record || !::SystemTimeToTzSpecificLocalTime(&*record, &utc, &local))
        return std::nullopt;
    WindowsLocal out;
    out.localUnixSeconds = unixSecondsOf(local);
    out.biasMinutes = int((utcUnixSeconds - out.localUnixSeconds) / 60);
    return out;
}

// The UTC instants (Unix seconds) in [from, until) at which the zone's offset
// changes, as Windows gives it: found hour by hour, then to the second.
inline std::vector<std::int64_t> offsetChanges(const std::wstring &keyName, std::int64_t from,
                                               std::int64_t until)
{
    std::vector<std::int64_t> changes;
    auto bias = [&](std::int64_t t) {
        const auto local = windowsLocalTime(keyName, t);
        return local ? local->biasMinutes : 0;
    };
    int last = bias(from);
    for (std::int64_t t = from + 3600; t < until; t += 3600) {
        const int now = bias(t);
        if (now == last)
            continue;
        std::int64_t low = t - 3600, high = t; // bias(low) == last, bias(high) != last
        while (high - low > 1) {
            const std::int64_t mid = low + (high - low) / 2;
            (bias(mid) == last ? low : high) = mid;
        }
        changes.push_back(high);
        last = now;
    }
    return changes;
}

inline int currentYear()
{
    ::SYSTEMTIME now{};
    ::GetSystemTime(&now);
    return now.wYear;
}

inline std::int64_t newYearUnixSeconds(int year)
{
    ::SYSTEMTIME st{};
    st.wYear = WORD(year);
    st.wMonth = 1;
    st.wDay = 1;
    return unixSecondsOf(st);
}

} // namespace windows_zones
