#pragma once
// The names CLDR gives, in the program's languages, to the cities that are
// subdivisions of their own countries ("Peking" for Beijing in German), where ICU's
// zones and libgeonames' catalogues name them no other way. From a generated table.

#include <string_view>
#include <vector>

// The city's other names, by its country and English name ("CN", "Beijing"); none
// for a city that is no subdivision.
std::vector<std::string_view> citySubdivisionNames(std::string_view countryCode, std::string_view englishName);
