#pragma once
// The catalogue's zone names in the user's language, from CLDR through ICU: the
// "(UTC+01:00) " head kept, each part of the rest that ICU can tie to a zone, a
// region or a zone's time put in the language, every other part left in English.

#include "catalog/zone_entry.h"

#include "base/instant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace icu_zones {
class ExemplarCities;
}

// True for English and for no language at all ("", "C", "POSIX"), where the
// catalogue's names are shown as they are.
bool isEnglishLanguage(const std::string &language);

class ZoneNamesInLanguage {
public:
    // language: "de_DE", "fr", "ja"; at: the instant whose metazones name the zones'
    // times.
    // placeNamesDir: where libgeonames' translated city names are, for the cities
    // that name no zone of their own ("Osaka", "St. Petersburg").
    ZoneNamesInLanguage(const std::string &language, Instant at, std::string placeNamesDir = "/usr/share/locale");
    ~ZoneNamesInLanguage();
    ZoneNamesInLanguage(const ZoneNamesInLanguage &) = delete;
    ZoneNamesInLanguage &operator=(const ZoneNamesInLanguage &) = delete;

    // "(UTC+01:00) Amsterdam, Berlin, Bern, Rom, Stockholm, Wien" for
    // "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna" and Europe/Berlin
    // in German. A part is put in the language only when it is, blind to case and
    // accents, the English name ICU gives a city of a zone at the offset the name
    // states (or of the entry's own zone), a country or region, or the entry's zone's
    // time, with a list of countries in brackets after it ("Eastern Time (US &
    // Canada)") or an offset ("Coordinated Universal Time-11"). Under English, or
    // where nothing is known, the name comes back byte for byte.
    // `unknownParts`, where given, counts the parts left in English because CLDR
    // has nothing for them.
    // The parts are joined as the language writes a list ("大阪、札幌、東京").
    std::string translate(std::string_view displayName, const std::string &ianaId, int *unknownParts = nullptr) const;

private:
    std::optional<std::string> part(std::string_view text, const std::string &ownZone, bool offsetKnown,
                                    std::int32_t offsetSeconds) const;
    std::string timeNamePart(std::string_view text, const std::string &zone) const;
    std::string regionList(std::string_view text) const;
    std::optional<std::string> placeName(std::string_view text, const std::string &ownZone, bool offsetKnown,
                                         std::int32_t offsetSeconds) const;

    std::string m_language;
    Instant m_at;
    bool m_english;
    std::string m_separator; // between the parts of a list of places
    std::string m_placeNamesDir;
    mutable std::optional<std::unordered_map<std::string, std::string>> m_placeNames; // read when first asked
    std::unique_ptr<icu_zones::ExemplarCities> m_englishNames, m_localNames;
};

// Each entry's name in the language, in the entries' order.
std::vector<std::string> zoneNamesInLanguage(const std::vector<FinderEntry> &entries, const std::string &language,
                                             Instant at);
