#pragma once
// The program's one text decoder: UTF-8, which is also the 8-bit code page here,
// and UTF-16, one code point at a time, whole texts, and cuts that keep characters
// whole.
//
// A UTF-8 sequence is well formed when its lead byte announces 2 to 4 bytes, every
// byte after it is a continuation byte, and the code point is neither overlong nor
// a surrogate nor beyond U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace textcodec {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at s[i] and the bytes it takes; where no well-formed sequence
// starts at i, `valid` is false, the code point U+FFFD and the length 1, so that a
// reader resumes at the next byte. i < s.size().
struct Utf8Step {
    char32_t codePoint;
    std::size_t length;
    bool valid;
};
Utf8Step decodeUtf8(std::string_view s, std::size_t i);

// The bytes a sequence starting with `lead` takes by its lead byte alone: 1 for
// ASCII and for a byte that leads nothing.
std::size_t utf8SequenceLength(unsigned char lead);

bool isValidUtf8(std::string_view s);

// Whether a byte continues a sequence (10xxxxxx) rather than starting one.
constexpr bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The characters of well-formed `s`, its bytes that start one.
std::size_t utf8CharCount(std::string_view s);

// Where the character of well-formed `s` that ends at byte `end` starts. 0 < end.
std::size_t utf8CharStartBefore(std::string_view s, std::size_t end);

void appendUtf8(std::string &out, char32_t codePoint);

// At most `maxBytes` of `text`, backed off over continuation bytes so that the last
// character cut is not left in halves.
std::string cutUtf8(std::string_view text, std::size_t maxBytes);

// `text` without the incomplete sequences at its end: every one goes, not only the
// last, so that a damaged text ending in several lead bytes is whole after one pass.
std::string dropIncompleteUtf8End(std::string text);

// A malformed byte becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
// A surrogate without its partner becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view units);
// UTF-16 as bytes, two a unit in the given order; an odd last byte, a unit cut in
// half, becomes U+FFFD.
std::string utf16BytesToUtf8(std::string_view bytes, bool bigEndian);

} // namespace textcodec
