// The cities as the Windows build carries them: libgeonames' list packed on the build
// machine, read back whole or not at all.

#include "places/packed_cities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

#include "packed_cities.inc" // written by horizel-pack-cities for this test

std::string describe(const City &c)
{
    return c.geonamesId + " | " + c.name + " | " + c.admin1 + " | " + c.region + " | " + c.countryCode + " | " +
           c.country + " | " + c.zoneId + " | " + std::to_string(c.population);
}

// Field by field, with the first few cities that differ named.
void expectSameCities(const std::optional<std::vector<City>> &actual, const std::vector<City> &expected)
{
    ASSERT_TRUE(actual.has_value());
    ASSERT_EQ(actual->size(), expected.size());
    int told = 0;
    for (std::size_t i = 0; i < expected.size() && told < 5; ++i)
        if (!((*actual)[i] == expected[i])) {
            ADD_FAILURE() << "city " << i << ": " << describe((*actual)[i]) << "\n  expected " << describe(expected[i]);
            ++told;
        }
}

const std::vector<City> &machineCities()
{
    static const std::vector<City> cities = readCities();
    return cities;
}

TEST(PackedCities, TheMachinesListReadsBackAsLibgeonamesGivesIt)
{
    // A list this short would mean libgeonames gave nothing worth testing.
    ASSERT_GT(machineCities().size(), 1000u);
    expectSameCities(unpackCities(packCities(machineCities())), machineCities());
    // The include horizel-pack-cities writes, compiled here as the Windows build compiles it.
    expectSameCities(unpackCities(std::string_view(kPackedCities, sizeof kPackedCities - 1)), machineCities());
}

// Bytes the format gives a meaning to, inside fields, and fields equal to the line
// above (written as "\=") beside fields that only look alike.
const std::vector<City> kAwkward = {
    {"1", "Tab\there", "a\\b", "line\nbreak", "XX", "\\=", "Etc/One", 0},
    {"2", "Tab\there", "", "line\nbreak", "XX", "\\=", "Etc/One", std::numeric_limits<std::uint64_t>::max()},
    {"", "", "", "", "", "", "", 7},
    {"3", "S\xc3\xa3o Paulo\\", "\\t", "=", "XX", "\\", "Etc/One", 1},
};

TEST(PackedCities, FieldsOfAnyBytesReadBack)
{
    expectSameCities(unpackCities(packCities(kAwkward)), kAwkward);
    expectSameCities(unpackCities(packCities({})), {});
}

TEST(PackedCities, EveryCutOfAPackedTextIsRefused)
{
    const std::string packed = packCities(kAwkward);
    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_FALSE(unpackCities(std::string_view(packed).substr(0, size))) << "cut at " << size;
}

TEST(PackedCities, MalformedTextsAreRefused)
{
    const std::string record = "1\tA\t01\tR\tXX\tX\tEtc/One\t5\n";
    const struct {
        const char *what;
        std::string text;
    } kCases[] = {
        {"another magic", "horizel-towns 1 1\n" + record},
        {"another version", "horizel-cities 2 1\n" + record},
        {"no version", "horizel-cities  1\n" + record},
        {"a count with a sign", "horizel-cities 1 +1\n" + record},
        {"a count past 64 bits", "horizel-cities 1 18446744073709551617\n" + record},
        {"a count the text cannot hold", "horizel-cities 1 4000000000\n" + record},
        {"fewer records than counted", "horizel-cities 1 2\n" + record},
        {"more records than counted", "horizel-cities 1 1\n" + record + record},
        {"bytes after the last record", "horizel-cities 1 1\n" + record + "x"},
        {"a record of seven fields", "horizel-cities 1 1\n1\tA\t01\tR\tXX\tX\t5\n"},
        {"a record of nine fields", "horizel-cities 1 1\n1\tA\t01\tR\tXX\tX\tEtc/One\tx\t5\n"},
        {"an empty population", "horizel-cities 1 1\n1\tA\t01\tR\tXX\tX\tEtc/One\t\n"},
        {"a negative population", "horizel-cities 1 1\n1\tA\t01\tR\tXX\tX\tEtc/One\t-5\n"},
        {"a population past 64 bits", "horizel-cities 1 1\n1\tA\t01\tR\tXX\tX\tEtc/One\t18446744073709551616\n"},
        {"a population with a CR", "horizel-cities 1 1\n1\tA\t01\tR\tXX\tX\tEtc/One\t5\r\n"},
        {"an unknown escape", "horizel-cities 1 1\n1\tA\\x\t01\tR\tXX\tX\tEtc/One\t5\n"},
        {"a backslash at the end", "horizel-cities 1 1\n1\tA\\"},
        {"\"\\=\" in the first record", "horizel-cities 1 1\n1\t\\=\t01\tR\tXX\tX\tEtc/One\t5\n"},
        {"\"\\=\" among other bytes", "horizel-cities 1 2\n" + record + "2\tA\\=\t01\tR\tXX\tX\tEtc/One\t5\n"},
        {"\"\\=\" for the population", "horizel-cities 1 2\n" + record + "2\tB\t01\tR\tXX\tX\tEtc/One\t\\=\n"},
    };
    for (const auto &c : kCases)
        EXPECT_FALSE(unpackCities(c.text)) << c.what;
    ASSERT_TRUE(unpackCities("horizel-cities 1 1\n" + record)); // the record the cases spoil is sound
}

} // namespace
