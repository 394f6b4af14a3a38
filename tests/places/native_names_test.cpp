// The cities' names in their own countries' languages: from libgeonames' catalogues on
// this machine, and from small catalogues written here where they show a fault better.

#include "places/native_names.h"
#include "support/mo_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using test_support::moFile;
using test_support::writeCatalogue;

TEST(NativeNames, ACountrysLanguagesAreItsLikelyOneThenItsOtherNationalOnes)
{
    struct Case {
        const char *country;
        std::vector<std::string> languages;
    } cases[] = {
        {"DE", {"de_DE"}},
        {"IT", {"it_IT"}},
        {"CN", {"zh_CN"}},
        {"CH", {"de_CH", "fr_CH", "it_CH"}},
        {"BE", {"nl_BE", "fr_BE", "de_BE"}},
        {"CA", {"fr_CA"}}, // English names are the cities' own
        {"US", {}},
        {"", {}},
        {"D", {}},
        {"de", {}},
        {"..", {}}, // it becomes part of a path
        {"D/", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(countryLanguages(c.country), c.languages) << c.country;
}

City city(const char *id, const char *name, const char *admin1, const char *region, const char *cc,
          const char *country)
{
    return {id, name, admin1, region, cc, country, "Europe/Berlin", 1000};
}

class NativeNamesFromCatalogues : public ::testing::Test {
protected:
    test_support::TempFolder folder;
    const std::vector<City> cities = {
        city("2867714", "Munich", "02", "Bavaria", "DE", "Germany"),
        city("2950159", "Berlin", "16", "Berlin", "DE", "Germany"),
        city("2660646", "Geneva", "07", "Geneva", "CH", "Switzerland"),
        city("2657896", "Zurich", "25", "Zurich", "CH", "Switzerland"),
        city("2761369", "Vienna", "09", "Vienna", "AT", "Austria"),
        city("3173435", "Milan", "09", "Lombardy", "IT", "Italy"),
        city("2643743", "London", "ENG", "England", "GB", "United Kingdom"),
        city("1850147", "Tokyo", "40", "Tokyo", "JP", "Japan"), // no Japanese catalogue here
    };

    void SetUp() override
    {
        writeCatalogue(folder.path(), "de", moFile({{"2867714", "München"}, {"DE.02", "Bayern"}, {"DE", "Deutschland"},
                                                    {"2950159", "Berlin"}, {"2660646", "Genf"}, {"CH", "Schweiz"},
                                                    {"2657896", "Zürich"}, {"2761369", "Wien"}, {"AT", "Österreich"},
                                                    {"3173435", "Mailand"}, {"2643743", "London"}}));
        writeCatalogue(folder.path(), "de_AT", moFile({{"AT", "Republik Österreich"}}));
        writeCatalogue(folder.path(), "fr", moFile({{"2660646", "Genève"}, {"CH.07", "Canton de Genève"}, {"2657896", "Zurich"}}));
        writeCatalogue(folder.path(), "it", moFile({{"2660646", "Ginevra"}, {"3173435", "Milano"}, {"IT", "Italia"}}));
    }
};

// Only a name that reads otherwise than the English one, once however many languages
// give it; the region and country in the same language where it has them.
TEST_F(NativeNamesFromCatalogues, EachLanguageOfTheCountryGivesTheNamesThatDiffer)
{
    EXPECT_EQ(nativeNames(cities, folder.path()),
              (std::vector<NativeName>{
                  {0, "München", "Bayern", "Deutschland"},
                  {2, "Genf", "Geneva", "Schweiz"},
                  {2, "Genève", "Canton de Genève", "Switzerland"},
                  {2, "Ginevra", "Geneva", "Switzerland"},
                  {4, "Wien", "Vienna", "Republik Österreich"}, // the region's catalogue first
                  {5, "Milano", "Lombardy", "Italia"},
              }));
}

// A big enough city also gains the names of the languages asked for, after its own
// and marked as another language's; one its own languages or English already give adds nothing.
TEST_F(NativeNamesFromCatalogues, OtherLanguagesNameOnlyBigCitiesAndOnlyAnew)
{
    const std::vector<NativeName> own = nativeNames(cities, folder.path());
    EXPECT_EQ(nativeNames(cities, folder.path(), {"fr", "de"}, 1001), own);
    std::vector<NativeName> expected = own;
    expected.push_back({5, "Mailand", "Lombardy", "Italy", true});
    EXPECT_EQ(nativeNames(cities, folder.path(), {"fr", "de"}, 1000), expected);
}

TEST_F(NativeNamesFromCatalogues, AMissingOrBrokenCatalogueIsSkipped)
{
    std::filesystem::remove_all(folder.path() + "/fr");
    writeCatalogue(folder.path(), "it", "not a catalogue");
    writeCatalogue(folder.path(), "de_AT", std::string(200, '\xff'));
    EXPECT_EQ(nativeNames(cities, folder.path()),
              (std::vector<NativeName>{
                  {0, "München", "Bayern", "Deutschland"},
                  {2, "Genf", "Geneva", "Schweiz"},
                  {4, "Wien", "Vienna", "Österreich"},
              }));
    EXPECT_TRUE(nativeNames(cities, folder.path() + "/nowhere").empty());
}

// On the machine's own libgeonames: its German, Italian and French catalogues.
TEST(NativeNames, TheMachinesCataloguesNameGermanItalianAndSwissCitiesTheirOwnWay)
{
    const std::string localeDir = "/usr/share/locale";
    for (const char *language : {"de", "it", "fr"})
        if (!std::filesystem::exists(localeDir + "/" + language + "/LC_MESSAGES/geonames.mo"))
            GTEST_SKIP() << "libgeonames has no " << language << " catalogue here";
    const std::vector<City> cities = readCities();
    const std::vector<NativeName> names = nativeNames(cities, localeDir);
    ASSERT_TRUE(std::is_sorted(names.begin(), names.end(),
                               [](const NativeName &a, const NativeName &b) { return a.city < b.city; }));
    const auto namesOf = [&](const char *geonamesId) {
        std::vector<std::string> found;
        for (const NativeName &name : names)
            if (cities[name.city].geonamesId == geonamesId)
                found.push_back(name.name);
        return found;
    };
    struct Case {
        const char *geonamesId;
        const char *english;
        const char *native;
    } cases[] = {
        {"2867714", "Munich", "München"},
        {"2886242", "Cologne", "Köln"},
        {"3173435", "Milan", "Milano"},
        {"2660646", "Geneva", "Genève"},
    };
    for (const Case &c : cases) {
        const std::vector<std::string> found = namesOf(c.geonamesId);
        EXPECT_NE(std::find(found.begin(), found.end(), c.native), found.end()) << c.english;
    }
    // Names that read as the English one add nothing.
    EXPECT_TRUE(namesOf("2950159").empty()) << "Berlin";
    // English names are the cities' own: nothing for the United States.
    EXPECT_TRUE(std::none_of(names.begin(), names.end(),
                             [&](const NativeName &name) { return cities[name.city].countryCode == "US"; }));
}

} // namespace
