// The colour and font files' records: what their bytes become, and back.
#include "appearance/appearance_records.h"

#include "base/text_codec.h"

#include <algorithm>

namespace {

constexpr std::size_t kNameLength = 0;
constexpr std::size_t kName = 1;
constexpr std::size_t kMaxNameBytes = 31;
constexpr std::size_t kSize = 32;
constexpr std::size_t kStyle = 34;
constexpr std::size_t kFiller = 35;
constexpr std::size_t kColor = 36;
constexpr TFontStyles kStyleBits = fsBold | fsItalic | fsUnderline | fsStrikeOut;

} // namespace

namespace appearance {

std::optional<TColor> colorFromRecord(std::string_view bytes)
{
    if (bytes.size() < kColorRecordBytes)
        return std::nullopt;
    TColor c = 0;
    for (std::size_t i = 0; i < kColorRecordBytes; ++i)
        c |= TColor(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return c;
}

std::string colorRecord(TColor c)
{
    std::string bytes(kColorRecordBytes, '\0');
    for (std::size_t i = 0; i < kColorRecordBytes; ++i)
        bytes[i] = static_cast<char>((c >> (8 * i)) & 0xFF);
    return bytes;
}

TFontFileRecord fontRecordFrom(const TFont &font)
{
    TFontFileRecord r{}; // unused name bytes and the filler stay 0
    std::string name = textcodec::cutUtf8(font.Name(), kMaxNameBytes);
    r[kNameLength] = static_cast<std::uint8_t>(name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
        r[kName + i] = static_cast<std::uint8_t>(name[i]);
    auto size = static_cast<std::uint16_t>(font.Size()); // the low 16 bits
    r[kSize] = size & 0xFF;
    r[kSize + 1] = size >> 8;
    r[kStyle] = font.Style() & kStyleBits;
    r[kFiller] = 0;
    for (std::size_t i = 0; i < 4; ++i)
        r[kColor + i] = (font.Color() >> (8 * i)) & 0xFF;
    return r;
}

void applyFontRecord(const TFontFileRecord &r, TFont &font)
{
    if (std::size_t length = r[kNameLength]; length > 0) {
        length = std::min(length, kMaxNameBytes);
        std::string name(reinterpret_cast<const char *>(&r[kName]), length);
        // A face name never ends in half a character: a damaged one that did would
        // otherwise lose one more byte each time it is saved and read again.
        font.SetName(textcodec::dropIncompleteUtf8End(std::move(name)));
    }
    font.SetSize(r[kSize] | (r[kSize + 1] << 8));
    font.SetStyle(r[kStyle] & kStyleBits);
    TColor color = 0;
    for (std::size_t i = 0; i < 4; ++i)
        color |= TColor(r[kColor + i]) << (8 * i);
    font.SetColor(color);
}

} // namespace appearance
