// The zone record's 44-byte stored form and the comparisons of two records.
#include "zoneclock/zone_record.h"

#include <algorithm>
#include <cstdint>

namespace {

// Byte offsets inside the 44-byte value.
constexpr std::size_t kBiasAt = 0;
constexpr std::size_t kStandardBiasAt = 4;
constexpr std::size_t kDaylightBiasAt = 8;
constexpr std::size_t kStandardDateAt = 12;
constexpr std::size_t kDaylightDateAt = 28;

void putU16(BYTE *p, WORD v)
{
    p[0] = static_cast<BYTE>(v & 0xFF);
    p[1] = static_cast<BYTE>(v >> 8);
}

void putI32(BYTE *p, LONG v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<BYTE>(u >> (8 * i));
}

WORD getU16(const BYTE *p)
{
    return static_cast<WORD>(p[0] | (p[1] << 8));
}

LONG getI32(const BYTE *p)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<LONG>(u); // two's complement: C4 FF FF FF is -60
}

void putRule(BYTE *p, const SYSTEMTIME &r)
{
    const WORD fields[8] = {r.wYear, r.wMonth, r.wDayOfWeek, r.wDay,
                            r.wHour, r.wMinute, r.wSecond, r.wMilliseconds};
    for (int i = 0; i < 8; ++i)
        putU16(p + 2 * i, fields[i]);
}

SYSTEMTIME getRule(const BYTE *p)
{
    SYSTEMTIME r;
    r.wYear = getU16(p);
    r.wMonth = getU16(p + 2);
    r.wDayOfWeek = getU16(p + 4);
    r.wDay = getU16(p + 6);
    r.wHour = getU16(p + 8);
    r.wMinute = getU16(p + 10);
    r.wSecond = getU16(p + 12);
    r.wMilliseconds = getU16(p + 14);
    return r;
}

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point from UTF-8 at s[i], advancing i. A byte that does not
// start a well-formed sequence yields U+FFFD and is consumed alone.
char32_t nextCodePoint(std::string_view s, std::size_t &i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + len > s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += len;
    return cp;
}

void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t nameLength(const WCHAR (&name)[32])
{
    std::size_t n = 0;
    while (n < 32 && name[n] != 0)
        ++n;
    return n;
}

bool sameNameText(const WCHAR (&a)[32], const WCHAR (&b)[32])
{
    const std::size_t n = nameLength(a);
    return n == nameLength(b) && std::equal(a, a + n, b);
}

} // namespace

TRegistryTZI PackRegistryTZI(const TIME_ZONE_INFORMATION &info)
{
    TRegistryTZI tzi;
    BYTE *p = tzi.bytes.data();
    putI32(p + kBiasAt, info.Bias);
    putI32(p + kStandardBiasAt, info.StandardBias);
    putI32(p + kDaylightBiasAt, info.DaylightBias);
    putRule(p + kStandardDateAt, info.StandardDate);
    putRule(p + kDaylightDateAt, info.DaylightDate);
    return tzi;
}

std::optional<TIME_ZONE_INFORMATION> UnpackRegistryTZI(const BYTE *tzi, std::size_t tziSize,
                                                       std::string_view standardName,
                                                       std::string_view daylightName)
{
    if (tzi == nullptr || tziSize != kRegistryTZISize)
        return std::nullopt;
    TIME_ZONE_INFORMATION info;
    info.Bias = getI32(tzi + kBiasAt);
    info.StandardBias = getI32(tzi + kStandardBiasAt);
    info.DaylightBias = getI32(tzi + kDaylightBiasAt);
    info.StandardDate = getRule(tzi + kStandardDateAt);
    info.DaylightDate = getRule(tzi + kDaylightDateAt);
    SetZoneName(info.StandardName, standardName);
    SetZoneName(info.DaylightName, daylightName);
    return info;
}

bool SetZoneName(WCHAR (&name)[32], std::string_view text)
{
    WCHAR units[32] = {};
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = nextCodePoint(text, i);
        const std::size_t need = cp >= 0x10000 ? 2 : 1;
        if (n + need > kZoneNameMaxUnits) {
            // Too long to keep whole: the name stays empty rather than cut.
            std::fill(std::begin(name), std::end(name), WCHAR{0});
            return false;
        }
        if (need == 2) {
            const char32_t v = cp - 0x10000;
            units[n++] = static_cast<WCHAR>(0xD800 + (v >> 10));
            units[n++] = static_cast<WCHAR>(0xDC00 + (v & 0x3FF));
        } else {
            units[n++] = static_cast<WCHAR>(cp);
        }
    }
    std::copy(std::begin(units), std::end(units), std::begin(name));
    return true;
}

std::string ZoneNameText(const WCHAR (&name)[32])
{
    const std::size_t n = nameLength(name);
    std::string out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t u = name[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && name[i + 1] >= 0xDC00 &&
            name[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (name[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

int CompareSystemTime(const SYSTEMTIME &a, const SYSTEMTIME &b)
{
    const WORD fa[8] = {a.wYear, a.wMonth, a.wDayOfWeek, a.wDay,
                        a.wHour, a.wMinute, a.wSecond, a.wMilliseconds};
    const WORD fb[8] = {b.wYear, b.wMonth, b.wDayOfWeek, b.wDay,
                        b.wHour, b.wMinute, b.wSecond, b.wMilliseconds};
    for (int i = 0; i < 8; ++i) {
        if (fa[i] != fb[i])
            return fa[i] < fb[i] ? -1 : 1;
    }
    return 0;
}

bool SameZoneInfo(const TIME_ZONE_INFORMATION &a, const TIME_ZONE_INFORMATION &b)
{
    // Names are compared as UTF-16 texts: with UTF-8 as the 8-bit code page every
    // character converts, so this is the same answer as comparing 8-bit texts.
    return a.Bias == b.Bias && a.StandardBias == b.StandardBias &&
           a.DaylightBias == b.DaylightBias &&
           CompareSystemTime(a.StandardDate, b.StandardDate) == 0 &&
           CompareSystemTime(a.DaylightDate, b.DaylightDate) == 0 &&
           sameNameText(a.StandardName, b.StandardName) &&
           sameNameText(a.DaylightName, b.DaylightName);
}
