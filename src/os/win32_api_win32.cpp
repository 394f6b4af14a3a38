// UTF-8 and UTF-16, and the zone records, between our types and the system's.
#include "os/win32_api.h"

#include "base/text_codec.h"

#include <type_traits>

namespace win32 {

// The program's one decoder does the work; wchar_t is UTF-16 here.
std::wstring wide(std::string_view utf8)
{
    const std::u16string units = textcodec::utf8ToUtf16(utf8);
    return std::wstring(units.begin(), units.end());
}

std::string utf8(std::wstring_view wide)
{
    return textcodec::utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

namespace {

// The two sides' records have the same fields under the same names.
template <typename To, typename From>
To copyTime(const From &st)
{
    To out{};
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

template <typename To, typename From>
To copyZone(const From &info)
{
    To out{};
    out.Bias = info.Bias;
    for (std::size_t i = 0; i < std::size(out.StandardName); ++i) {
        out.StandardName[i] =
            static_cast<std::remove_reference_t<decltype(out.StandardName[0])>>(info.StandardName[i]);
        out.DaylightName[i] =
            static_cast<std::remove_reference_t<decltype(out.DaylightName[0])>>(info.DaylightName[i]);
    }
    out.StandardDate = copyTime<decltype(out.StandardDate)>(info.StandardDate);
    out.StandardBias = info.StandardBias;
    out.DaylightDate = copyTime<decltype(out.DaylightDate)>(info.DaylightDate);
    out.DaylightBias = info.DaylightBias;
    return out;
}

} // namespace

win::SYSTEMTIME fromSystem(const ::SYSTEMTIME &st) { return copyTime<win::SYSTEMTIME>(st); }

win::TIME_ZONE_INFORMATION fromSystem(const ::TIME_ZONE_INFORMATION &info)
{
    return copyZone<win::TIME_ZONE_INFORMATION>(info);
}

::TIME_ZONE_INFORMATION toSystem(const win::TIME_ZONE_INFORMATION &info)
{
    return copyZone<::TIME_ZONE_INFORMATION>(info);
}

} // namespace win32
