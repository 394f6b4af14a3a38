// The zone record's 44-byte stored form and the comparisons of two records.
#include "zoneclock/zone_record.h"

#include "base/text_codec.h"

#include <algorithm>
#include <cstdint>

namespace {

// Byte offsets inside the 44-byte value.
constexpr std::size_t kBiasAt = 0;
constexpr std::size_t kStandardBiasAt = 4;
constexpr std::size_t kDaylightBiasAt = 8;
// A rule takes 16 bytes, eight 16-bit words, so the second rule starts at 12 + 16 = 28 and ends at
// 44, the full size of the value.
constexpr std::size_t kStandardDateAt = 12;
constexpr std::size_t kDaylightDateAt = 28;

// Low byte first, spelled out by shifts so that the stored form does not depend on the byte order
// of the machine.
void putU16(win::BYTE *p, win::WORD v)
{
    p[0] = static_cast<win::BYTE>(v & 0xFF);
    p[1] = static_cast<win::BYTE>(v >> 8);
}

void putI32(win::BYTE *p, win::LONG v)
{
    // Shifting the unsigned copy gives the two's complement bytes of a negative bias: -120 becomes
    // 0xFFFFFF88 and is stored as 88 FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<win::BYTE>(u >> (8 * i));
}

win::WORD getU16(const win::BYTE *p)
{
    return static_cast<win::WORD>(p[0] | (p[1] << 8));
}

win::LONG getI32(const win::BYTE *p)
{
    std::uint32_t u = 0;
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<win::LONG>(u); // two's complement: C4 FF FF FF is -60
}

void putRule(win::BYTE *p, const win::SYSTEMTIME &r)
{
    // The weekday stands between month and day. getRule reads the words in this same order, so the
    // two must change together.
    const win::WORD fields[8] = {r.wYear, r.wMonth, r.wDayOfWeek, r.wDay,
                            r.wHour, r.wMinute, r.wSecond, r.wMilliseconds};
    for (int i = 0; i < 8; ++i)
        putU16(p + 2 * i, fields[i]);
}

win::SYSTEMTIME getRule(const win::BYTE *p)
{
    win::SYSTEMTIME r;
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

// Stops at 32 units, so a name that fills the array without a terminator is not read past its end.
std::size_t nameLength(const win::WCHAR (&name)[32])
{
    std::size_t n = 0;
    while (n < 32 && name[n] != 0)
        ++n;
    return n;
}

// Units after the terminator do not count, so leftovers of an earlier, longer name cannot make two
// equal names differ.
bool sameNameText(const win::WCHAR (&a)[32], const win::WCHAR (&b)[32])
{
    const std::size_t n = nameLength(a);
    return n == nameLength(b) && std::equal(a, a + n, b);
}

} // namespace

// The names have no place in the 44 bytes; UnpackRegistryTZI takes them as separate arguments.
TRegistryTZI PackRegistryTZI(const win::TIME_ZONE_INFORMATION &info)
{
    TRegistryTZI tzi;
    win::BYTE *p = tzi.bytes.data();
    putI32(p + kBiasAt, info.Bias);
    putI32(p + kStandardBiasAt, info.StandardBias);
    putI32(p + kDaylightBiasAt, info.DaylightBias);
    putRule(p + kStandardDateAt, info.StandardDate);
    putRule(p + kDaylightDateAt, info.DaylightDate);
    return tzi;
}

// A null pointer or any other size gives nullopt before a byte is read. A name too long for its
// field does not fail the record: SetZoneName's result is ignored and that name is left empty.
std::optional<win::TIME_ZONE_INFORMATION> UnpackRegistryTZI(const win::BYTE *tzi, std::size_t tziSize,
                                                       std::string_view standardName,
                                                       std::string_view daylightName)
{
    if (tzi == nullptr || tziSize != kRegistryTZISize)
        return std::nullopt;
    win::TIME_ZONE_INFORMATION info;
    info.Bias = getI32(tzi + kBiasAt);
    info.StandardBias = getI32(tzi + kStandardBiasAt);
    info.DaylightBias = getI32(tzi + kDaylightBiasAt);
    info.StandardDate = getRule(tzi + kStandardDateAt);
    info.DaylightDate = getRule(tzi + kDaylightDateAt);
    SetZoneName(info.StandardName, standardName);
    SetZoneName(info.DaylightName, daylightName);
    return info;
}

// Length is counted in UTF-16 units, so a character outside the basic plane counts as two. False
// means the text did not fit and the previous name is gone too.
bool SetZoneName(win::WCHAR (&name)[32], std::string_view text)
{
    const std::u16string units = textcodec::utf8ToUtf16(text);
    // Too long to keep whole: the name stays empty rather than cut.
    const bool fits = units.size() <= kZoneNameMaxUnits;
    // Clearing the whole array first removes the tail of a longer old name, which the copy alone
    // would leave behind.
    std::fill(std::begin(name), std::end(name), win::WCHAR{0});
    if (fits)
        std::copy(units.begin(), units.end(), std::begin(name));
    return fits;
}

std::string ZoneNameText(const win::WCHAR (&name)[32])
{
    return textcodec::utf16ToUtf8(std::u16string_view(name, nameLength(name)));
}

// The first differing field decides, and the weekday comes before the day, so the order is not
// always that of the calendar: within one month, Sunday the 8th (weekday 0) sorts before Monday
// the 2nd (weekday 1). Zero means all eight fields match.
int CompareSystemTime(const win::SYSTEMTIME &a, const win::SYSTEMTIME &b)
{
    const win::WORD fa[8] = {a.wYear, a.wMonth, a.wDayOfWeek, a.wDay,
                        a.wHour, a.wMinute, a.wSecond, a.wMilliseconds};
    const win::WORD fb[8] = {b.wYear, b.wMonth, b.wDayOfWeek, b.wDay,
                        b.wHour, b.wMinute, b.wSecond, b.wMilliseconds};
    for (int i = 0; i < 8; ++i) {
        if (fa[i] != fb[i])
            return fa[i] < fb[i] ? -1 : 1;
    }
    return 0;
}

// Records with the same biases and rules but different names count as different.
bool SameZoneInfo(const win::TIME_ZONE_INFORMATION &a, const win::TIME_ZONE_INFORMATION &b)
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
