// Reader of the system's compiled zone files (TZif).
#include "tz/tzif.h"

#include <cstring>

namespace {

// A file is hostile: no count is trusted further than the bytes that are there.
// Offsets beyond 26 hours either way are not local time anywhere.
constexpr std::int64_t kMaxOffsetSeconds = 26 * 3600;
constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kMaxFooterBytes = 1024;
// Far beyond any real transition (zic's earliest is -2^59), near enough that adding
// an offset can never overflow.
constexpr std::int64_t kMaxTimeMagnitude = std::int64_t{1} << 62;

struct Header {
    int version = 1;
    std::uint32_t isUtCount = 0, isStdCount = 0, leapCount = 0;
    std::uint32_t timeCount = 0, typeCount = 0, charCount = 0;
};

std::uint32_t readBigEndian32(std::string_view b, std::size_t pos)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[pos + i]);
    return v;
}

std::int64_t readBigEndianSigned(std::string_view b, std::size_t pos, std::size_t width)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < width; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[pos + i]);
    if (width == 4)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return static_cast<std::int64_t>(v);
}

// header = "TZif" version(1) unused(15) isutcnt timecnt... (six 32-bit big-endian counts)
// Returns the position after the header, or npos.
std::size_t parseHeader(std::string_view b, std::size_t pos, Header &h)
{
    if (b.size() < pos || b.size() - pos < kHeaderBytes)
        return std::string_view::npos;
    if (b.substr(pos, 4) != "TZif")
        return std::string_view::npos;
    const char v = b[pos + 4];
    if (v == '\0')
        h.version = 1;
    else if (v >= '2' && v <= '9')
        h.version = v - '0'; // later versions keep the layout of version 4
    else
        return std::string_view::npos;
    std::size_t p = pos + 20;
    h.isUtCount = readBigEndian32(b, p);
    h.isStdCount = readBigEndian32(b, p + 4);
    h.leapCount = readBigEndian32(b, p + 8);
    h.timeCount = readBigEndian32(b, p + 12);
    h.typeCount = readBigEndian32(b, p + 16);
    h.charCount = readBigEndian32(b, p + 20);
    if (h.typeCount == 0 || h.typeCount > 256 || h.charCount == 0)
        return std::string_view::npos;
    if ((h.isUtCount != 0 && h.isUtCount != h.typeCount) ||
        (h.isStdCount != 0 && h.isStdCount != h.typeCount))
        return std::string_view::npos;
    return pos + kHeaderBytes;
}

// Bytes of the data block that follows a header, in 64-bit arithmetic so that no
// count can wrap: the size is checked against the file before anything is read.
std::uint64_t dataBlockBytes(const Header &h, std::size_t timeWidth)
{
    return std::uint64_t{h.timeCount} * (timeWidth + 1) + std::uint64_t{h.typeCount} * 6 +
           std::uint64_t{h.charCount} + std::uint64_t{h.leapCount} * (timeWidth + 4) +
           std::uint64_t{h.isStdCount} + std::uint64_t{h.isUtCount};
}

// block = times(timecnt * width) indexes(timecnt) ttinfo(typecnt * 6) chars(charcnt)
//         leaps(leapcnt * (width + 4)) isstd(isstdcnt) isut(isutcnt)
// Fills zone; returns the position after the block, or npos.
std::size_t parseDataBlock(std::string_view b, std::size_t pos, const Header &h,
                           std::size_t timeWidth, TzifZone &zone)
{
    const std::uint64_t need = dataBlockBytes(h, timeWidth);
    if (b.size() < pos || need > b.size() - pos)
        return std::string_view::npos;

    std::size_t p = pos;
    zone.transitionTimes.clear();
    zone.transitionTimes.reserve(h.timeCount);
    for (std::uint32_t i = 0; i < h.timeCount; ++i, p += timeWidth) {
        const std::int64_t t = readBigEndianSigned(b, p, timeWidth);
        if (t < -kMaxTimeMagnitude || t > kMaxTimeMagnitude)
            return std::string_view::npos;
        if (!zone.transitionTimes.empty() && t <= zone.transitionTimes.back())
            return std::string_view::npos;
        zone.transitionTimes.push_back(t);
    }
    zone.transitionTypes.assign(reinterpret_cast<const std::uint8_t *>(b.data() + p),
                                reinterpret_cast<const std::uint8_t *>(b.data() + p) + h.timeCount);
    for (std::uint8_t idx : zone.transitionTypes)
        if (idx >= h.typeCount)
            return std::string_view::npos;
    p += h.timeCount;

    const std::size_t typesAt = p;
    const std::size_t charsAt = typesAt + std::size_t{h.typeCount} * 6;
    const std::string_view chars = b.substr(charsAt, h.charCount);
    zone.types.clear();
    zone.types.reserve(h.typeCount);
    for (std::uint32_t i = 0; i < h.typeCount; ++i) {
        const std::size_t q = typesAt + std::size_t{i} * 6;
        const std::int64_t offset = readBigEndianSigned(b, q, 4);
        const auto isDst = static_cast<unsigned char>(b[q + 4]);
        const auto abbrIndex = static_cast<unsigned char>(b[q + 5]);
        if (offset <= -kMaxOffsetSeconds || offset >= kMaxOffsetSeconds || isDst > 1 ||
            abbrIndex >= chars.size())
            return std::string_view::npos;
        const std::size_t nul = chars.find('\0', abbrIndex);
        if (nul == std::string_view::npos)
            return std::string_view::npos;
        zone.types.push_back(TzifType{static_cast<std::int32_t>(offset), isDst == 1,
                                      std::string(chars.substr(abbrIndex, nul - abbrIndex))});
    }
    return pos + static_cast<std::size_t>(need);
}

// footer = "\n" [ tz-string ] "\n"
std::size_t parseFooter(std::string_view b, std::size_t pos, std::string &footer)
{
    if (pos >= b.size() || b[pos] != '\n')
        return std::string_view::npos;
    const std::size_t end = b.find('\n', pos + 1);
    if (end == std::string_view::npos || end - pos - 1 > kMaxFooterBytes)
        return std::string_view::npos;
    footer.assign(b.substr(pos + 1, end - pos - 1));
    for (char c : footer)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
            return std::string_view::npos;
    return end + 1;
}

} // namespace

// file = header1 block1(32-bit) [ header2 block2(64-bit) footer ]   (footer from version 2 on)
std::optional<TzifZone> ParseTzif(std::string_view bytes)
{
    if (bytes.size() > kMaxTzifBytes)
        return std::nullopt;
    Header first;
    std::size_t pos = parseHeader(bytes, 0, first);
    if (pos == std::string_view::npos)
        return std::nullopt;

    TzifZone zone;
    zone.version = first.version > 4 ? 4 : first.version;
    if (first.version == 1) {
        if (parseDataBlock(bytes, pos, first, 4, zone) == std::string_view::npos)
            return std::nullopt;
        return zone;
    }

    // The 32-bit block of a later version is only skipped, but it must be there.
    const std::uint64_t skip = dataBlockBytes(first, 4);
    if (skip > bytes.size() - pos)
        return std::nullopt;
    pos += static_cast<std::size_t>(skip);

    Header second;
    pos = parseHeader(bytes, pos, second);
    if (pos == std::string_view::npos || second.version != first.version)
        return std::nullopt;
    pos = parseDataBlock(bytes, pos, second, 8, zone);
    if (pos == std::string_view::npos)
        return std::nullopt;
    if (parseFooter(bytes, pos, zone.footer) == std::string_view::npos)
        return std::nullopt;
    return zone;
}
