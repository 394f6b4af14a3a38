#pragma once
// The zone finder: what a typed name means among the catalogue's zones. It knows
// the entries' own names, the world's cities and their regions (libgeonames), the
// cities that name tz zones and the countries (ICU), in English and the user's
// language, the zones' abbreviations, tz ids and UTC offsets, and offers a place only
// under an entry whose clock shows that place's time.

#include "catalog/zone_entry.h"
#include "locale/search_fold.h"

#include "base/instant.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SlipIndex;

// The place a row stands for, when it is more than an entry: a city, region or
// country, or the zone an abbreviation or tz id names. It is what the user picked,
// and the panel bound by the row keeps it.
struct FinderPlace {
    std::string name;        // as the row shows it, in the user's language: "München, Bayern, Deutschland"
    std::string englishName; // the same in English: "Munich, Bavaria, Germany"
    std::string zoneId;      // the tz zone it lies in, one whose clock the entry shows
};

struct FinderRow {
    int catalogIndex;          // what Return binds: the catalogue index of the entry
    std::string text;          // the entry's shown name when its own name matched, else
                               // "New York, United States — (UTC-05:00) Eastern Time (US & Canada)"
    bool entryName;            // true when the row is the entry's display name alone
    // For a near miss, the name the typed text was taken for ("Philadelphia" for
    // "philadelfia"), for the list to ask "Did you mean Philadelphia?"; empty for a
    // name typed whole or started.
    std::string didYouMean = {};
    // Whether the list may choose the row before the user does. Not for a near miss
    // that a typo explains no better than a word the finder does not know ("siberia"
    // for Liberia): one that keeps the first letter of a place of 100,000 people or more.
    bool preselect = true;
    // The place the row stands for; also on an entry's row that the query found by
    // a city its name lists ("muscat": "(UTC+04:00) Abu Dhabi, Muscat" is Muscat, Oman).
    std::optional<FinderPlace> place = {};
};

struct FinderOptions {
    std::string language;        // the user's language, BCP 47 / POSIX ("de", "de_DE", "ja"); English always too
    Instant now;                 // start of the agreement window, [now, now + 1 year)
    bool withPlaces = true;      // false: only the entries' own names
    // Where the translated place names are looked for: <dir>/<lang>/LC_MESSAGES/geonames.mo.
    std::string localeDir = "/usr/share/locale";
};

class ZoneFinder {
public:
    // Builds the whole index. Safe on a worker thread: it changes no process state
    // and reads the zone files from zoneInfoDir() (TZDIR honoured).
    static std::shared_ptr<const ZoneFinder> build(const std::vector<FinderEntry> &entries,
                                                   const FinderOptions &options);

    // Rows for what the user typed, best first. A query ranks by what it is:
    //  - an offset ("+09", "UTC-3", "GMT+5:30", east positive) gives the entries
    //    at that offset now, the biggest first, then those whose name states it;
    //  - otherwise the whole names come first: entries one of whose names the query
    //    is (in catalogue order), then places, countries, regions, abbreviations and
    //    tz ids of that name, the biggest first; a country, region or abbreviation
    //    gives one row per entry it keeps the time of, the one most people live on
    //    first; then the names the query only starts, entries before places; last
    //    the places whose name is a slip of a letter or two from the first word.
    // Non-entry rows are at most maxPlaceRows. A blank query gives every entry in
    // catalogue order; no match, nothing.
    std::vector<FinderRow> find(std::string_view query, std::size_t maxPlaceRows = 100) const;

    // How many places and name variants the index holds, and the bytes it takes
    // (for the benchmark).
    std::size_t placeCount() const { return m_placeCount; }
    std::size_t nameCount() const;
    std::size_t indexBytes() const;

    struct Entry;
    struct Name;
    struct PlaceRecord;
    struct Zone;
    struct Word;
    struct Hit;
    class Builder;
    class RowSink;
    ZoneFinder();
    ~ZoneFinder();

private:
    static std::shared_ptr<ZoneFinder> buildIndex(const std::vector<FinderEntry> &entries,
                                                  const FinderOptions &options);
    std::vector<FinderRow> offsetRows(std::int32_t offsetSeconds) const;
    bool entryNameIs(std::size_t entry, std::string_view folded) const;
    bool entryKeyIs(std::size_t entry, std::string_view folded) const;
    // Sets the bit of each name with a word that is `word` (whole) or starts with it.
    void markNamesWithWord(std::string_view word, bool whole, std::vector<std::uint64_t> &names) const;
    const char *text(std::uint32_t at) const { return m_pool.data() + at; }

    // Every text of the index, each ended by a NUL and kept once, known by its offset.
    std::string m_pool;
    std::vector<Entry> m_entries;          // by catalogue index
    std::vector<std::uint32_t> m_entryKeys; // the entries' whole names, folded
    std::vector<Name> m_names;             // one per place and name variant, biggest place first
    std::vector<Word> m_words;             // the words of the names' keys, sorted
    std::vector<PlaceRecord> m_places;           // biggest first
    std::vector<Zone> m_zones;             // the entries each place keeps the time of
    std::vector<std::uint32_t> m_parts;    // regions' and countries' names: text, folded, text, ...
    std::vector<std::uint32_t> m_wholeOnly; // names found only whole: abbreviations
    std::vector<std::uint32_t> m_zoneIdNames; // names found only when a "/" is typed: tz ids
    std::unique_ptr<const SlipIndex> m_slips; // the words of the names, for near misses
    std::size_t m_placeCount = 0;
};
