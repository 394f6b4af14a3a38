#pragma once
// The zone finder: what a typed name means among the catalogue's zones. It knows
// the entries' own names, the world's cities (libgeonames), the cities that name tz
// zones and the countries (ICU), in English and the user's language, and offers a
// place only under an entry whose clock shows that place's time.

#include "finder/search_fold.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FinderEntry {           // one catalogue zone, by index
    std::string displayName;   // "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna"
    std::string ianaId;        // the tz zone its clock follows ("Europe/Berlin"); empty if unknown
    std::string keyName = {};  // "W. Europe Standard Time"; empty: ICU's Windows key of ianaId
};

struct FinderRow {
    int catalogIndex;          // what Return binds: the catalogue index of the entry
    std::string text;          // the entry's display name when its own name matched, else
                               // "New York, United States — (UTC-05:00) Eastern Time (US & Canada)"
    bool entryName;            // true when the entry's own display name matched
};

struct FinderOptions {
    std::string language;        // the user's language, BCP 47 / POSIX ("de", "de_DE", "ja"); English always too
    std::int64_t nowUtcSeconds;  // start of the agreement window, [now, now + 1 year)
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

    // Rows for what the user typed, best first: entries whose own name matches, in
    // catalogue order, then places by size (population), at most maxPlaceRows of
    // them. A blank query gives every entry in catalogue order; no match, nothing.
    std::vector<FinderRow> find(std::string_view query, std::size_t maxPlaceRows = 100) const;

    // How many places and name variants the index holds (for the benchmark).
    std::size_t placeCount() const { return m_placeCount; }
    std::size_t nameCount() const;

    struct Candidate;
    struct IndexWord;
    ZoneFinder();
    ~ZoneFinder();

private:
    std::vector<std::string> m_entryNames;   // display names, by catalogue index
    std::vector<std::string> m_entryFolded;  // " word word ...", by catalogue index
    std::vector<Candidate> m_candidates;     // one per place and name variant, biggest place first
    std::vector<IndexWord> m_words;          // the candidates' own-name words, sorted
    std::vector<std::vector<int>> m_placeEntries; // by place: the entries it is offered under
    std::size_t m_placeCount = 0;
};
