// The machine's clocks on Windows.
#include "tz/system_clock.h"

#include "os/win32_api.h"

// Reads the local wall clock and the UTC time from Windows and converts each to the form the
// program uses.
void win::GetLocalTime(win::SYSTEMTIME *st)
{
    ::SYSTEMTIME now{};
    ::GetLocalTime(&now);
    *st = win32::fromSystem(now);
}

std::int64_t utcMillisecondsSinceEpoch()
{
    // 100 ns intervals since 1 January 1601.
    constexpr std::int64_t kUnixEpochIn1601 = 116'444'736'000'000'000;
    FILETIME ft{};
    ::GetSystemTimePreciseAsFileTime(&ft);
    const std::int64_t ticks =
        static_cast<std::int64_t>((std::uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime);
    // The division drops what is below a millisecond: 19'999 ticks past the epoch give 1.
    return (ticks - kUnixEpochIn1601) / 10'000;
}
