// UTF-8 and UTF-16, and the zone records, between our types and the system's.
#include "platform/win32_api.h"

#include <algorithm>
#include <climits>

namespace win32 {

// Converts text between UTF-8 and UTF-16, and time and zone records between the program's types
// and the system's. Both text functions ask the system for the length first, then convert into a
// string of exactly that size; empty input returns early because the system calls reject a zero
// length. The zone conversions copy field by field, using the date conversions for both change
// dates and copyName for both names.
std::wstring wide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(std::min<std::size_t>(utf8.size(), INT_MAX / 2));
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    // A failed call reports 0, which gives an empty string instead of an error.
    std::wstring out(static_cast<std::size_t>(std::max(n, 0)), L'\0');
    if (n > 0)
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), n);
    return out;
}

std::string utf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    // The system call takes an int length. One UTF-16 unit becomes at most 3 bytes of UTF-8, so a
    // quarter of INT_MAX keeps the byte count within int too.
    const int size = static_cast<int>(std::min<std::size_t>(wide.size(), INT_MAX / 4));
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(n, 0)), '\0');
    if (n > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

// Nothing is checked or normalised, because in a zone record this may be a yearly rule: wMonth 0
// means no change, and wYear 0 makes wDay a week of the month.
win::SYSTEMTIME fromSystem(const ::SYSTEMTIME &st)
{
    win::SYSTEMTIME out;
    out.wYear = st.wYear;
    out.wMonth = st.wMonth;
    out.wDayOfWeek = st.wDayOfWeek;
    out.wDay = st.wDay;
    out.wHour = st.wHour;
    out.wMinute = st.wMinute;
    out.wSecond = st.wSecond;
    out.wMilliseconds = st.wMilliseconds;
    return out;
}

namespace {

::SYSTEMTIME toSystem(const win::SYSTEMTIME &st)
{
    ::SYSTEMTIME out{};
    out.wYear = st.wYear;
    out.wMonth = st.wMonth;
    out.wDayOfWeek = st.wDayOfWeek;
    out.wDay = st.wDay;
    out.wHour = st.wHour;
    out.wMinute = st.wMinute;
    out.wSecond = st.wSecond;
    out.wMilliseconds = st.wMilliseconds;
    return out;
}

// Copies the whole array, terminator and what follows it included. Deducing one N for both sides
// makes arrays of different lengths a compile error.
template <typename To, typename From, std::size_t N>
void copyName(To (&to)[N], const From (&from)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        to[i] = static_cast<To>(from[i]);
}

} // namespace

win::TIME_ZONE_INFORMATION fromSystem(const ::TIME_ZONE_INFORMATION &info)
{
    win::TIME_ZONE_INFORMATION out;
    out.Bias = info.Bias;
    copyName(out.StandardName, info.StandardName);
    out.StandardDate = fromSystem(info.StandardDate);
    out.StandardBias = info.StandardBias;
    copyName(out.DaylightName, info.DaylightName);
    out.DaylightDate = fromSystem(info.DaylightDate);
    out.DaylightBias = info.DaylightBias;
    return out;
}

::TIME_ZONE_INFORMATION toSystem(const win::TIME_ZONE_INFORMATION &info)
{
    ::TIME_ZONE_INFORMATION out{};
    out.Bias = info.Bias;
    copyName(out.StandardName, info.StandardName);
    out.StandardDate = toSystem(info.StandardDate);
    out.StandardBias = info.StandardBias;
    copyName(out.DaylightName, info.DaylightName);
    out.DaylightDate = toSystem(info.DaylightDate);
    out.DaylightBias = info.DaylightBias;
    return out;
}

} // namespace win32
