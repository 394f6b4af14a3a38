#pragma once
// What ICU knows of tz zones and countries, in UTF-8 strings.

#include "base/instant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace icu_zones {

// Gives ICU a default zone of UTC before it looks for the machine's: it would ask
// the C library, whose tzset waits for ever on a pipe named by TZ or
// /etc/localtime, and read zone files past the program's own readers. Nothing here
// asks ICU for its default zone, and every zone ICU is asked about is named. To be
// called first in main, before any thread uses ICU.
void settleDefaultZone();

// CLDR's canonical id of a zone ("Asia/Kolkata" -> "Asia/Calcutta"); empty when ICU
// does not know the zone.
std::string canonicalId(const std::string &zoneId);
// Every id ICU holds for the same zone, the zone's own included.
std::vector<std::string> equivalentIds(const std::string &zoneId);
// The two-letter country or territory of a zone, or empty.
std::string region(const std::string &zoneId);
// Every id ICU knows, old ones and links included.
std::vector<std::string> allIds();
// The canonical zones of a place: ids like "America/Sao_Paulo" with their region.
std::vector<std::string> canonicalLocationZones();
// The zone's offsets over [from, to) by ICU's own copy of the tz database, as
// (start, seconds east of UTC), the first starting at `from`; empty when ICU does
// not know the zone.
std::optional<std::vector<std::pair<Instant, std::int32_t>>> offsetsBetween(const std::string &zoneId, Instant from,
                                                                            Instant to);
// A country's name in a language ("de_DE"); empty when ICU has none but the code.
std::string countryName(const std::string &countryCode, const std::string &language);
// The other names a language gives a country beside countryName: CLDR's variant and
// short ones ("CZ": "Czech Republic"; "CD": "Congo (DRC)"; "MM": "Myanmar"), and what
// a name adds in brackets ("Burma" of "Myanmar (Burma)"), as (what is shown, what
// it is found by when not that: "Myanmar (Burma)", "Burma").
std::vector<std::pair<std::string, std::string>> otherCountryNames(const std::string &countryCode, const std::string &language);
// A country's three-letter code ("US" -> "USA"), or empty.
std::string countryCode3(const std::string &countryCode);
// The short names a language gives the zones' times at an instant ("PST", "PDT"
// for America/Los_Angeles in English), as (name, zone id); a zone without one has none.
std::vector<std::pair<std::string, std::string>> shortZoneNames(const std::string &language,
                                                                const std::vector<std::string> &zoneIds,
                                                                Instant at);
// The two-letter codes of every country and territory ICU names.
std::vector<std::string> countryCodes();
// The codes of every territory, subcontinent and continent ICU knows ("DE", "013",
// "150"); their names come from countryName.
std::vector<std::string> regionCodes();
// The continents and world regions of the UN M.49 list ("150" Europe, "035"
// South-Eastern Asia) and the groupings CLDR names beside them ("419" Latin America,
// "202" Sub-Saharan Africa, "EU" European Union), each with the two-letter codes of
// the countries within it.
std::vector<std::pair<std::string, std::vector<std::string>>> worldRegions();
// The zone's standard offset now by ICU's copy of the tz database, seconds east of
// UTC; empty when ICU does not know the zone.
std::optional<std::int32_t> rawOffsetSeconds(const std::string &zoneId);
// "A, B and C" as a language joins a list ("Vereinigte Staaten und Kanada").
std::string joinedList(const std::vector<std::string> &items, const std::string &language);
// What the language puts between the items of a list that is no sentence ("Berlin,
// Rom, Wien"; "大阪、札幌、東京"): the middle of CLDR's narrow list; where that is a
// conjunction (Arabic's "و"), the comma of the language's script.
std::string listSeparator(const std::string &language);
// What a language calls canonical zones: the city one is named after ("Asia/Calcutta"
// -> "Kolkata"), and the long name of its time; empty when ICU has none. The cities
// are read from CLDR's zone strings as they stand (the language's, its parents',
// root's), as ICU's own names would give them, but leaving nothing in ICU's caches
// for the run; ICU's names are made only when a time's name is asked.
class ExemplarCities {
public:
    explicit ExemplarCities(const std::string &language);
    ~ExemplarCities();
    ExemplarCities(const ExemplarCities &) = delete;
    ExemplarCities &operator=(const ExemplarCities &) = delete;
    std::string of(const std::string &zoneId) const;
    // The zone's time without summer or winter ("Eastern Time", from its metazone at
    // the instant), or its standard one where ICU has only that ("Coordinated
    // Universal Time" for Etc/UTC).
    std::string timeName(const std::string &zoneId, Instant at) const;

private:
    std::string m_language;
    std::vector<void *> m_tables; // UResourceBundle, the language's first, then its parents'
    mutable void *m_names = nullptr; // icu::TimeZoneNames, kept out of this header
};

} // namespace icu_zones
