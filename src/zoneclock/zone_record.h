#pragma once
// The zone record as the time-zone database stores it, and the comparisons that
// decide whether two records describe the same zone.

#include "base/wintypes.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The registry value "TZI": the numeric part of a zone record, 44 bytes,
// little-endian. Offsets first (Bias, StandardBias, DaylightBias), then the two
// rules (StandardDate, DaylightDate), an order that differs from the record's.
struct TRegistryTZI {
    std::array<win::BYTE, 44> bytes{};
};
static_assert(sizeof(TRegistryTZI) == 44, "TRegistryTZI must match the registry value's layout");

constexpr std::size_t kRegistryTZISize = 44;
// Units a zone name may hold before its terminating NUL.
constexpr std::size_t kZoneNameMaxUnits = 31;

// The record's numeric fields as the 44-byte value. Names are not part of it.
TRegistryTZI PackRegistryTZI(const win::TIME_ZONE_INFORMATION &info);

// The record that a zone's "TZI" value and its "Std" and "Dlt" texts describe.
// Empty when the value is not exactly 44 bytes. A missing text is passed as empty.
std::optional<win::TIME_ZONE_INFORMATION> UnpackRegistryTZI(const win::BYTE *tzi, std::size_t tziSize,
                                                       std::string_view standardName,
                                                       std::string_view daylightName);
inline std::optional<win::TIME_ZONE_INFORMATION> UnpackRegistryTZI(const TRegistryTZI &tzi,
                                                              std::string_view standardName,
                                                              std::string_view daylightName)
{
    return UnpackRegistryTZI(tzi.bytes.data(), tzi.bytes.size(), standardName, daylightName);
}

// Stores UTF-8 `text` as a NUL-terminated UTF-16 name. A text that needs more
// than 31 units leaves the name empty (and gives false); malformed UTF-8 bytes
// become U+FFFD, as the system's code-page conversion does.
bool SetZoneName(win::WCHAR (&name)[32], std::string_view text);
// The name's text up to its first NUL (or all 32 units), as UTF-8.
std::string ZoneNameText(const win::WCHAR (&name)[32]);

// An ordering of two rules, field by field in declared order as unsigned values:
// -1, 0 or +1. Only 0 ("the same rule") carries meaning.
int CompareSystemTime(const win::SYSTEMTIME &a, const win::SYSTEMTIME &b);
// True when the two records agree in every field that carries meaning: biases,
// rules, and the names' texts up to their first NUL (letter case counts).
bool SameZoneInfo(const win::TIME_ZONE_INFORMATION &a, const win::TIME_ZONE_INFORMATION &b);
