// Lines of the text files read, the settings list and the integers it holds.
#include "base/text_lines.h"

#include "base/errors.h"
#include "base/text_codec.h"
#include "base/translation.h"

#include <optional>

namespace textlines {

namespace {

// Both the 3-byte mark and the 2-byte marks below are compared as raw bytes. None is a prefix of
// another, so the order in which settingsText tests them does not matter.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

} // namespace

// Without a NUL, find gives npos and substr then keeps everything. The result is a view into the
// caller's bytes and lives no longer than they do.
std::string_view beforeNul(std::string_view bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

// Takes off one mark only; settingsText calls it in a loop to peel repeated ones.
std::string_view withoutUtf8Mark(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    return bytes;
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    bytes = beforeNul(bytes);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // Testing pos here is what keeps a final line end from adding an empty line: "a\n" gives "a",
    // then pos is 2, the size, and the loop ends. "\n\n" still gives two empty lines.
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(pos));
            break;
        }
        lines.emplace_back(bytes.substr(pos, end - pos));
        // Step over the line end, and over an LF right after a CR, so that CR LF counts once. An
        // LF followed by a CR counts as two ends.
        pos = end + 1;
        if (bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return lines;
}

std::string uniformLineEnds(std::string_view bytes)
{
    const std::vector<std::string> lines = splitLines(bytes);
    std::string out;
    // Enough for the whole result: each LF written stands for a line end of one or two bytes in
    // the input.
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += lines[i];
    }
    return out;
}

// `bytes` may come to view `decoded`, so `decoded` must outlive the loop and the result is copied
// out at the end. Example: FF FE FF FE 41 00 loses its first mark and decodes to EF BB BF 41; the
// next round peels that UTF-8 mark and leaves "A".
std::string settingsText(std::string_view bytes)
{
    std::string decoded;
    for (;;) {
        if (bytes.starts_with(kUtf8Mark)) {
            bytes = withoutUtf8Mark(bytes);
        } else if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
            // What this gives is UTF-8, which never holds the bytes FE or FF: no
            // second UTF-16 mark can follow.
            decoded = textcodec::utf16BytesToUtf8(bytes.substr(2), bytes[0] == '\xFE');
            bytes = decoded;
        } else {
            break;
        }
    }
    return std::string(bytes);
}

std::vector<std::string> readSettingsLines(std::string_view bytes)
{
    return splitLines(settingsText(bytes));
}

std::vector<std::string> readSettingsLines(std::string_view bytes, std::size_t maxBytes)
{
    // Only a size above maxBytes tells that the file goes on, so a caller that reads a limited
    // amount must read at least one byte more than maxBytes.
    if (bytes.size() <= maxBytes)
        return readSettingsLines(bytes);
    const std::string text = settingsText(bytes.substr(0, maxBytes));
    std::string_view kept = beforeNul(text);
    // Before a NUL the text has ended anyway; else the last line ends past the cut.
    if (kept.size() == text.size()) {
        // Keep up to and including the last line end. With maxBytes 5, "ab\r\ncd" is cut to
        // "ab\r\nc" and yields just "ab"; with no line end at all, nothing is kept. A character
        // halved by the cut falls in the dropped part too.
        const std::size_t end = kept.find_last_of("\r\n");
        kept = end == std::string_view::npos ? std::string_view() : kept.substr(0, end + 1);
    }
    return splitLines(kept);
}

std::string quotable(std::string_view text, std::size_t maxChars)
{
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++chars) {
        // Reached only while text remains, so a text of exactly maxChars characters gets no
        // ellipsis. The ellipsis comes on top of the limit: "abcd" with 3 gives "abc" and the
        // ellipsis.
        if (chars == maxChars) {
            textcodec::appendUtf8(out, U'\u2026');
            break;
        }
        const textcodec::Utf8Step step = textcodec::decodeUtf8(text, i);
        const bool control = (step.codePoint < 0x20 && step.codePoint != '\t') || (step.codePoint >= 0x7F && step.codePoint < 0xA0);
        textcodec::appendUtf8(out, step.valid && !control ? step.codePoint : textcodec::kReplacement);
        i += step.length;
    }
    return out;
}

std::string joinLines(const std::vector<std::string> &lines)
{
    std::string out;
    for (const auto &line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

// The reference points into the list and holds only until the list is changed in a way that moves
// or removes the line.
const std::string &lineAt(const std::vector<std::string> &lines, int index)
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size())
        //: A fault of the program itself: a line of a list was asked for that the list does not have
        throw EListError(i18n::translate("TextLines", "List index out of bounds"));
    return lines[static_cast<std::size_t>(index)];
}

void setLineAt(std::vector<std::string> &lines, int index, const std::string &text)
{
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size())
        throw EListError(i18n::translate("TextLines", "List index out of bounds"));
    lines[static_cast<std::size_t>(index)] = text;
}

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// hex = "$" hexdigit{1,8}, the 32 bits taken as signed.
std::optional<std::int32_t> parseHex(std::string_view s)
{
    // Eight digits fill the 32 bits exactly; a ninth would shift the first one out, so even
    // leading zeros count towards the limit.
    if (s.empty() || s.size() > 8)
        return std::nullopt;
    std::uint32_t v = 0;
    for (char c : s) {
        int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(v);
}

// decimal = [ "+" | "-" ] digit { digit }, within -2147483648 .. 2147483647.
std::optional<std::int32_t> parseDecimal(std::string_view s)
{
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        // Stopping at the first excess keeps v far from overflowing 64 bits, however long the
        // text. 2147483648 itself must pass here, since with a minus sign it is the lowest valid
        // value; without one, the test after the loop refuses it.
        if (v > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace

std::int32_t StrToInt(const std::string &text)
{
    std::string_view s(text);
    // Only blanks are skipped, and only in front: a leading tab or a trailing blank makes the text
    // invalid. A sign before "$" fails as well, because such a text goes to parseDecimal.
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    std::optional<std::int32_t> v;
    if (!s.empty() && s.front() == '$')
        v = parseHex(s.substr(1));
    else
        v = parseDecimal(s);
    if (!v)
        //: %1: the text that was read where a number belongs
        throw EConvertError(i18n::arg(i18n::translate("TextLines", "'%1' is not a valid integer value"), quotable(text)));
    return *v;
}

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

} // namespace textlines
