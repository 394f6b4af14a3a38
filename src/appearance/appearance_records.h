#pragma once
// The records of the colour and font files, read and written byte by byte. Kept
// apart from the dialogs so that what a file's bytes become is checked on its own.

#include "toolkit/graphics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The colour file holds one TColor, little-endian; a longer file counts its first
// four bytes.
constexpr std::size_t kColorRecordBytes = 4;

// The font file's only record, kept as its bytes (little-endian):
//   0      name length (0..31)
//   1..31  face name, UTF-8, cut on a character boundary
//   32..33 size in points, unsigned 16-bit
//   34     style: bit 0 bold, 1 italic, 2 underline, 3 strike-out
//   35     filler, written 0
//   36..39 text colour, a TColor
using TFontFileRecord = std::array<std::uint8_t, 40>;
static_assert(sizeof(TFontFileRecord) == 40, "the font file holds exactly one 40-byte record");

namespace appearance {

// The colour the file's bytes hold; empty when there are fewer than four, so that
// a short file is never half-applied.
std::optional<TColor> colorFromRecord(std::string_view bytes);
std::string colorRecord(TColor color);

TFontFileRecord fontRecordFrom(const TFont &font);
// Applies the record to `font`: a name length of 0 keeps the face.
void applyFontRecord(const TFontFileRecord &record, TFont &font);

} // namespace appearance
