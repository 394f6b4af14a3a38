// Slips found by an edit-distance walk over the words, which lie sorted by length and
// then by letters, so that the words of one length read as a trie without one being
// built; and once more by letters read from the end, for the walk from the other side.

#include "search/slip_match.h"

#include "base/text_codec.h"

#include <algorithm>
#include <utility>

namespace {

// The byte count of the letter starting at `at`, in a word checked to be UTF-8.
std::size_t letterBytes(std::string_view s, std::size_t at)
{
    return textcodec::utf8SequenceLength(static_cast<unsigned char>(s[at]));
}

// The letters of a word, first to last.
std::vector<std::string_view> lettersOf(std::string_view s)
{
    std::vector<std::string_view> letters;
    for (std::size_t at = 0; at < s.size(); at += letters.back().size())
        letters.push_back(s.substr(at, letterBytes(s, at)));
    return letters;
}

// The letter that ends where byte `end` starts.
std::string_view letterBefore(std::string_view s, std::size_t end)
{
    const std::size_t start = textcodec::utf8CharStartBefore(s, end);
    return s.substr(start, end - start);
}

// The word's letters last to first, each letter's bytes kept in order: the key the
// walk from the end finds words by.
std::string backwardKey(std::string_view s)
{
    std::string key;
    key.reserve(s.size());
    for (std::size_t end = s.size(); end > 0; end = s.size() - key.size())
        key += letterBefore(s, end);
    return key;
}

// No letter's key: one has four bytes at most, and no UTF-8 letter starts with 0xFF.
constexpr std::uint32_t kNoLetter = 0xFFFFFFFF;

// A letter as one number, its bytes side by side: equal exactly when the letters are.
std::uint32_t letterKey(std::string_view letter)
{
    std::uint32_t key = 0;
    for (const char c : letter)
        key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

} // namespace

SlipIndex::SlipIndex(const std::vector<std::string_view> &words)
{
    std::vector<std::pair<std::size_t, std::string_view>> sorted; // (letters, word)
    sorted.reserve(words.size());
    std::size_t bytes = 0;
    for (const std::string_view word : words)
        if (!word.empty() && textcodec::isValidUtf8(word)) {
            sorted.emplace_back(textcodec::utf8CharCount(word), word);
            bytes += word.size();
        }
    // UTF-8's byte order is its letters' order, and no letter's bytes begin another's.
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

    m_text.reserve(bytes);
    m_starts.reserve(sorted.size() + 1);
    for (const auto &[letters, word] : sorted) {
        m_starts.push_back(static_cast<std::uint32_t>(m_text.size()));
        m_text += word;
    }
    m_starts.push_back(static_cast<std::uint32_t>(m_text.size()));
    m_text.shrink_to_fit(); // repeats were counted in the reserve
    const std::size_t longest = sorted.empty() ? 0 : sorted.back().first;
    m_lengthStarts.assign(longest + 2, 0);
    std::size_t next = 0;
    for (std::size_t n = 0; n < m_lengthStarts.size(); ++n) {
        while (next < sorted.size() && sorted[next].first < n)
            ++next;
        m_lengthStarts[n] = static_cast<std::uint32_t>(next);
    }

    // Within each length, by letters read from the end.
    std::vector<std::pair<std::string, std::uint32_t>> backward;
    m_backward.reserve(sorted.size());
    for (std::size_t n = 0; n + 1 < m_lengthStarts.size(); ++n) {
        backward.clear();
        for (std::uint32_t w = m_lengthStarts[n]; w < m_lengthStarts[n + 1]; ++w)
            backward.emplace_back(backwardKey(sorted[w].second), w);
        std::sort(backward.begin(), backward.end());
        for (const auto &entry : backward)
            m_backward.push_back(entry.second);
    }
}

std::size_t SlipIndex::bytesUsed() const
{
    return sizeof(*this) + m_text.capacity() +
           (m_starts.capacity() + m_lengthStarts.capacity() + m_backward.capacity()) * sizeof(std::uint32_t);
}

std::string_view SlipIndex::word(std::uint32_t w) const
{
    return std::string_view(m_text).substr(m_starts[w], m_starts[w + 1] - m_starts[w]);
}

// One walk over the words of one length, from their first letters or from their last.
// Row i of the table holds the edits between the walk's first i letters and each start
// of the query (optimal string alignment: Levenshtein's table with a swap of neighbours
// as one edit). The walk allows only `capEdits` edits while in the query's first
// `capLetters` letters: the two walks, forward and backward, split the work so that
// neither has to try every letter at the top of the trie.
struct SlipIndex::Search {
    const SlipIndex &index;
    bool backward;
    std::vector<std::uint32_t> query;             // letters, as keys
    std::vector<std::string_view> queryLetters;  // the same, as bytes
    int maxEdits;
    std::size_t capLetters;
    int capEdits;
    std::size_t length;                          // letters of the words walked
    std::vector<int> rows;                       // (length + 1) rows of query.size() + 1
    std::vector<std::uint32_t> path;             // path[i]: letter i of the walk, from 1
    std::vector<Slip> &found;

    Search(const SlipIndex &index, bool backward, const std::vector<std::string_view> &letters, int maxEdits,
           std::size_t capLetters, int capEdits, std::size_t length, std::vector<Slip> &found)
        : index(index), backward(backward), queryLetters(letters), maxEdits(maxEdits), capLetters(capLetters),
          capEdits(capEdits), length(length), rows((length + 1) * (letters.size() + 1), maxEdits + 1),
          path(length + 1), found(found)
    {
        if (backward)
            std::reverse(queryLetters.begin(), queryLetters.end());
        for (const std::string_view letter : queryLetters)
            query.push_back(letterKey(letter));
        for (std::size_t j = 0; j <= query.size() && j <= static_cast<std::size_t>(maxEdits); ++j)
            rows[j] = j <= capLetters && j > static_cast<std::size_t>(capEdits) ? maxEdits + 1 : static_cast<int>(j);
    }

    // The word at place p of the walk's order.
    std::uint32_t wordAt(std::uint32_t p) const { return backward ? index.m_backward[p] : p; }

    // The letter that follows the word's first (or last) `bytes` bytes.
    std::string_view letterAt(std::uint32_t p, std::size_t bytes) const
    {
        const std::string_view w = index.word(wordAt(p));
        return backward ? letterBefore(w, w.size() - bytes) : w.substr(bytes, letterBytes(w, bytes));
    }

    // Row i for `letter` from the rows before it; false when no word of `length`
    // letters that goes on from here can end within maxEdits: a cell's edits plus the
    // difference of what is left on either side bounds the end from below.
    bool step(std::size_t i, std::uint32_t letter)
    {
        const std::size_t width = query.size() + 1;
        const auto edits = static_cast<std::size_t>(maxEdits);
        path[i] = letter;
        int *row = &rows[i * width];
        const int *above = row - width;
        const int *twoAbove = i >= 2 ? above - width : nullptr;
        // A cell more than maxEdits off the diagonal holds more edits than that:
        // those stay at maxEdits + 1, all that "too many" needs.
        const std::size_t from = i > edits ? i - edits : 0, to = std::min(query.size(), i + edits);
        int bound = maxEdits + 1;
        for (std::size_t j = from; j <= to; ++j) {
            int cell = static_cast<int>(i);
            if (j > 0) {
                cell = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + (letter != query[j - 1] ? 1 : 0)});
                if (twoAbove != nullptr && j >= 2 && letter == query[j - 2] && path[i - 1] == query[j - 1])
                    cell = std::min(cell, twoAbove[j - 2] + 1);
            }
            if (j <= capLetters && cell > capEdits)
                cell = maxEdits + 1;
            row[j] = std::min(cell, maxEdits + 1);
            bound = std::min(bound, row[j] + left(i, j));
        }
        return bound <= maxEdits;
    }

    // What is left to align past cell (i, j) costs at least the difference in length.
    int left(std::size_t i, std::size_t j) const
    {
        const auto wordLeft = static_cast<std::ptrdiff_t>(length - i);
        const auto queryLeft = static_cast<std::ptrdiff_t>(query.size() - j);
        return static_cast<int>(wordLeft > queryLeft ? wordLeft - queryLeft : queryLeft - wordLeft);
    }

    // Whether query letter j (from 1), as letter i of the walk, can keep a word within
    // maxEdits: matched there, or swapped with the walk's letter before it.
    bool mayMatch(std::size_t i, std::size_t j) const
    {
        const std::size_t width = query.size() + 1;
        if (rows[(i - 1) * width + j - 1] + left(i, j) <= maxEdits)
            return true;
        return i >= 2 && j < query.size() && path[i - 1] == query[j] &&
               rows[(i - 2) * width + j - 1] + 1 + left(i, j + 1) <= maxEdits;
    }

    // How the letter after the first (last) `bytes` bytes of the word at place p
    // compares with `letter`. Letters' bytes compare as the letters do.
    int compare(std::uint32_t p, std::size_t bytes, std::string_view letter) const
    {
        if (backward)
            return letterAt(p, bytes).compare(letter);
        const char *at = index.m_text.data() + index.m_starts[p] + bytes;
        if (letter.size() == 1) // the common case, without a call
            return static_cast<unsigned char>(*at) - static_cast<unsigned char>(letter[0]);
        return std::string_view(at, letter.size()).compare(letter);
    }

    // The first of the places [lo, hi), whose words share their first (last) `bytes`
    // bytes, whose letter there comes after `letter` (or is it, when !after).
    std::uint32_t boundary(std::uint32_t lo, std::uint32_t hi, std::size_t bytes, std::string_view letter,
                           bool after) const
    {
        while (lo < hi) {
            const std::uint32_t mid = lo + (hi - lo) / 2;
            const int order = compare(mid, bytes, letter);
            if (order < 0 || (after && order == 0))
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }

    void emit(std::uint32_t p)
    {
        const int edits = rows[length * (query.size() + 1) + query.size()];
        if (edits >= 1 && edits <= maxEdits)
            found.push_back({index.word(wordAt(p)), edits});
    }

    // The words at places [lo, hi) share their first (last) `bytes` bytes, the walk's
    // first i letters, whose row is in place and within bounds.
    void walk(std::uint32_t lo, std::uint32_t hi, std::size_t bytes, std::size_t i)
    {
        if (i == length)
            return emit(lo); // words are unique: one is left
        if (hi - lo == 1) {  // no more branches: follow the word to its end
            for (; i < length; ++i) {
                const std::string_view letter = letterAt(lo, bytes);
                if (!step(i + 1, letterKey(letter)))
                    return;
                bytes += letter.size();
            }
            return emit(lo);
        }
        // A letter found in the query nowhere near here costs an edit wherever it
        // stands: when that is already too many, only the query's letters near here
        // can go on, and they are looked up instead of every letter that follows.
        if (!step(i + 1, kNoLetter)) {
            std::vector<std::size_t> near; // query letters, by their first place in it
            for (std::size_t j = 1; j <= query.size(); ++j)
                if (mayMatch(i + 1, j) && std::none_of(near.begin(), near.end(), [&](std::size_t k) {
                        return query[k - 1] == query[j - 1];
                    }))
                    near.push_back(j);
            for (const std::size_t j : near) {
                const std::string_view letter = queryLetters[j - 1];
                const std::uint32_t first = boundary(lo, hi, bytes, letter, false);
                const std::uint32_t end = boundary(first, hi, bytes, letter, true);
                if (first < end && step(i + 1, query[j - 1]))
                    walk(first, end, bytes + letter.size(), i + 1);
            }
            return;
        }
        for (std::uint32_t first = lo; first < hi;) {
            const std::string_view letter = letterAt(first, bytes);
            // The words going on with the same letter follow it, mostly a few.
            std::uint32_t stride = 1;
            while (first + stride < hi && compare(first + stride, bytes, letter) == 0)
                stride *= 2;
            const std::uint32_t end = boundary(first + stride / 2 + 1, std::min(hi, first + stride), bytes, letter, true);
            if (step(i + 1, letterKey(letter)))
                walk(first, end, bytes + letter.size(), i + 1);
            first = end;
        }
    }
};

std::vector<SlipIndex::Slip> SlipIndex::slipsOf(std::string_view word) const
{
    std::vector<Slip> found;
    if (!textcodec::isValidUtf8(word) || m_lengthStarts.empty())
        return found;
    const std::vector<std::string_view> letters = lettersOf(word);
    const std::size_t size = letters.size();
    const int maxEdits = size >= kTwoSlipsMinLetters ? 2 : size >= kSlipMinLetters ? 1 : 0;
    const std::size_t longest = m_lengthStarts.size() - 2;
    if (maxEdits == 0 || size > longest + static_cast<std::size_t>(maxEdits))
        return found;

    // An alignment's edits fall in the query's first `half` letters, in the rest, or on
    // the one step between them. The forward walk takes those with at most
    // maxEdits - 1 edits in the first part, the backward walk those with none in the
    // rest, so that between them every alignment within maxEdits is walked.
    const std::size_t half = size / 2;
    for (std::size_t length = size - static_cast<std::size_t>(maxEdits);
         length <= std::min(longest, size + static_cast<std::size_t>(maxEdits)); ++length) {
        const std::uint32_t lo = m_lengthStarts[length], hi = m_lengthStarts[length + 1];
        if (lo == hi)
            continue;
        Search(*this, false, letters, maxEdits, half, maxEdits - 1, length, found).walk(lo, hi, 0, 0);
        Search(*this, true, letters, maxEdits, size - half - 1, 0, length, found).walk(lo, hi, 0, 0);
    }
    // A word both walks found: the fewer edits are the true count.
    std::sort(found.begin(), found.end(), [](const Slip &a, const Slip &b) {
        return a.word != b.word ? a.word < b.word : a.edits < b.edits;
    });
    found.erase(std::unique(found.begin(), found.end(), [](const Slip &a, const Slip &b) { return a.word == b.word; }),
                found.end());
    std::stable_sort(found.begin(), found.end(), [](const Slip &a, const Slip &b) { return a.edits < b.edits; });
    return found;
}
