#pragma once
// Near misses of a typed word: the known words a slip of a finger away ("sydny" ->
// "sydney", "toranto" -> "toronto", "bejing" -> "beijing"), counted in letters (code
// points), so that a Cyrillic or Chinese letter is one letter as a Latin one is.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Words shorter than this are too short to tell a slip from another word.
constexpr std::size_t kSlipMinLetters = 5;
// From this length two slips are allowed.
constexpr std::size_t kTwoSlipsMinLetters = 8;

class SlipIndex {
public:
    struct Slip {
        std::string_view word; // the index's own copy, valid as long as the index
        int edits;             // 1 or 2
        bool operator==(const Slip &) const = default;
    };

    SlipIndex() = default;
    // Over folded words (foldForSearch): copied in, repeats dropped, as are empty
    // words and those that are not UTF-8 (no folded word is).
    explicit SlipIndex(const std::vector<std::string_view> &words);

    // The words within one edit of `word` when it has kSlipMinLetters letters or more,
    // within two when it has kTwoSlipsMinLetters or more: an edit inserts, deletes or
    // replaces one letter, or swaps two neighbours. The word itself is not one of them.
    // Fewer edits first, then in byte order. Nothing for a word that is not UTF-8.
    std::vector<Slip> slipsOf(std::string_view word) const;

    std::size_t wordCount() const { return m_starts.empty() ? 0 : m_starts.size() - 1; }
    // What the index holds, its words included.
    std::size_t bytesUsed() const;

private:
    struct Search;
    std::string_view word(std::uint32_t w) const;

    std::string m_text;                         // the words back to back, by length, then letters
    std::vector<std::uint32_t> m_starts;        // where each word starts in m_text; one more at the end
    std::vector<std::uint32_t> m_lengthStarts;  // by letter count n: the first word of n letters or more
    std::vector<std::uint32_t> m_backward;      // the words, by length, then letters read from the end
};
