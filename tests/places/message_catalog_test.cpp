// gettext catalogues as the finder reads them: outside data, parsed or refused whole.

#include "places/message_catalog.h"
#include "base/translation.h"
#include "support/mo_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using test_support::moFile;

TEST(MessageCatalog, ReadsEitherByteOrderAndSkipsWhatItCannotShow)
{
    // Five pairs go in and three come out: the header under the empty key and the text that is not
    // UTF-8 are dropped, and the plural entry keeps only what precedes each NUL, one and eins. The
    // lengths 8 and 10 count that NUL, which a plain literal would end at.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"},
        {"2867714", "München"},
        {"DE.02", "Bayern"},
        {"bad", "a\xff"},                  // not UTF-8
        {std::string("one\0many", 8), std::string("eins\0viele", 10)}, // plural forms
    };
    for (const bool bigEndian : {false, true}) {
        const auto catalog = ParseMessageCatalog(moFile(pairs, bigEndian));
        ASSERT_TRUE(catalog);
        EXPECT_EQ(*catalog, (MessageCatalog{{"2867714", "München"}, {"DE.02", "Bayern"}, {"one", "eins"}}));
    }
}

TEST(MessageCatalog, RefusesMalformedFilesWhole)
{
    const std::string good = moFile({{"DE", "Deutschland"}});
    // Overwrites four bytes of a copy, least significant first, so each case differs from the good
    // file in a single field. For example 0x20000 is stored as 00 00 02 00.
    const auto withU32 = [&](std::size_t at, std::uint32_t v) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(v >> (8 * i));
        return bytes;
    };
    // The offsets follow the MO header: revision at 4, count at 8, first table's position at 12.
    // That table starts at 28 with a string's length, then its position. Some values also catch
    // 32-bit arithmetic: position 0xFFFFFFFF plus the length 2 of "DE" would wrap to 1 and seem to
    // lie inside the file.
    struct Case {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header cut short", good.substr(0, 20)},
        {"wrong magic", withU32(0, 0x12345678)},
        {"unknown major revision", withU32(4, 0x20000)},
        {"count beyond the file", withU32(8, 0x10000000)},
        {"table beyond the file", withU32(12, 0xFFFFFFF0)},
        {"string beyond the file", withU32(28 + 4, 0xFFFFFFFF)},
        {"string longer than the file", withU32(28, 0x7FFFFFFF)},
        {"strings cut off", good.substr(0, good.size() - 8)},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(ParseMessageCatalog(c.bytes)) << c.what;
}

TEST(MessageCatalog, LanguageNamesBecomeFileNamesOnlyWhenPlain)
{
    // The names run from the most specific to the bare language. Encoding, modifier and variant
    // are dropped, and a Chinese script turns into a region, as zh-Hant into zh_TW. A slash
    // refuses the whole name even in a part that would be dropped, as in de-DE-x/y, since the
    // results become parts of a path.
    struct Case {
        const char *language;
        std::vector<std::string> names;
    } cases[] = {
        {"de", {"de"}},
        {"de_DE.UTF-8", {"de_DE", "de"}},
        {"pt-BR", {"pt_BR", "pt"}},
        {"sr@latin", {"sr"}},
        {"zh-Hant", {"zh_TW", "zh"}},
        {"zh-Hans-CN", {"zh_CN", "zh"}},
        {"ca-ES-valencia", {"ca_ES", "ca"}},
        {"de-DE-1996", {"de_DE", "de"}},
        {"de-DE-x/y", {}},
        {"C", {}},
        {"", {}},
        {"../../etc", {}},
        {"de/../../x", {}},
        {"de_DE/x", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(i18n::languageFallbacks(c.language), c.names) << c.language;
}

// A regional catalogue overrides its language's translations and never hides the
// rest: libgeonames ships fr_FR with no message at all beside fr's thousands.
TEST(MessageCatalog, ARegionalCatalogueOverridesItsLanguageAndTheLanguageFillsTheRest)
{
    const test_support::TempFolder folder;
    // Lays files out as gettext expects, language/LC_MESSAGES/domain.mo. The temporary stream
    // closes at the end of its statement, so the bytes are on disk before anything loads them.
    const auto write = [&](const std::string &lang, const std::string &bytes) {
        const std::string dir = folder.path() + "/" + lang + "/LC_MESSAGES";
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/geonames.mo", std::ios::binary) << bytes;
    };
    const MessageCatalog french = {{"2660646", "Genève"}, {"3164603", "Venise"}, {"6063191", "Montréal"}};
    write("fr", moFile({french.begin(), french.end()}));
    write("fr_FR", moFile({{"", "Content-Type: text/plain; charset=UTF-8\n"}}));
    write("fr_CA", moFile({{"6063191", "Montréal (Québec)"}}));
    write("pt", moFile({{"BR", "Brasil"}}));
    write("pt_BR", "not a catalogue");
    write("es_CL", moFile({{"CL", "Chile"}}));

    // The expected merge for fr_CA: all three French entries, with only Montréal's text replaced.
    MessageCatalog canadian = french;
    canadian["6063191"] = "Montréal (Québec)";
    struct Case {
        const char *language;
        // nullopt means that no catalogue was found at all, as for de_DE, where neither de_DE nor
        // de was written.
        std::optional<MessageCatalog> expected;
    } cases[] = {
        {"fr", french},
        {"fr_FR.UTF-8", french},                   // an empty regional catalogue
        {"fr_BE", french},                         // none for the region
        {"fr_CA", canadian},                       // the region's spelling wins
        {"pt_BR", MessageCatalog{{"BR", "Brasil"}}}, // an unreadable regional one
        {"es_CL", MessageCatalog{{"CL", "Chile"}}},  // a regional one alone
        {"de_DE", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(loadMessageCatalog(folder.path(), "geonames", c.language), c.expected) << c.language;
}

// On the machine's own libgeonames, whichever languages it ships: each regional
// catalogue keeps every name of its language, in the region's spelling where it has one.
TEST(MessageCatalog, TheMachinesRegionalCataloguesKeepTheirLanguagesNames)
{
    const std::filesystem::path localeDir = "/usr/share/locale";
    // With an error code, a missing locale folder gives an empty loop instead of an exception, and
    // the test ends in the skip below.
    std::error_code error;
    int checked = 0;
    for (const auto &entry : std::filesystem::directory_iterator(localeDir, error)) {
        const std::string name = entry.path().filename().string();
        const std::vector<std::string> languages = i18n::languageFallbacks(name);
        // Keeps only plain regional folder names such as fr_CA, which gives fr_CA and fr. A name
        // like sr@latin yields one entry, and one with an encoding no longer equals its first
        // entry.
        if (languages.size() != 2 || languages.front() != name ||
            !std::filesystem::exists(entry.path() / "LC_MESSAGES/geonames.mo"))
            continue;
        // Without a catalogue for the bare language there is nothing the regional one could hide,
        // so the folder does not count as checked.
        const auto language = loadMessageCatalog(localeDir.string(), "geonames", languages.back());
        if (!language)
            continue;
        // The regional file is also parsed by itself, because the merged result cannot tell which
        // entries came from it.
        std::ifstream in(entry.path() / "LC_MESSAGES/geonames.mo", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const auto regional = ParseMessageCatalog(bytes);
        const auto merged = loadMessageCatalog(localeDir.string(), "geonames", name);
        ASSERT_TRUE(regional && merged) << name;
        ++checked;
        // Only keys the region lacks are looked for here; those it has may rightly differ in text
        // and are compared in the next loop.
        for (const auto &[key, text] : *language) {
            if (!regional->contains(key)) {
                ASSERT_EQ(merged->count(key), 1u) << name << " lost " << key << " (" << text << ")";
            }
        }
        for (const auto &[key, text] : *regional)
            ASSERT_EQ(merged->at(key), text) << name << ": " << key;
    }
    // Reports a skip when no pair was compared, so that a machine without such catalogues does not
    // count as a pass.
    if (checked == 0)
        GTEST_SKIP() << "no regional libgeonames catalogue beside its language's here";
}

} // namespace
