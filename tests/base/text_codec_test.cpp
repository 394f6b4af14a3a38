#include "base/text_codec.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(TextCodec, Utf8Validity)
{
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"plain", true},
        {"", true},
        {"\xC3\xA9", true},
        {"\xF0\x9F\x95\x90", true},       // U+1F550, a clock face
        {"\xEF\xBF\xBD", true},           // U+FFFD itself
        {"a\0b"s, true},                  // NUL is a character like any other
        {"\xE9", false},                  // Latin-1 e acute
        {"\xC0\xAF", false},              // overlong "/"
        {"\xE0\x80\xAF", false},          // overlong "/" in three bytes
        {"\xED\xA0\x80", false},          // a surrogate
        {"\xF4\x90\x80\x80", false},      // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},  // five-byte form
        {"\xE2\x82", false},              // cut short
        {"\xE2\x82" "a", false},          // a continuation byte missing
        {"\x80", false},                  // a continuation byte alone
    };
    for (const auto &c : cases)
        EXPECT_EQ(textcodec::isValidUtf8(c.bytes), c.valid) << c.bytes;
}

// A byte that starts no well-formed sequence is one U+FFFD and the next byte is read
// afresh, so that a damaged name keeps every character that is still whole.
TEST(TextCodec, MalformedBytesBecomeOneReplacementEach)
{
    struct Case {
        const char *what;
        std::string bytes;
        std::u16string units;
    } cases[] = {
        {"accented", "Z\xC3\xBCrich", u"Z\u00FCrich"},
        {"beyond the BMP as a pair", "\xF0\x9F\x95\x90", u"\U0001F550"},
        {"Latin-1 byte", "Z\xFCrich", u"Z\uFFFDrich"},
        {"cut-short sequence then ASCII", "\xE2\x82" "a", u"\uFFFD\uFFFDa"},
        {"surrogate bytes", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"truncated at the end", "a\xF0\x9F", u"a\uFFFD\uFFFD"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textcodec::utf8ToUtf16(c.bytes), c.units) << c.what;
}

TEST(TextCodec, Utf16PairsAndLoneSurrogates)
{
    struct Case {
        const char *what;
        std::u16string units;
        std::string bytes;
    } cases[] = {
        {"pair", u"\U0001F550", "\xF0\x9F\x95\x90"},
        {"lone high at the end", u"a\xD83D", "a\xEF\xBF\xBD"},
        {"lone low", u"\xDD50" "b", "\xEF\xBF\xBD" "b"},
        {"high then no low", u"\xD83D" "c", "\xEF\xBF\xBD" "c"},
        {"two highs then a low", u"\xD83D\xD83D\xDD50", "\xEF\xBF\xBD\xF0\x9F\x95\x90"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textcodec::utf16ToUtf8(c.units), c.bytes) << c.what;
    // Whole text goes there and back unchanged.
    const std::string text = "S\xC3\xA3o Paulo \xF0\x9F\x95\x90 \xE6\x9D\xB1\xE4\xBA\xAC";
    EXPECT_EQ(textcodec::utf16ToUtf8(textcodec::utf8ToUtf16(text)), text);
}

TEST(TextCodec, WalksCharactersBothWays)
{
    // One-, two-, three- and four-byte characters side by side.
    const std::string text = "a\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x95\x90";
    EXPECT_EQ(textcodec::utf8CharCount(text), 4u);
    EXPECT_EQ(textcodec::utf8CharCount(""), 0u);
    struct Case {
        std::size_t end, start;
    } cases[] = {{1, 0}, {3, 1}, {6, 3}, {10, 6}};
    for (const auto &c : cases)
        EXPECT_EQ(textcodec::utf8CharStartBefore(text, c.end), c.start) << c.end;
}

TEST(TextCodec, CutsKeepCharactersWhole)
{
    // A cut that lands inside a character backs off to its start.
    EXPECT_EQ(textcodec::cutUtf8("ab\xC3\xA9", 3), "ab");
    EXPECT_EQ(textcodec::cutUtf8("ab\xC3\xA9", 4), "ab\xC3\xA9");
    EXPECT_EQ(textcodec::cutUtf8("\xF0\x9F\x95\x90x", 3), "");
    EXPECT_EQ(textcodec::cutUtf8("abc", 2), "ab");

    // Every incomplete end goes, so that a second pass changes nothing.
    struct Case {
        std::string in, out;
    } ends[] = {
        {"ab\xC3", "ab"},
        {"ab\xC3\xA9", "ab\xC3\xA9"},
        {"ab\xE2\x82", "ab"},
        {"ab\xE2\xE2\xE2", "ab"},
        {"\x80\x80", "\x80\x80"}, // no lead byte at all: nothing to judge
    };
    for (const auto &c : ends) {
        EXPECT_EQ(textcodec::dropIncompleteUtf8End(c.in), c.out) << c.in;
        EXPECT_EQ(textcodec::dropIncompleteUtf8End(c.out), c.out) << c.in;
    }
}
