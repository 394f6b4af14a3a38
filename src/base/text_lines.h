#pragma once
// The settings list: lines of text as the settings file holds them, and the
// integer grammar its values are read with; the NUL cut, the UTF-8 mark and the
// line ends of every text file the program reads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace textlines {

// The settings file holds a few short lines and the lines kept after them: no more
// than this is ever read of it, however large the file.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// A text read from a file ends at its first NUL byte, if it has one.
std::string_view beforeNul(std::string_view bytes);
// `bytes` without the UTF-8 byte-order mark that opens it, if one does.
std::string_view withoutUtf8Mark(std::string_view bytes);

// Lines end at CR LF, a lone CR or a lone LF; a NUL byte ends the text; a last
// line without an end still counts; a line end at the very end adds no empty line.
std::vector<std::string> splitLines(std::string_view bytes);
// splitLines's lines joined again by one LF each, none after the last. Line ends
// are ASCII in UTF-8 and in the 8-bit code pages alike, so this may come before
// the text is decoded.
std::string uniformLineEnds(std::string_view bytes);
// The settings file's bytes as 8-bit text: a UTF-8 byte-order mark at the start is
// skipped, and a file that opens with a UTF-16 mark (little- or big-endian) is the
// same text in UTF-16, decoded to UTF-8 (an unpaired surrogate or a last odd byte
// becomes U+FFFD). Marks are peeled until none opens the text, so that lines read
// from it and written back read the same again.
std::string settingsText(std::string_view bytes);
// splitLines of settingsText: the settings file's lines as start-up reads them.
std::vector<std::string> readSettingsLines(std::string_view bytes);
// The lines of a file's first maxBytes, given more than that when the file is
// larger: the line that runs on past them is not one of them, so that a cut line
// never passes for a value.
std::vector<std::string> readSettingsLines(std::string_view bytes, std::size_t maxBytes);
// A text read from a file, as a message quotes it: valid UTF-8 (a malformed byte or
// a control character other than a tab becomes U+FFFD) and at most maxChars characters, an ellipsis
// telling the cut.
std::string quotable(std::string_view text, std::size_t maxChars = 40);
// Every line followed by CR LF, the last one included.
std::string joinLines(const std::vector<std::string> &lines);

// Line `index` of the list; EListError "List index out of bounds" past the end.
const std::string &lineAt(const std::vector<std::string> &lines, int index);
void setLineAt(std::vector<std::string> &lines, int index, const std::string &text);

// value = { " " } ( [ "+" | "-" ] digit { digit } | "$" hex [ hex ... 8 in all ] )
// Nothing may follow. Decimal values must lie within 32 bits; hex ones are the 32
// bits read as a signed value. EConvertError "'%s' is not a valid integer value".
std::int32_t StrToInt(const std::string &text);
// Decimal, "-" when negative, no leading zeros or blanks.
std::string IntToStr(std::int32_t value);

} // namespace textlines
