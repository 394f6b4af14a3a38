// The cities that are subdivisions, from the generated table of CLDR's names.

#include "places/city_subdivisions.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

struct CitySubdivisionName {
    const char *country, *english, *name;
};

// Sorted by country, English name and name, as bytes.
const CitySubdivisionName kNames[] = {
#include "resources/city_subdivision_names.inc"
};

} // namespace

std::vector<std::string_view> citySubdivisionNames(std::string_view countryCode, std::string_view englishName)
{
    const auto key = [](const CitySubdivisionName &row) {
        return std::tuple(std::string_view(row.country), std::string_view(row.english));
    };
    const auto sought = std::tuple(countryCode, englishName);
    const auto first = std::lower_bound(std::begin(kNames), std::end(kNames), sought,
                                        [&](const CitySubdivisionName &row, const auto &k) { return key(row) < k; });
    std::vector<std::string_view> names;
    for (auto it = first; it != std::end(kNames) && key(*it) == sought; ++it)
        names.emplace_back(it->name);
    return names;
}
