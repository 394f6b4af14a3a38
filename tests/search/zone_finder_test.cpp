// What a typed name finds among the catalogue's zones, over the machine's tz
// database and libgeonames: only facts that hold across tzdata releases.

#include "locale/icu_zones.h"
#include "search/zone_finder.h"
#include "base/civil.h"
#include "tz/tz_database.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const Instant kNow = instantOfUnixSeconds(civil::unixDaysFromDate(2026, 3, 1) * 86'400);

std::vector<FinderEntry> catalogueEntries()
{
    std::vector<FinderEntry> entries;
    for (const ZoneNameEntry &e : zoneNameTable())
        entries.push_back({e.displayName, e.ianaId, e.keyName});
    return entries;
}

// One finder per language for the whole program: each takes a fraction of a second.
const ZoneFinder &finderIn(const std::string &language)
{
    static std::map<std::string, std::shared_ptr<const ZoneFinder>> finders;
    auto &finder = finders[language];
    if (!finder)
        finder = ZoneFinder::build(catalogueEntries(), {language, kNow});
    return *finder;
}

std::string displayNameOf(int catalogIndex)
{
    return zoneNameTable().at(static_cast<std::size_t>(catalogIndex)).displayName;
}

int entryNamed(const std::string &displayName)
{
    for (std::size_t i = 0; i < zoneNameTable().size(); ++i)
        if (displayName == zoneNameTable()[i].displayName)
            return static_cast<int>(i);
    ADD_FAILURE() << "no entry " << displayName;
    return -1;
}

std::vector<FinderRow> placeRows(const std::vector<FinderRow> &rows)
{
    std::vector<FinderRow> places;
    for (const FinderRow &row : rows)
        if (!row.entryName)
            places.push_back(row);
    return places;
}

bool startsWith(const std::string &text, const std::string &head)
{
    return text.rfind(head, 0) == 0;
}

TEST(ZoneFinder, FirstPlaceFoundIsTheRightOneUnderTheEntryShowingItsTime)
{
    struct Case {
        const char *language, *query;
        const char *place; // the first place row starts with this
        const char *entry; // display name of the entry it is offered under
    } cases[] = {
        // case, accents and punctuation
        {"en", "sao paulo", "São Paulo, Brazil", "(UTC-03:00) Brasilia"},
        {"en", "ZURICH", "Zurich, ", "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna"},
        {"en", "ho chi minh", "Ho Chi Minh", "(UTC+07:00) Bangkok, Hanoi, Jakarta"},
        // cities that no entry names
        {"en", "new york", "New York, United States", "(UTC-05:00) Eastern Time (US & Canada)"},
        {"en", "new y", "New York, United States", "(UTC-05:00) Eastern Time (US & Canada)"},
        {"en", "tel aviv", "Tel Aviv, ", "(UTC+02:00) Jerusalem"},
        {"en", "honolulu", "Honolulu, Hawaii, United States", "(UTC-10:00) Hawaii"},
        {"en", "phoenix", "Phoenix, Arizona, United States", "(UTC-07:00) Arizona"},
        {"en", "shanghai", "Shanghai, ", "(UTC+08:00) Beijing, Chongqing, Hong Kong, Urumqi"},
        {"en", "dubai", "Dubai, ", "(UTC+04:00) Abu Dhabi, Muscat"},
        {"en", "johannesburg", "Johannesburg, ", "(UTC+02:00) Harare, Pretoria"},
        {"en", "london", "London, England, United Kingdom", "(UTC+00:00) Dublin, Edinburgh, Lisbon, London"},
        // a zone's city that libgeonames puts on another zone
        {"en", "ciudad juarez", "Ciudad Juárez, ", "(UTC-07:00) Mountain Time (US & Canada)"},
        // a zone's city too small for libgeonames
        {"en", "kiritimati", "Kiritimati, Kiribati", "(UTC+14:00) Kiritimati Island"},
        // countries
        {"en", "japan", "Japan \u2014", "(UTC+09:00) Osaka, Sapporo, Tokyo"},
        {"en", "india", "India \u2014", "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi"},
        // former names, from the zones' older ids
        {"en", "calcutta", "Calcutta, ", "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi"},
        {"en", "kiev", "Kiev, ", "(UTC+02:00) Helsinki, Kyiv, Riga, Sofia, Tallinn, Vilnius"},
        {"en", "saigon", "Saigon, ", "(UTC+07:00) Bangkok, Hanoi, Jakarta"},
        // the names as the city's own people write them, whatever the user's language
        {"en", "münchen", "München, Bayern, Deutschland", "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna"},
        // the names in the language typed
        {"de", "münchen", "München, Bayern, Deutschland", "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna"},
        {"de_DE.UTF-8", "munchen", "München, Bayern, Deutschland", "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna"},
        {"de", "munich", "Munich, Bavaria, Germany", "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna"},
        {"de", "tokio", "Tokio, ", "(UTC+09:00) Osaka, Sapporo, Tokyo"},
        {"de", "indien", "Indien \u2014", "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi"},
        {"ja", "東京", "東京", "(UTC+09:00) Osaka, Sapporo, Tokyo"},
        {"ru", "нью-йорк", "Нью-Йорк, ", "(UTC-05:00) Eastern Time (US & Canada)"},
        {"ru", "New York", "New York, United States", "(UTC-05:00) Eastern Time (US & Canada)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.query);
        const std::vector<FinderRow> rows = placeRows(finderIn(c.language).find(c.query));
        ASSERT_FALSE(rows.empty());
        EXPECT_TRUE(startsWith(rows.front().text, c.place)) << rows.front().text;
        EXPECT_EQ(displayNameOf(rows.front().catalogIndex), c.entry);
        EXPECT_EQ(rows.front().text.substr(rows.front().text.size() - std::string(c.entry).size()), c.entry);
    }
}

TEST(ZoneFinder, EntriesWhoseOwnNameMatchesComeFirstInCatalogueOrder)
{
    const ZoneFinder &finder = finderIn("en");
    const std::vector<FinderRow> rows = finder.find("london");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(rows[0].entryName);
    EXPECT_EQ(rows[0].text, "(UTC+00:00) Dublin, Edinburgh, Lisbon, London");
    EXPECT_FALSE(rows[1].entryName);

    // Any word of the name or of its Windows key ("US Mountain Standard Time" is
    // Arizona's), and every typed word somewhere in one of them: those whose own name
    // holds them first, then those whose key only does, each in catalogue order.
    for (const auto &[query, expected] : std::vector<std::pair<const char *, std::vector<std::string>>>{
             {"time us",
              {"(UTC-08:00) Pacific Time (US & Canada)", "(UTC-07:00) Mountain Time (US & Canada)",
               "(UTC-06:00) Central Time (US & Canada)", "(UTC-05:00) Eastern Time (US & Canada)",
               "(UTC-07:00) Arizona", "(UTC-05:00) Indiana (East)"}},
             {"eastern time", {"(UTC-05:00) Eastern Time (US & Canada)"}},
         }) {
        std::vector<std::string> names;
        for (const FinderRow &row : finder.find(query))
            if (row.entryName)
                names.push_back(row.text);
        ASSERT_GE(names.size(), expected.size()) << query;
        names.resize(expected.size());
        EXPECT_EQ(names, expected) << query;
    }

    // Nothing typed: every entry, in catalogue order, and no place.
    for (const char *blank : {"", "   ", "-"}) {
        const std::vector<FinderRow> all = finder.find(blank);
        ASSERT_EQ(all.size(), zoneNameTable().size()) << blank;
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].catalogIndex, static_cast<int>(i));
            EXPECT_TRUE(all[i].entryName);
        }
    }
}

TEST(ZoneFinder, PlacesRankBySizeOncePerEntryAndOnlyByTheirOwnName)
{
    const ZoneFinder &finder = finderIn("en");
    const auto indexOf = [](const std::vector<FinderRow> &rows, const std::string &head) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (startsWith(rows[i].text, head))
                return static_cast<long>(i);
        return -1L;
    };
    const std::vector<FinderRow> london = finder.find("london");
    ASSERT_GE(indexOf(london, "London, Ontario, Canada"), 0);
    EXPECT_LT(indexOf(london, "London, England, United Kingdom"), indexOf(london, "London, Ontario, Canada"));

    // A country's zones: one row per entry they are offered under.
    std::set<int> brazil;
    for (const FinderRow &row : placeRows(finder.find("brazil"))) {
        if (startsWith(row.text, "Brazil: ")) {
            EXPECT_TRUE(brazil.insert(row.catalogIndex).second) << row.text;
        }
    }
    EXPECT_GE(brazil.size(), 3u);
    EXPECT_EQ(brazil.count(entryNamed("(UTC-03:00) Brasilia")), 1u);

    // Kolkata and Calcutta are one place: one row under the India entry.
    const int india = entryNamed("(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi");
    int kolkata = 0;
    for (const FinderRow &row : placeRows(finder.find("kolkata")))
        kolkata += row.catalogIndex == india && (startsWith(row.text, "Kolkata, ") || startsWith(row.text, "Calcutta, "));
    EXPECT_EQ(kolkata, 1);

    // The towns of Ontario are not found by their region alone.
    for (const FinderRow &row : placeRows(finder.find("ontario")))
        EXPECT_TRUE(startsWith(row.text, "Ontario")) << row.text;
    // A second word may be found in the region or the country.
    const std::vector<FinderRow> ontario = placeRows(finder.find("london ontario"));
    ASSERT_FALSE(ontario.empty());
    EXPECT_TRUE(startsWith(ontario.front().text, "London, Ontario, Canada")) << ontario.front().text;

    EXPECT_LE(placeRows(finder.find("s", 7)).size(), 7u);
    EXPECT_TRUE(placeRows(finder.find("london", 0)).empty());
}

TEST(ZoneFinder, NoMatchOffersNothing)
{
    const ZoneFinder &finder = finderIn("en");
    EXPECT_TRUE(finder.find("zzzz").empty());
    EXPECT_TRUE(finder.find("new zzzz").empty());
    for (const FinderRow &row : finder.find("tokyo"))
        EXPECT_EQ(row.text.find("Tomsk"), std::string::npos) << row.text;
    // Samoa the country keeps another hour than Pacific/Samoa, American Samoa's old id.
    for (const FinderRow &row : placeRows(finder.find("samoa"))) {
        if (startsWith(row.text, "Samoa")) {
            EXPECT_EQ(displayNameOf(row.catalogIndex), "(UTC+13:00) Samoa") << row.text;
        }
    }
}

const std::string kEastern = "(UTC-05:00) Eastern Time (US & Canada)", kPacific = "(UTC-08:00) Pacific Time (US & Canada)",
                  kCentral = "(UTC-06:00) Central Time (US & Canada)", kIndia = "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi",
                  kTokyo = "(UTC+09:00) Osaka, Sapporo, Tokyo", kBerlin = "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna",
                  kSydney = "(UTC+10:00) Canberra, Melbourne, Sydney", kBrasilia = "(UTC-03:00) Brasilia",
                  kChina = "(UTC+08:00) Beijing, Chongqing, Hong Kong, Urumqi", kUtc = "(UTC) Coordinated Universal Time",
                  kLondon = "(UTC+00:00) Dublin, Edinburgh, Lisbon, London", kMarquesas = "(UTC-09:30) Marquesas Islands",
                  kAuckland = "(UTC+12:00) Auckland, Wellington", kChatham = "(UTC+12:45) Chatham Islands",
                  kTonga = "(UTC+13:00) Nuku'alofa", kSamoa = "(UTC+13:00) Samoa",
                  kKiritimati = "(UTC+14:00) Kiritimati Island", kDateline = "(UTC-12:00) International Date Line West";

// What Return binds for the queries people type most after cities' names: a whole
// name before the names it only starts, a country or region by the zone most of its
// people live on, an abbreviation, an offset (east positive) or a tz id by the entry
// that keeps that time.
TEST(ZoneFinder, TheFirstRowKeepsTheZoneTheQueryMeans)
{
    using Names = std::vector<std::string>;
    struct Case {
        const char *language, *query;
        Names first; // the first row's entry is one of these
        Names never; // no row is under these
    } cases[] = {
        // countries of several zones, in four languages
        {"en", "USA", {kEastern}, {}},
        {"en", "United States", {kEastern}, {}},
        {"de", "Vereinigte Staaten", {kEastern}, {}},
        {"fr", "États-Unis", {kEastern}, {}},
        {"ja", "アメリカ", {kEastern}, {}},
        {"en", "Russia", {"(UTC+03:00) Moscow, St. Petersburg"}, {}},
        {"en", "Brazil", {kBrasilia}, {}},
        {"en", "Australia", {kSydney}, {}},
        {"en", "Canada", {kEastern}, {}},
        {"en", "China", {kChina}, {}},
        // a whole name before one it starts
        {"en", "India", {kIndia}, {}},
        {"en", "UTC", {kUtc}, {}},
        {"en", "Ontario", {kEastern}, {}},
        {"fr", "Pékin", {kChina}, {}},
        // regions
        {"en", "California", {kPacific}, {}},
        {"en", "Texas", {kCentral}, {kPacific, kEastern}},
        {"en", "Queensland", {"(UTC+10:00) Brisbane"}, {}},
        {"en", "Western Australia", {"(UTC+08:00) Perth"}, {}},
        {"de", "Bayern", {kBerlin}, {}},
        // abbreviations, in English and the user's language
        {"en", "PST", {kPacific}, {}},
        {"en", "EST", {kEastern}, {}},
        {"en", "est", {kEastern}, {}},
        {"en", "IST", {kIndia}, {}},
        {"en", "AEST", {kSydney}, {}},
        {"en", "CET", {kBerlin, "(UTC+01:00) Brussels, Copenhagen, Madrid, Paris"}, {kLondon}},
        {"en", "GMT", {kLondon, kUtc, "(UTC+00:00) Monrovia, Reykjavik"}, {kBerlin}},
        {"de", "MEZ", {kBerlin, "(UTC+01:00) Brussels, Copenhagen, Madrid, Paris"}, {kLondon}},
        {"ja", "JST", {kTokyo}, {}},
        // offsets, east positive whatever the prefix
        {"en", "+09", {kTokyo}, {kMarquesas, "(UTC-09:00) Alaska"}},
        {"en", "UTC+9", {kTokyo}, {kMarquesas, "(UTC-09:00) Alaska"}},
        {"en", "UTC-3", {kBrasilia}, {kMarquesas, "(UTC+03:00) Moscow, St. Petersburg"}},
        {"en", "GMT-03:00", {kBrasilia}, {kMarquesas}},
        {"en", "UTC+5:30", {kIndia}, {}},
        {"en", "+0530", {kIndia}, {}},
        {"en", "GMT +1", {kBerlin, "(UTC+01:00) West Central Africa", "(UTC+01:00) Brussels, Copenhagen, Madrid, Paris"},
         {kUtc, "(UTC-01:00) Azores"}},
        // past twelve hours either way, where a day's wrap or a sign would mislead
        {"en", "+13", {kTonga, kSamoa, kAuckland, "(UTC+13:00) Coordinated Universal Time+13"},
         {kDateline, "(UTC-11:00) Coordinated Universal Time-11", kChatham}},
        {"en", "UTC+14", {kKiritimati}, {"(UTC-10:00) Hawaii", kDateline}},
        {"en", "+1345", {kChatham}, {kTonga}},
        {"en", "-12", {kDateline}, {kAuckland, "(UTC+12:00) Fiji", "(UTC+12:00) Coordinated Universal Time+12"}},
        {"en", "UTC\u221212:00", {kDateline}, {kAuckland}},
        // tz ids, old ones too, in any case
        {"en", "Europe/Berlin", {kBerlin}, {kLondon}},
        {"en", "asia/kolkata", {kIndia}, {}},
        {"en", "Asia/Calcutta", {kIndia}, {}},
        {"en", "America/Argentina/Buenos_Aires", {"(UTC-03:00) City of Buenos Aires"}, {}},
        {"en", "America/New_York", {kEastern}, {kCentral}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.query);
        const std::vector<FinderRow> rows = finderIn(c.language).find(c.query);
        ASSERT_FALSE(rows.empty());
        EXPECT_NE(std::find(c.first.begin(), c.first.end(), displayNameOf(rows.front().catalogIndex)), c.first.end())
            << rows.front().text;
        for (const FinderRow &row : rows) {
            EXPECT_EQ(std::find(c.never.begin(), c.never.end(), displayNameOf(row.catalogIndex)), c.never.end())
                << row.text;
            // Every row says which entry it binds.
            EXPECT_NE(row.text.find(displayNameOf(row.catalogIndex)), std::string::npos) << row.text;
        }
    }
}

// The words people type for zones beside places' names: a zone's own word and its
// Windows key, a continent, an old or other name, a POSIX-style zone name, an
// abbreviation among its meanings, and a slip; what the list preselects for each
// (nothing: the first row waits for the user) and which zones no row may show.
TEST(ZoneFinder, ZoneWordsRegionsOldNamesAndSlipsPreselectWhatTheUserMeans)
{
    using Names = std::vector<std::string>;
    const std::string kMountain = "(UTC-07:00) Mountain Time (US & Canada)", kAtlantic = "(UTC-04:00) Atlantic Time (Canada)",
                      kParis = "(UTC+01:00) Brussels, Copenhagen, Madrid, Paris",
                      kPrague = "(UTC+01:00) Belgrade, Bratislava, Budapest, Ljubljana, Prague",
                      kKinshasa = "(UTC+01:00) West Central Africa", kYangon = "(UTC+06:30) Yangon (Rangoon)",
                      kBangkok = "(UTC+07:00) Bangkok, Hanoi, Jakarta", kHawaii = "(UTC-10:00) Hawaii",
                      kKyiv = "(UTC+02:00) Helsinki, Kyiv, Riga, Sofia, Tallinn, Vilnius",
                      kMoscow = "(UTC+03:00) Moscow, St. Petersburg", kCairo = "(UTC+02:00) Cairo",
                      kWarsaw = "(UTC+01:00) Sarajevo, Skopje, Warsaw, Zagreb";
    const std::string *const nothing = nullptr;
    struct Case {
        const char *language, *query;
        const std::string *first; // the zone the preselected first row keeps; null: none preselected
        Names never = {};
    } cases[] = {
        // a word that begins an entry's own name, before the places it only names
        {"en", "eastern", &kEastern, {}},
        {"en", "central", &kCentral, {}},
        {"en", "pacific", &kPacific, {}},
        {"en", "mountain", &kMountain, {}},
        {"en", "atlantic", &kAtlantic, {}},
        {"de", "eastern", &kEastern, {}},
        {"fr", "central", &kCentral, {}},
        // Windows' key names, whole or in part
        {"en", "Pacific Standard Time", &kPacific, {}},
        {"en", "W. Europe Standard Time", &kBerlin, {kLondon}},
        {"de", "India Standard Time", &kIndia, {}},
        {"fr", "Romance Standard Time", &kParis, {}},
        // continents and world regions, in the user's language and in English
        {"en", "Europe", &kBerlin, {kUtc}},
        {"en", "South America", &kBrasilia, {kBerlin}},
        {"en", "Southeast Asia", &kBangkok, {kBerlin, kIndia}},
        {"de", "Südamerika", &kBrasilia, {kBerlin}},
        {"fr", "Asie du Sud-Est", &kBangkok, {kBerlin}},
        {"en", "Latin America", &kBrasilia, {kBerlin}},
        {"de", "Lateinamerika", &kBrasilia, {kBerlin}},
        {"fr", "Union européenne", &kBerlin, {kMoscow}},
        {"en", "Sub-Saharan Africa", &kKinshasa, {kCairo}},
        {"fr", "Afrique subsaharienne", &kKinshasa, {kCairo}},
        // old names kept by the tz database's ids, the user's language's, POSIX-style zones
        {"en", "Calcutta", &kIndia, {}},
        {"en", "Rangoon", &kYangon, {}},
        {"de", "Kalkutta", &kIndia, {}},
        {"fr", "Bombay", &kIndia, {}},
        {"en", "Kiev", &kKyiv, {}},
        {"en", "EST5EDT", &kEastern, {kCentral}},
        {"en", "CST6CDT", &kCentral, {kEastern}},
        {"de", "PST8PDT", &kPacific, {kEastern}},
        {"en", "HST", &kHawaii, {}},
        // a zone's city by its name in another of the program's languages, under each
        {"en", "Moskau", &kMoscow, {}},
        {"en", "Lissabon", &kLondon, {}},
        {"en", "Kopenhagen", &kParis, {}},
        {"en", "Wien", &kBerlin, {}},
        {"en", "東京", &kTokyo, {}},
        {"en", "Москва", &kMoscow, {}},
        {"de", "Lisbonne", &kLondon, {}},
        {"de", "Токио", &kTokyo, {}},
        {"fr", "Kairo", &kCairo, {}},
        {"fr", "Varsavia", &kWarsaw, {}},
        // a big city by another of the program's languages' name ("Pékin" is French's)
        {"en", "Pékin", &kChina, {}},
        {"de", "Pechino", &kChina, {}},
        {"fr", "Nueva York", &kEastern, {}},
        {"en", "Le Caire", &kCairo, {}},
        // a city that is its own subdivision, by CLDR's names of that, not Pekin, Illinois
        {"de", "Peking", &kChina, {}},
        {"en", "Peking", &kChina, {}},
        {"fr", "Tientsin", &kChina, {}},
        // an abbreviation by the user's country, then by people; countries by other names
        {"en", "CST", &kCentral, {}},
        {"fr", "CET", &kParis, {kLondon}},
        {"en", "DR Congo", &kKinshasa, {}},
        {"en", "Congo-Kinshasa", &kKinshasa, {}},
        {"en", "Czech Republic", &kPrague, {}},
        {"de", "Tschechien", &kPrague, {}},
        {"en", "Burma", &kYangon, {}},
        // slips: a typo of a big place's name binds; another word's near miss waits
        {"en", "philadelfia", &kEastern, {}},
        {"en", "toranto", &kEastern, {}},
        {"de", "sydny", &kSydney, {}},
        {"en", "Siberia", nothing, {}},
        {"fr", "Siberia", nothing, {}},
        {"en", "kiritimti", nothing, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.query);
        const std::vector<FinderRow> rows = finderIn(c.language).find(c.query);
        ASSERT_FALSE(rows.empty());
        if (c.first == nullptr) {
            EXPECT_FALSE(rows.front().preselect) << rows.front().text;
            EXPECT_FALSE(rows.front().didYouMean.empty()) << rows.front().text;
        } else {
            EXPECT_TRUE(rows.front().preselect) << rows.front().text;
            EXPECT_EQ(displayNameOf(rows.front().catalogIndex), *c.first) << rows.front().text;
        }
        for (const FinderRow &row : rows)
            EXPECT_EQ(std::find(c.never.begin(), c.never.end(), displayNameOf(row.catalogIndex)), c.never.end())
                << row.text;
    }
    // German's own name, not taken for a slip of French's "Pékin".
    EXPECT_EQ(finderIn("de").find("Peking").front().didYouMean, "");
}

// Rows that would read alike name what tells them apart early: a country's or
// region's part by its biggest cities, before the entry.
TEST(ZoneFinder, NoTwoRowsReadTheSame)
{
    for (const char *query : {"Chihuahua", "United States", "Springfield", "San Jose", "Europe", "Congo"}) {
        const std::vector<FinderRow> rows = finderIn("en").find(query);
        std::set<std::string> heads;
        for (const FinderRow &row : rows) {
            // What a narrow list shows: up to the offset of the entry a place is under.
            const std::size_t dash = row.text.find("\u2014 ");
            const std::string head = dash == std::string::npos ? row.text : row.text.substr(0, dash + 14);
            EXPECT_TRUE(heads.insert(head + '\n' + displayNameOf(row.catalogIndex)).second) << query << ": " << row.text;
        }
    }
    const std::vector<FinderRow> chihuahua = finderIn("en").find("Chihuahua");
    std::set<std::string> shown;
    for (const FinderRow &row : chihuahua)
        EXPECT_TRUE(shown.insert(row.text).second) << row.text;
}

TEST(ZoneFinder, ACountryOfSeveralZonesListsEachByItsPeopleNamingItsCities)
{
    const std::vector<FinderRow> rows = finderIn("en").find("United States");
    std::vector<std::string> entries;
    for (const FinderRow &row : rows)
        if (startsWith(row.text, "United States: "))
            entries.push_back(displayNameOf(row.catalogIndex));
    ASSERT_GE(entries.size(), 5u);
    EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size()) << "one row per entry";
    const auto at = [&](const std::string &entry) { return std::find(entries.begin(), entries.end(), entry) - entries.begin(); };
    EXPECT_LT(at(kEastern), at(kCentral));
    EXPECT_LT(at(kCentral), at("(UTC-10:00) Hawaii"));
    EXPECT_LT(at("(UTC-10:00) Hawaii"), static_cast<long>(entries.size()));
    // Its biggest cities on each come first, where a narrow list still shows them.
    EXPECT_TRUE(startsWith(rows.front().text, "United States: New York")) << rows.front().text;
    EXPECT_NE(rows.front().text.find("\u2014 " + kEastern), std::string::npos) << rows.front().text;

    // The province, bigger than the Californian city, and both before a name they start.
    const std::vector<FinderRow> ontario = finderIn("en").find("Ontario");
    ASSERT_GE(ontario.size(), 2u);
    EXPECT_TRUE(startsWith(ontario[0].text, "Ontario, Canada")) << ontario[0].text;
    // The province has a row for each entry that keeps its places' time: two while
    // Kenora keeps Central time, one where it leaves it (Manitoba's rule in tzdata 2026f).
    const auto city = std::find_if(ontario.begin(), ontario.end(), [](const FinderRow &row) {
        return !startsWith(row.text, "Ontario, Canada");
    });
    ASSERT_NE(city, ontario.end());
    EXPECT_TRUE(startsWith(city->text, "Ontario, California, ")) << city->text;

    // "India" is the country; the entry and places it only starts follow.
    const std::vector<FinderRow> india = finderIn("en").find("India");
    ASSERT_GE(india.size(), 2u);
    EXPECT_TRUE(startsWith(india[0].text, "India \u2014 ")) << india[0].text;
    EXPECT_EQ(india[1].text, "(UTC-05:00) Indiana (East)");

    // An abbreviation of several meanings lists each, the user's language's first.
    std::vector<std::string> ist;
    for (const FinderRow &row : finderIn("en").find("IST"))
        if (startsWith(row.text, "IST \u2014 "))
            ist.push_back(displayNameOf(row.catalogIndex));
    ASSERT_FALSE(ist.empty());
    EXPECT_EQ(ist.front(), kIndia);
}

TEST(ZoneFinder, AnOffsetIsTheEntriesAtItNow)
{
    // 1 March: London keeps UTC+00:00, Berlin UTC+01:00, Sydney its summer UTC+11:00.
    const ZoneFinder &finder = finderIn("en");
    for (const FinderRow &row : finder.find("utc+0"))
        EXPECT_NE(displayNameOf(row.catalogIndex), kBerlin) << row.text;
    const std::vector<FinderRow> eleven = finder.find("UTC+11:00");
    EXPECT_NE(std::find_if(eleven.begin(), eleven.end(),
                           [](const FinderRow &row) { return row.text == "UTC+11:00 \u2014 " + kSydney; }),
              eleven.end());
    // Past twelve hours: New Zealand and the Chatham Islands in their summer time.
    for (const auto &[query, row] : {std::pair{"+13", "UTC+13:00 \u2014 " + kAuckland},
                                     {"UTC+13:45", "UTC+13:45 \u2014 " + kChatham}}) {
        const std::vector<FinderRow> rows = finder.find(query);
        EXPECT_NE(std::find_if(rows.begin(), rows.end(), [&](const FinderRow &r) { return r.text == row; }), rows.end())
            << query;
    }
    // Not offsets: a sign alone, too far, minutes cut short or past the hour.
    for (const char *query : {"+", "UTC+", "+15", "+5:7", "+09:60"})
        for (const FinderRow &row : finder.find(query))
            EXPECT_FALSE(startsWith(row.text, "UTC")) << query << ": " << row.text;
}

TEST(ZoneFinder, NearMissesComeLastAndSayWhatTheyWereTakenFor)
{
    const ZoneFinder &finder = finderIn("en");
    const std::vector<FinderRow> rows = finder.find("philadelfia");
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(startsWith(rows.front().text, "Philadelphia, Pennsylvania, United States \u2014 " + kEastern))
        << rows.front().text;
    EXPECT_EQ(rows.front().didYouMean, "Philadelphia");
    // After every whole and started name; a short word is too short to tell a slip.
    for (const char *query : {"london", "sydney", "toronto"}) {
        bool nearMisses = false;
        for (const FinderRow &row : finder.find(query)) {
            nearMisses = nearMisses || !row.didYouMean.empty();
            EXPECT_EQ(nearMisses, !row.didYouMean.empty()) << query << ": " << row.text;
        }
    }
    for (const FinderRow &row : finder.find("pari"))
        EXPECT_TRUE(row.didYouMean.empty()) << row.text;
}

// The first row keeps the place the user meant: a city, country, region, or the zone
// an abbreviation or tz id names, with its English name and a zone of its own
// country; an entry found by a city its name lists stands for that city.
TEST(ZoneFinder, TheFirstRowKeepsThePlaceItStandsFor)
{
    const struct {
        const char *language, *query;
        bool entryRow;           // the row is the entry's own name
        const char *name;        // the place's name (with its region and country) starts with this; empty: no place
        const char *englishName; // its English name starts with this
        const char *country;     // the region of its zone
    } cases[] = {
        {"en", "muscat", true, "Muscat, ", "Muscat, ", "OM"},
        {"en", "algiers", false, "Algiers, ", "Algiers, ", "DZ"},
        {"en", "new york", false, "New York, United States", "New York, United States", "US"},
        {"en", "oman", false, "Oman", "Oman", "OM"},
        {"de", "münchen", false, "München", "Munich", "DE"},
        {"en", "america/chicago", false, "America/Chicago", "America/Chicago", "US"},
        {"en", "eastern time", true, "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.query);
        const std::vector<FinderRow> rows = finderIn(c.language).find(c.query);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0].entryName, c.entryRow) << rows[0].text;
        if (*c.name == '\0') {
            EXPECT_FALSE(rows[0].place) << rows[0].place->name;
            continue;
        }
        ASSERT_TRUE(rows[0].place) << rows[0].text;
        EXPECT_TRUE(startsWith(rows[0].place->name, c.name)) << rows[0].place->name;
        EXPECT_TRUE(startsWith(rows[0].place->englishName, c.englishName)) << rows[0].place->englishName;
        EXPECT_EQ(icu_zones::region(rows[0].place->zoneId), c.country) << rows[0].place->zoneId;
    }
}

TEST(ZoneFinder, WithoutPlacesOnlyTheEntriesNames)
{
    const auto finder = ZoneFinder::build(catalogueEntries(), {"de", kNow, false});
    EXPECT_TRUE(finder->find("new york").empty());
    const std::vector<FinderRow> rows = finder->find("london");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows.front().entryName);
}

} // namespace
