// The program's one text decoder: UTF-8 and UTF-16.
#include "base/text_codec.h"

namespace textcodec {

// Judges by the lead byte's high bits alone. ASCII, stray continuation bytes and 0xF8 upwards all
// give 1, so decodeUtf8 must rule out ASCII before it can read 1 as malformed.
std::size_t utf8SequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// Needs i < s.size(), as the lead byte is read unchecked. A malformed step has length 1, so a
// caller's loop moves on and tries again at the very next byte.
Utf8Step decodeUtf8(std::string_view s, std::size_t i)
{
    constexpr Utf8Step kMalformed{kReplacement, 1, false};
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80)
        return {lead, 1, true};
    const std::size_t length = utf8SequenceLength(lead);
    // Subtracting i from the size, rather than adding length to i, cannot overflow.
    if (length == 1 || s.size() - i < length)
        return kMalformed;
    // The lead byte's payload: 5, 4 or 3 bits for 2, 3 or 4 bytes.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return kMalformed;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, so this overlong form is refused.
    constexpr char32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kMalformed;
    return {cp, length, true};
}

bool isValidUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Step step = decodeUtf8(s, i);
        if (!step.valid)
            return false;
        i += step.length;
    }
    return true;
}

// Takes c as given, with no test for surrogates or values above 0x10FFFF. U+00E9 becomes C3 A9.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t utf8CharCount(std::string_view s)
{
    std::size_t count = 0;
    for (const char c : s)
        count += isUtf8Continuation(c) ? 0 : 1;
    return count;
}

// `end` must be from 1 to s.size(), since it is decremented before any test.
std::size_t utf8CharStartBefore(std::string_view s, std::size_t end)
{
    std::size_t start = end - 1;
    while (start > 0 && isUtf8Continuation(s[start]))
        --start;
    return start;
}

std::string cutUtf8(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return std::string(text);
    std::size_t cut = maxBytes;
    // text[cut] is the first byte left out; while it is a continuation byte, the cut would split a
    // character. Cutting 61 C3 A9 to 2 bytes steps back to 1 and keeps only 61.
    while (cut > 0 && isUtf8Continuation(text[cut]))
        --cut;
    return std::string(text.substr(0, cut));
}

// Looks only at the tail: 61 E2 82 loses E2 82, as E2 announces three bytes. The loop repeats
// because the erasure may expose another unfinished lead.
std::string dropIncompleteUtf8End(std::string text)
{
    for (;;) {
        std::size_t lead = text.size();
        while (lead > 0 && isUtf8Continuation(text[lead - 1]))
            --lead;
        if (lead == 0)
            return text;
        const auto first = static_cast<unsigned char>(text[lead - 1]);
        if (text.size() - (lead - 1) >= utf8SequenceLength(first))
            return text;
        text.erase(lead - 1);
    }
}

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string units;
    // Enough for any input: no byte yields more than one unit, and four bytes make two.
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = decodeUtf8(text, i);
        i += step.length;
        if (step.codePoint >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            const char32_t v = step.codePoint - 0x10000;
            units += static_cast<char16_t>(0xD800 + (v >> 10));
            units += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            units += static_cast<char16_t>(step.codePoint);
        }
    }
    return units;
}

std::string utf16ToUtf8(std::u16string_view units)
{
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // Only a high surrogate directly followed by a low one is joined; an unpaired one becomes
        // kReplacement and the next unit is read on its own.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : char32_t(u));
        }
    }
    return out;
}

std::string utf16BytesToUtf8(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units += char16_t(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    std::string out = utf16ToUtf8(units);
    // The loop leaves an odd last byte unread; it shows as one kReplacement instead of vanishing.
    if (bytes.size() % 2 != 0)
        appendUtf8(out, kReplacement);
    return out;
}

} // namespace textcodec
