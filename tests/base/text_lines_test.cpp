/*
 * Checks the functions that turn the bytes of a settings file into lines and numbers, and back
 * again. The larger tests run a table of inputs through one function and compare the whole result,
 * so a new case is a new row. Splitting is tested by itself first; reading then adds the handling
 * of marks, UTF-16 and a size limit, and its results are joined and read again to show that the
 * lines survive the round trip. The rest covers quoting, indexed access with its error, and
 * conversion between text and 32-bit integers.
 */
#include "base/text_lines.h"

#include "base/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;
using Lines = std::vector<std::string>;

TEST(TextLines, SplitsTheWaysASettingsFileEndsItsLines)
{
    // A line end closes a line rather than separating two, so the default file gives no empty line
    // after "3". CR LF counts as one end, while LF CR is two. The NUL case needs the s suffix
    // because a plain literal would stop at the NUL, and it is split before the 2 because \02
    // would be read as one octal escape.
    struct Case {
        const char *what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"default file", "0\r\n1\r\n2\r\n3\r\n", {"0", "1", "2", "3"}},
        {"last line without end", "5\r\n5\r\n5\r\n5", {"5", "5", "5", "5"}},
        {"lone LF", "0\n1\n2\n3\n", {"0", "1", "2", "3"}},
        {"lone CR", "0\r1\r2", {"0", "1", "2"}},
        {"LF CR is two ends", "0\n\r1", {"0", "", "1"}},
        {"empty line among others", "0\r\n\r\n2\r\n", {"0", "", "2"}},
        {"NUL ends the text", "0\r\n1\0" "2\r\n3\r\n"s, {"0", "1"}},
        {"empty file", "", {}},
        {"one line end only", "\r\n", {""}},
        {"blanks kept", " 7\r\n7 \r\n", {" 7", "7 "}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textlines::splitLines(c.bytes), c.lines) << c.what;
}

// The help texts' form: the same lines, each end one LF, none after the last.
TEST(TextLines, UniformLineEndsKeepEveryLineAndEmptyOnes)
{
    // "a\r\n\r\n" holds the lines "a" and "", so the one LF between them is all that remains. A
    // single empty line comes out as empty text.
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"a\r\nb\rc\nd", "a\nb\nc\nd"},
        {"a\r\n\r\n", "a\n"},
        {"\r\n", ""},
        {"a\n\rb\0c"s, "a\n\nb"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textlines::uniformLineEnds(c.bytes), c.text);
}

// Files saved by other editors: a UTF-8 mark, or UTF-16 text with its mark, read
// as the plain file would.
TEST(TextLines, SettingsFilesFromOtherEditors)
{
    // Hex escapes take in every hex digit that follows, so the literals are split before a digit
    // such as 5. In the case beyond ASCII, the units D83D DE0D form U+1F60D, four bytes in UTF-8.
    // Half a pair, or a lone last byte, becomes U+FFFD instead.
    struct Case {
        const char *what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" "5\r\n6\r\n", {"5", "6"}},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", {}},
        {"UTF-16 LE", "\xFF\xFE" "5\0\r\0\n\0" "6\0"s, {"5", "6"}},
        {"UTF-16 BE", "\xFE\xFF\0" "5\0\r\0\n\0" "6"s, {"5", "6"}},
        {"UTF-16 beyond ASCII", "\xFF\xFE\xE9\0\x3D\xD8\x0D\xDE"s, {"\xC3\xA9\xF0\x9F\x98\x8D"}},
        {"UTF-16 unpaired surrogate and odd last byte", "\xFF\xFE\x00\xD8" "7\0" "8"s,
         {"\xEF\xBF\xBD" "7\xEF\xBF\xBD"}},
        {"UTF-16 NUL ends the text", "\xFF\xFE" "1\0\0\0" "2\0"s, {"1"}},
        {"a mark inside UTF-16 is peeled too", "\xFF\xFE\xFF\xFE" "4\0"s, {"4"}},
        {"a mark not at the start is text", "1\r\n\xEF\xBB\xBF" "2", {"1", "\xEF\xBB\xBF" "2"}},
        {"Latin-1 text stays bytes", "\xE9\r\n", {"\xE9"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Lines lines = textlines::readSettingsLines(c.bytes);
        EXPECT_EQ(lines, c.lines);
        // Written back (8-bit, CR LF) and read again: the same lines.
        EXPECT_EQ(textlines::readSettingsLines(textlines::joinLines(lines)), lines);
    }
}

// A file larger than a settings file can be: its first lines are read, the one cut
// by the limit is not, and nothing past the limit is looked at.
TEST(TextLines, ALargerFileGivesTheLinesOfItsStart)
{
    const std::string good = "4\r\n5\r\n6\r\n7\r\n";
    struct Case {
        const char *what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"good lines, then NUL bytes", good + std::string(100, '\0'), {"4", "5", "6", "7"}},
        {"good lines, then many more", good + std::string(100, '8'), {"4", "5", "6", "7"}},
        {"a line cut by the limit", "4\n5\n6\n7\n1234567", {"4", "5", "6", "7"}},
        {"one line longer than the limit", std::string(100, '1'), {}},
        {"UTF-16, cut in a unit", "\xFF\xFE" "4\0\n\0" "5\0\n\0" "6\0\n\0" "7\0\n\0" "8\0" "9\0"s,
         {"4", "5", "6", "7"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The limit is one byte short of each input, so every case counts as too large. For the 15
        // bytes of "4\n5\n6\n7\n1234567" it is 14, and the unfinished "123456" is dropped.
        EXPECT_EQ(textlines::readSettingsLines(c.bytes, c.bytes.size() - 1), c.lines);
    }
    // Within the limit, as the whole file reads.
    EXPECT_EQ(textlines::readSettingsLines("1\n2", 3), (Lines{"1", "2"}));
}

TEST(TextLines, QuotedTextIsReadableAndShort)
{
    EXPECT_EQ(textlines::quotable("7 "), "7 ");
    // Control bytes and bytes that are not valid UTF-8 are each replaced by U+FFFD, but a tab
    // stays.
    EXPECT_EQ(textlines::quotable("a\x01\xFF\tb"), "a\uFFFD\uFFFD\tb");
    EXPECT_EQ(textlines::quotable(std::string(50, 'x'), 4), "xxxx\u2026");
    // The limit counts characters, not bytes: two of these letters are four bytes and both are
    // kept before the ellipsis.
    EXPECT_EQ(textlines::quotable("\u00e9\u00e9\u00e9", 2), "\u00e9\u00e9\u2026");
}

TEST(TextLines, JoinEndsEveryLineWithCrLf)
{
    EXPECT_EQ(textlines::joinLines({"0", "1", "2", "3"}), "0\r\n1\r\n2\r\n3\r\n");
    EXPECT_EQ(textlines::joinLines({"0", "10", "", "-1"}), "0\r\n10\r\n\r\n-1\r\n");
    EXPECT_EQ(textlines::joinLines({}), "");
}

TEST(TextLines, LineAccessPastTheEndFails)
{
    Lines lines{"0", "1", "2"};
    EXPECT_EQ(textlines::lineAt(lines, 2), "2");
    // 3 is the first index past the end; -1 must be refused as well, not taken as a huge unsigned
    // index.
    for (int bad : {3, -1}) {
        try {
            textlines::lineAt(lines, bad);
            ADD_FAILURE() << bad;
        } catch (const EListError &e) {
            EXPECT_STREQ(e.what(), "List index out of bounds");
        }
        EXPECT_THROW(textlines::setLineAt(lines, bad, "9"), EListError);
    }
    textlines::setLineAt(lines, 1, "-1");
    // Besides the one good write, this shows that the refused writes neither grew nor changed the
    // list.
    EXPECT_EQ(lines, (Lines{"0", "-1", "2"}));
}

// Spaces may lead but not trail, and a tab is refused on either side. Hexadecimal after $ covers
// all 32 bits and wraps, so $FFFFFFFF is -1, while decimal text must fit the signed range. The
// minimum is written as -2147483647 - 1 because 2147483648 does not fit an int.
TEST(TextLines, StrToIntReadsTheSettingsGrammar)
{
    struct Case {
        const char *text;
        std::int32_t value;
    } good[] = {
        {"0", 0},           {"10", 10},         {" 7", 7},
        {"   42", 42},      {"+2", 2},          {"-0", 0},
        {"-1", -1},         {"$A", 10},         {"$a", 10},
        {"$7FFFFFFF", 2147483647}, {"$FFFFFFFF", -1}, {"$80000000", -2147483647 - 1},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"007", 7},         {" $10", 16},
    };
    for (const auto &c : good)
        EXPECT_EQ(textlines::StrToInt(c.text), c.value) << c.text;

    const char *bad[] = {"", " ", "7 ", "+", "-", "$", "$123456789", "$G", "2147483648",
                         "-2147483649", "1e3", "0x10", "+-1", "\t7", "7\t", "99999999999999999999"};
    for (const char *text : bad) {
        try {
            textlines::StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.what(), "'"s + text + "' is not a valid integer value");
        }
    }
}

TEST(TextLines, IntToStrWritesPlainDecimal)
{
    EXPECT_EQ(textlines::IntToStr(10), "10");
    EXPECT_EQ(textlines::IntToStr(-1), "-1");
    // The smallest value has no positive counterpart in 32 bits, so its sign can't simply be
    // stripped by negating it.
    EXPECT_EQ(textlines::IntToStr(-2147483647 - 1), "-2147483648");
}
