// The catalogue's zone names in a language, through the machine's ICU: what each
// language must say, what must stay English, and the finder finding both names.
#include "places/zone_names_language.h"
#include "search/zone_finder.h"

#include "tz/tz_database.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

namespace {

constexpr Instant kAt = instantOfUnixSeconds(1798761600); // 2027-01-01 00:00 UTC

std::string nameOf(const char *keyName, const char *language)
{
    const ZoneNameEntry *entry = zoneNameEntry(keyName);
    EXPECT_NE(entry, nullptr) << keyName;
    if (entry == nullptr)
        return {};
    return ZoneNamesInLanguage(language, kAt).translate(entry->displayName, entry->ianaId);
}

struct Expected {
    const char *keyName;
    const char *language;
    const char *head;                       // kept as it is
    std::vector<const char *> holds;        // words the name must hold
    std::vector<const char *> holdsNot = {}; // and must not
};

TEST(ZoneNamesInLanguage, EachLanguageNamesTheCitiesRegionsAndTimesICUKnows)
{
    const Expected table[] = {
        // Vienna and Rome are Europe/Vienna's and Europe/Rome's cities; Bern is no
        // zone's, and Switzerland's zone is Zurich: Bern stays.
        {"W. Europe Standard Time", "de_DE", "(UTC+01:00) ", {"Amsterdam, Berlin, Bern, Rom, Stockholm, Wien"},
         {"Vienna", "Rome", "Zürich"}},
        {"GMT Standard Time", "fr_FR", "(UTC+00:00) ", {"Londres", "Lisbonne", "Édimbourg"}, {"London", "Edinburgh"}},
        {"Tokyo Standard Time", "ja_JP", "(UTC+09:00) ", {"東京"}, {"Tokyo"}},
        // A zone's time by its metazone, the countries after it by theirs.
        {"Eastern Standard Time", "de_DE", "(UTC-05:00) ", {"Nordamerikanische Ostküstenzeit", "Kanada"},
         {"Eastern", "US"}},
        {"Atlantic Standard Time", "fr_FR", "(UTC-04:00) ", {"Canada"}, {"Atlantic Time"}},
        {"UTC", "de_DE", "(UTC) ", {"Koordinierte Weltzeit"}, {"Coordinated"}},
        {"UTC-11", "de_DE", "(UTC-11:00) ", {"Koordinierte Weltzeit-11"}},
        // A region, and a city spelt without its accents.
        {"Central America Standard Time", "de_DE", "(UTC-06:00) ", {"Mittelamerika"}},
        {"Sao Tome Standard Time", "de_DE", "(UTC+00:00) ", {"São Tomé"}},
        // CLDR's marks for breaking a long name stay out of the text.
        {"Greenwich Standard Time", "de_DE", "(UTC+00:00) ", {"Reykjavík"}, {"\u00AD"}},
        // La Paz is Bolivia's zone, four hours west: under Mazatlan's seven it is
        // another La Paz and stays English; in Bolivia's own entry it is translated.
        {"Mountain Standard Time (Mexico)", "ja_JP", "(UTC-07:00) La Paz\u3001", {"マサトラン"}},
        {"SA Western Standard Time", "ja_JP", "(UTC-04:00) ", {"ラパス"}, {"La Paz"}},
        // A place that names its zone's time, an island named for its zone's city, a
        // city that names no zone, and the language's own way of listing them.
        {"Alaskan Standard Time", "de_DE", "(UTC-09:00) ", {"Alaska-Zeit"}},
        {"Lord Howe Standard Time", "ru_RU", "(UTC+10:30) ", {"Лорд-Хау"}, {"Island"}},
        {"Tokyo Standard Time", "ja_JP", "(UTC+09:00) ", {"\u3001\u6771\u4EAC"}, {"Osaka", "Sapporo", ", "}},
        {"Russian Standard Time", "ru_RU", "(UTC+03:00) ", {"Москва, Санкт-Петербург"}, {"St."}},
        {"Arabian Standard Time", "ar_EG", "(UTC+04:00) ", {"\u060C "}, {", "}},
    };
    for (const Expected &row : table) {
        const std::string name = nameOf(row.keyName, row.language);
        SCOPED_TRACE(std::string(row.keyName) + " in " + row.language + ": " + name);
        EXPECT_EQ(name.substr(0, std::string(row.head).size()), row.head);
        for (const char *word : row.holds)
            EXPECT_NE(name.find(word), std::string::npos) << word;
        for (const char *word : row.holdsNot)
            EXPECT_EQ(name.find(word), std::string::npos) << word;
    }
}

TEST(ZoneNamesInLanguage, WhatICUDoesNotKnowStaysEnglish)
{
    const ZoneNamesInLanguage german("de_DE", kAt);
    const struct {
        const char *display, *ianaId;
    } table[] = {
        {"(UTC-05:00) Indiana (East)", "America/Indiana/Indianapolis"},
        {"(UTC-12:00) International Date Line West", "Etc/GMT+12"},
        // The time is known, the bracket is no list of countries: all of it stays.
        {"(UTC-05:00) Eastern Time (Atlantis)", "America/New_York"},
        // Without a zone or an offset to tie a city to, nothing is put in German.
        {"Vienna", ""},
        {"", ""},
    };
    for (const auto &row : table)
        EXPECT_EQ(german.translate(row.display, row.ianaId), row.display);
}

TEST(ZoneNamesInLanguage, EnglishKeepsTheWholeCatalogueByteForByte)
{
    std::vector<FinderEntry> entries;
    for (const ZoneNameEntry &entry : zoneNameTable())
        entries.push_back({entry.displayName, entry.ianaId, entry.keyName});
    for (const char *language : {"en", "en_US", "en_GB", "C", "POSIX", ""}) {
        SCOPED_TRACE(language);
        const std::vector<std::string> names = zoneNamesInLanguage(entries, language, kAt);
        ASSERT_EQ(names.size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(names[i], entries[i].displayName);
    }
}

TEST(ZoneNamesInLanguage, TheFinderShowsTheTranslatedNameAndFindsBoth)
{
    const ZoneNameEntry *berlin = zoneNameEntry("W. Europe Standard Time");
    const ZoneNameEntry *tokyo = zoneNameEntry("Tokyo Standard Time");
    ASSERT_TRUE(berlin && tokyo);
    std::vector<FinderEntry> entries{{tokyo->displayName, tokyo->ianaId, tokyo->keyName},
                                     {berlin->displayName, berlin->ianaId, berlin->keyName}};
    const std::string german = nameOf("W. Europe Standard Time", "de_DE");
    entries[1].shownName = german;
    FinderOptions options{};
    options.language = "de_DE";
    options.now = kAt;
    options.withPlaces = false;
    const auto finder = ZoneFinder::build(entries, options);

    for (const char *typed : {"Wien", "vienna", "Rom", "rome", "amsterdam, berlin, bern, rom", "Vien"}) {
        SCOPED_TRACE(typed);
        const std::vector<FinderRow> rows = finder->find(typed);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].catalogIndex, 1);
        EXPECT_EQ(rows[0].text, german);
    }
    EXPECT_EQ(finder->find("")[1].text, german);
    EXPECT_EQ(finder->find("")[0].text, tokyo->displayName); // no shown name: the English one
}

} // namespace

// How many of the catalogue's entries keep a part in English in each language
// because CLDR has nothing for it: the figure may fall as more is named, never grow.
TEST(ZoneNamesInLanguage, TheEntriesLeftWithEnglishDoNotGrow)
{
    const struct {
        const char *language;
        int atMost;
    } ceilings[] = {
        // 51 in each before CLDR's times, libgeonames' cities and the lists' own
        // separators were asked.
        {"de_DE", 16}, {"fr_FR", 15}, {"es_ES", 17}, {"it_IT", 17}, {"pt_BR", 16},
        {"ru_RU", 15}, {"ja_JP", 17}, {"zh_CN", 17}, {"ko_KR", 16}, {"ar_EG", 19},
    };
    for (const auto &row : ceilings) {
        const ZoneNamesInLanguage names(row.language, kAt);
        int entriesLeft = 0;
        std::string which;
        for (const ZoneNameEntry &entry : zoneNameTable()) {
            int unknown = 0;
            names.translate(entry.displayName, entry.ianaId, &unknown);
            if (unknown > 0) {
                ++entriesLeft;
                which += std::string("\n  ") + entry.displayName;
            }
        }
        std::printf("%s: %d of %zu entries keep English%s\n", row.language, entriesLeft, zoneNameTable().size(),
                    std::getenv("HORIZEL_LIST_ENGLISH") ? which.c_str() : "");
        EXPECT_LE(entriesLeft, row.atMost) << row.language << which;
    }
}
