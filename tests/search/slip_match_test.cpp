// Slip matching: which words a typed word with a slip of a finger finds, counted in
// letters whatever the script, and the same words a plain edit-distance table finds.

#include "search/slip_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Slips = std::vector<std::pair<std::string, int>>;

Slips slipsOf(const SlipIndex &index, std::string_view word)
{
    Slips slips;
    for (const SlipIndex::Slip &slip : index.slipsOf(word))
        slips.emplace_back(slip.word, slip.edits);
    return slips;
}

const std::vector<std::string_view> kWords = {
    "sydney", "toronto", "beijing", "philadelphia", "london", "londrina", "santiago", "santiano",
    "roma", "rome", "riga", "москва", "париж", "東京都庁前", "サンクトペテルブルク", "sydney", "",
};

TEST(SlipIndex, FindsTheWordsASlipAway)
{
    const SlipIndex index(kWords);
    struct Case {
        const char *typed;
        Slips slips;
    } cases[] = {
        {"toranto", {{"toronto", 1}}},                       // a letter replaced
        {"sydny", {{"sydney", 1}}},                          // one left out
        {"bejing", {{"beijing", 1}}},
        {"londdon", {{"london", 1}}},                        // one too many
        {"sydeny", {{"sydney", 1}}},                         // two swapped
        {"philadelpia", {{"philadelphia", 1}}},
        {"filadelphia", {{"philadelphia", 2}}},              // two slips in a long word
        {"santiagos", {{"santiago", 1}, {"santiano", 2}}},   // fewer edits first
        {"ysdney", {{"sydney", 1}}},                         // at the very start
        {"sydnye", {{"sydney", 1}}},                         // at the very end
        {"terento", {}},                                     // two slips need eight letters
        {"london", {}},                                      // the word itself is no slip
        {"rone", {}},                                        // four letters: too short to tell
        {"моква", {{"москва", 1}}},                          // Cyrillic, one letter out
        {"парыж", {{"париж", 1}}},                           // a letter of other bytes altogether
        {"порыж", {}},                                       // five letters, ten bytes: one slip only
        {"東京都庁", {}},                                    // four letters, twelve bytes
        {"東京都前庁", {{"東京都庁前", 1}}},
        {"サンクトペルテブルク", {{"サンクトペテルブルク", 1}}},
        {"サンクトペテルブルグ", {{"サンクトペテルブルク", 1}}},
        {"sydn\xff", {}},                                    // not UTF-8
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(slipsOf(index, c.typed), c.slips) << c.typed;
    EXPECT_EQ(index.wordCount(), kWords.size() - 2); // the repeat and the empty word dropped
    EXPECT_TRUE(SlipIndex().slipsOf("sydny").empty());
}

// Optimal string alignment: edits to turn a into b, a swap of neighbours being one.
int editsBetween(const std::vector<char32_t> &a, const std::vector<char32_t> &b)
{
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                d[i][j] = static_cast<int>(i + j);
                continue;
            }
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1] ? 1 : 0)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

std::string utf8(const std::vector<char32_t> &letters)
{
    std::string out;
    for (const char32_t c : letters) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The walks skip what cannot match: over many words close to each other and slips of
// every kind, they must find exactly what the plain table does.
TEST(SlipIndex, FindsWhatAPlainEditTableFinds)
{
    std::mt19937 random(20261217);
    // A small alphabet, half of it two-byte letters, so that words crowd together.
    const std::vector<char32_t> alphabet = {U'a', U'b', U'c', U'd', U'\u0430', U'\u0431', U'\u0432', U'\u0433'};
    const auto letter = [&] { return alphabet[random() % alphabet.size()]; };
    std::vector<std::vector<char32_t>> words;
    for (int i = 0; i < 3000; ++i) {
        std::vector<char32_t> word(3 + random() % 10);
        std::generate(word.begin(), word.end(), letter);
        words.push_back(word);
    }
    std::vector<std::string> texts;
    for (const auto &word : words)
        texts.push_back(utf8(word));
    const SlipIndex index(std::vector<std::string_view>(texts.begin(), texts.end()));

    for (int trial = 0; trial < 300; ++trial) {
        std::vector<char32_t> typed = words[random() % words.size()];
        for (int slip = 1 + static_cast<int>(random() % 2); slip > 0; --slip) {
            const std::size_t at = random() % typed.size();
            switch (random() % 4) {
            case 0: typed[at] = letter(); break;
            case 1: if (typed.size() > 1) typed.erase(typed.begin() + static_cast<std::ptrdiff_t>(at)); break;
            case 2: typed.insert(typed.begin() + static_cast<std::ptrdiff_t>(at), letter()); break;
            default: if (at + 1 < typed.size()) std::swap(typed[at], typed[at + 1]);
            }
        }
        const int allowed = typed.size() >= kTwoSlipsMinLetters ? 2 : typed.size() >= kSlipMinLetters ? 1 : 0;
        Slips expected;
        for (std::size_t w = 0; w < words.size(); ++w) {
            const int edits = editsBetween(words[w], typed);
            if (edits >= 1 && edits <= allowed)
                expected.emplace_back(texts[w], edits);
        }
        std::sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        ASSERT_EQ(slipsOf(index, utf8(typed)), expected) << utf8(typed);
    }
}

} // namespace
