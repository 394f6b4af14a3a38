#pragma once
// The people of each country, and the country a user's language points to: what the
// finder weighs a zone's meanings by.

#include <cstdint>
#include <string>
#include <string_view>

// How many people live in a territory ("US"), by CLDR; 0 when it has no figure.
std::uint64_t territoryPopulation(std::string_view countryCode);

// The user's own country: the one a locale names ("en_GB", "de_AT.UTF-8"), else the
// one its language is most spoken in ("en" -> "US", "fr" -> "FR"); empty when none.
std::string likelyCountry(std::string_view language);
