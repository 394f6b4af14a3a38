// The other names of the cities that are subdivisions, from the committed table.

#include "places/city_subdivisions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Rows from the table's first, middle and last countries: a table out of order, which
// the search would walk past, loses some of them.
TEST(CitySubdivisionNames, FoundByCountryAndEnglishNameAcrossTheTable)
{
    const struct {
        const char *country, *english, *name;
    } cases[] = {
        {"AM", "Yerevan", "Jerewan"},
        {"CN", "Beijing", "Peking"},
        {"CN", "Beijing", "Pékin"},
        {"RU", "Moscow", "Moskau"},
        {"UA", "Kyiv", "Kiew"},
        {"VN", "Hanoi", "Ханой"},
    };
    for (const auto &c : cases) {
        const std::vector<std::string_view> names = citySubdivisionNames(c.country, c.english);
        EXPECT_NE(std::find(names.begin(), names.end(), c.name), names.end()) << c.country << " " << c.english;
    }
    // Another country's city of the name, or a city that is no subdivision, has none.
    EXPECT_TRUE(citySubdivisionNames("US", "Moscow").empty());
    EXPECT_TRUE(citySubdivisionNames("US", "Pekin").empty());
    EXPECT_TRUE(citySubdivisionNames("", "").empty());
}

} // namespace
