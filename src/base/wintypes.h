#pragma once
// The operating system's zone record types, in its layout. They live in namespace
// win so that a unit which also includes <windows.h> sees two distinct sets of
// names, and the Windows build can copy the system's records into ours field for
// field (the layouts are asserted equal there).

#include <cstdint>

namespace win {

using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BYTE = std::uint8_t;
using WCHAR = char16_t;

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;  // 0: the rule is absent
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

// Biases are minutes, UTC = local + bias.
struct TIME_ZONE_INFORMATION {
    LONG Bias = 0;
    WCHAR StandardName[32] = {};
    SYSTEMTIME StandardDate;
    LONG StandardBias = 0;
    WCHAR DaylightName[32] = {};
    SYSTEMTIME DaylightDate;
    LONG DaylightBias = 0;
};

static_assert(sizeof(SYSTEMTIME) == 16, "SYSTEMTIME must match the operating system's layout");
static_assert(sizeof(TIME_ZONE_INFORMATION) == 172,
              "TIME_ZONE_INFORMATION must match the operating system's layout");

} // namespace win
