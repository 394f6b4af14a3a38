#pragma once
// The cities' names in their own country's languages ("München", "Milano", "Genève"),
// whatever the user's language, from libgeonames' catalogues: a user types a city as
// its people write it.

#include "places/city_source.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct NativeName {
    std::uint32_t city;  // index into the cities given
    std::string name;    // "München"
    std::string region;  // "Bayern": the region in the same language, else as the city has it
    std::string country; // "Deutschland": likewise
    // A name in one of the languages asked for beside the country's own ("Pékin" for
    // Beijing in French): one the user may type, not how the city's people write it.
    bool otherLanguage = false;
    bool operator==(const NativeName &) const = default;
};

// The languages a country's places are named in, best first, as catalogue names:
// ICU's likely language of the country, then the others of the few countries whose
// law names several nationwide ("CH" -> "de_CH", "fr_CH", "it_CH"). A catalogue name
// "xx_CC" reads libgeonames' "xx_CC" catalogue over its "xx" one, as gettext does.
std::vector<std::string> countryLanguages(std::string_view countryCode);

// The native names of the cities, by city index, then in the order of
// countryLanguages(): one for each language whose name of the city differs from the
// English one and from the names before it (compared as the finder folds them).
// localeDir: where the catalogues are (<dir>/<lang>/LC_MESSAGES/geonames.mo). Each
// catalogue is read once and dropped; one that is missing or malformed adds nothing.
// Cities of at least otherFromPeople people also get their names in otherLanguages
// ("fr", "pt_BR"), after their own, marked otherLanguage.
std::vector<NativeName> nativeNames(const std::vector<City> &cities, const std::string &localeDir,
                                    const std::vector<std::string> &otherLanguages = {},
                                    std::uint64_t otherFromPeople = 0);
