// Territories' populations from the generated table; a language's country from ICU.

#include "locale/territories.h"

#include <unicode/locid.h>

#include <algorithm>
#include <iterator>

namespace {

struct TerritoryPopulation {
    const char *code;
    std::uint64_t people;
};

// Rows must stand in ascending byte order of code: territoryPopulation searches by halves, and a
// row out of place could be missed and count as 0.
const TerritoryPopulation kPopulations[] = {
#include "resources/territory_populations.inc"
};

} // namespace

std::uint64_t territoryPopulation(std::string_view countryCode)
{
    const auto it = std::lower_bound(std::begin(kPopulations), std::end(kPopulations), countryCode,
                                     [](const TerritoryPopulation &row, std::string_view code) { return std::string_view(row.code) < code; });
    // The search stops at the first code not below the one asked for, which may be another
    // territory's, so the code is compared again.
    return it != std::end(kPopulations) && it->code == countryCode ? it->people : 0;
}

std::string likelyCountry(std::string_view language)
{
    // "de_DE.UTF-8@euro": the encoding and modifier say nothing of the country.
    const std::string name(language.substr(0, language.find_first_of(".@")));
    // Tested after the cut, so "C.UTF-8" ends here as "C".
    if (name.empty() || name == "C" || name == "POSIX")
        return {};
    icu::Locale locale(name.c_str());
    if (locale.isBogus())
        return {};
    // "de_AT" keeps its AT; only a bare "en" is filled out, to en_Latn_US.
    if (*locale.getCountry() == '\0') {
        UErrorCode status = U_ZERO_ERROR;
        locale.addLikelySubtags(status);
        if (U_FAILURE(status))
            return {};
    }
    const std::string country = locale.getCountry();
    // A region may also be three digits: "es_419" gives "419", which is no country, so the result
    // is empty.
    return country.size() == 2 ? country : std::string();
}
