// The cities' native names, gathered one catalogue language at a time.

#include "places/native_names.h"

#include "places/message_catalog.h"
#include "locale/search_fold.h"
#include "os/files.h"
#include "base/text_codec.h"
#include "base/translation.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

namespace {

// Countries whose law names several languages nationwide, the ones libgeonames has
// catalogues for, beyond ICU's likely language of the country (which comes first).
// From CLDR's official languages, leaving out those official only in a region or
// only for some purposes, and English (below).
struct MoreLanguages {
    const char *country;
    const char *languages; // space-separated
};
constexpr MoreLanguages kMoreLanguages[] = {
    {"AF", "ps"}, {"BE", "fr de"}, {"BY", "ru"}, {"CA", "fr"},    {"CH", "fr it"}, {"CY", "tr"},
    {"FI", "sv"}, {"IE", "ga"},    {"IL", "ar"}, {"KG", "ru"},    {"KZ", "kk"},    {"LK", "ta"},
    {"LU", "lb de"}, {"MG", "fr"}, {"NO", "nn"}, {"NZ", "mi"},    {"PH", "fil"},   {"RW", "fr"},
    {"SG", "zh ms ta"}, {"VU", "fr"},
};

bool isCountryCode(std::string_view cc)
{
    return cc.size() == 2 && std::all_of(cc.begin(), cc.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// "DE" -> "de", from ICU's likely subtags of "und_DE"; empty when ICU has none.
std::string likelyLanguage(std::string_view countryCode)
{
    const std::string und = "und_" + std::string(countryCode);
    char likely[ULOC_FULLNAME_CAPACITY];
    char language[ULOC_LANG_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(und.c_str(), likely, sizeof likely, &status);
    const std::int32_t length = uloc_getLanguage(likely, language, sizeof language, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0)
        return {};
    const std::string found(language, static_cast<std::size_t>(length));
    return found == "und" ? std::string() : found;
}

// One catalogue file's bytes, no fallback: the base language and its regional overlay
// are read apart so that the base is read once for all its countries.
std::optional<std::string> readCatalogBytes(const std::string &localeDir, const std::string &name)
{
    std::optional<std::string> bytes =
        files::readPrefix(catalogPath(localeDir, name, "geonames"), kMaxCatalogBytes + 1);
    if (bytes && bytes->size() > kMaxCatalogBytes)
        return std::nullopt;
    return bytes;
}

// Keys looked up by view, without a string made for each of a catalogue's entries.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
// Key -> its translation, a view into the catalogue's bytes; empty while none is found.
using Wanted = std::unordered_map<std::string, std::string_view, KeyHash, std::equal_to<>>;

// Fills in the translations of the wanted keys from a catalogue's bytes, keeping none
// of the rest: a language's catalogue holds thousands of names, its countries' cities
// want a few hundred. A malformed catalogue gives nothing.
void findWanted(std::string_view bytes, Wanted &wanted)
{
    const bool whole = visitMessageCatalog(bytes, [&](std::string_view original, std::string_view translation) {
        const auto it = wanted.find(original);
        if (it != wanted.end() && it->second.empty() && textcodec::isValidUtf8(translation))
            it->second = translation;
    });
    if (!whole)
        for (auto &entry : wanted)
            entry.second = {};
}

// What one city asks of one language.
struct Need {
    std::uint32_t city;
    std::uint32_t rank;   // its place among the country's languages
    std::string overlay;  // "de_AT": the regional catalogue read first
};

struct Found {
    std::uint32_t rank;
    NativeName name;
};

} // namespace

std::vector<std::string> countryLanguages(std::string_view countryCode)
{
    if (!isCountryCode(countryCode))
        return {};
    std::vector<std::string> languages;
    const auto add = [&](std::string_view language) {
        std::string name = std::string(language) + "_" + std::string(countryCode);
        if (!language.empty() && std::find(languages.begin(), languages.end(), name) == languages.end())
            languages.push_back(std::move(name));
    };
    // The cities' own names are English already: libgeonames' English catalogue,
    // its biggest, restates them (measured: not one city gains a name by it).
    if (std::string likely = likelyLanguage(countryCode); likely != "en")
        add(likely);
    for (const MoreLanguages &more : kMoreLanguages) {
        if (countryCode != more.country)
            continue;
        std::string_view rest = more.languages;
        while (!rest.empty()) {
            const std::size_t space = std::min(rest.find(' '), rest.size());
            add(rest.substr(0, space));
            rest.remove_prefix(std::min(space + 1, rest.size()));
        }
    }
    return languages;
}

std::vector<NativeName> nativeNames(const std::vector<City> &cities, const std::string &localeDir,
                                    const std::vector<std::string> &otherLanguages, std::uint64_t otherFromPeople)
{
    // The other languages' catalogues, as (regional overlay or none, base); ranked after
    // any country's own languages.
    constexpr std::uint32_t kOtherRank = 1000;
    std::vector<std::pair<std::string, std::string>> otherFiles;
    for (const std::string &language : otherLanguages) {
        const std::vector<std::string> names = i18n::languageFallbacks(language);
        if (!names.empty())
            otherFiles.emplace_back(names.size() == 2 ? names[0] : std::string(), names.back());
    }
    // By base language ("de"), what each city asks of it.
    std::map<std::string, std::vector<Need>> needs;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> languagesOf; // country -> (overlay, base)
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const City &city = cities[i];
        auto known = languagesOf.find(city.countryCode);
        if (known == languagesOf.end()) {
            std::vector<std::pair<std::string, std::string>> files;
            for (const std::string &language : countryLanguages(city.countryCode)) {
                const std::vector<std::string> names = i18n::languageFallbacks(language);
                if (names.size() == 2)
                    files.emplace_back(names[0], names[1]);
            }
            known = languagesOf.emplace(city.countryCode, std::move(files)).first;
        }
        for (std::size_t rank = 0; rank < known->second.size(); ++rank) {
            const auto &[overlay, base] = known->second[rank];
            needs[base].push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(rank), overlay});
        }
        if (!otherFiles.empty() && city.population >= otherFromPeople)
            for (std::size_t rank = 0; rank < otherFiles.size(); ++rank) {
                const auto &[overlay, base] = otherFiles[rank];
                needs[base].push_back({static_cast<std::uint32_t>(i), kOtherRank + static_cast<std::uint32_t>(rank), overlay});
            }
    }

    std::vector<Found> found;
    for (const auto &[base, asked] : needs) {
        Wanted wanted;
        for (const Need &need : asked) {
            const City &city = cities[need.city];
            wanted.try_emplace(city.geonamesId);
            wanted.try_emplace(city.countryCode + "." + city.admin1);
            wanted.try_emplace(city.countryCode);
        }
        const std::optional<std::string> bytes = readCatalogBytes(localeDir, base);
        if (bytes)
            findWanted(*bytes, wanted);
        // Regional catalogues are small (most hold nothing): read whole.
        std::map<std::string, MessageCatalog> overlays{{std::string(), MessageCatalog()}};
        for (const Need &need : asked)
            if (!need.overlay.empty() && overlays.count(need.overlay) == 0) {
                const std::optional<std::string> overlay = readCatalogBytes(localeDir, need.overlay);
                std::optional<MessageCatalog> catalog = overlay ? ParseMessageCatalog(*overlay) : std::nullopt;
                overlays.emplace(need.overlay, catalog ? std::move(*catalog) : MessageCatalog());
            }
        for (const Need &need : asked) {
            const City &city = cities[need.city];
            const MessageCatalog &overlay = overlays.at(need.overlay);
            const auto lookup = [&](const std::string &key) -> std::optional<std::string> {
                if (const auto it = overlay.find(key); it != overlay.end())
                    return it->second;
                if (const auto it = wanted.find(key); it != wanted.end() && !it->second.empty())
                    return std::string(it->second);
                return std::nullopt;
            };
            std::optional<std::string> name = lookup(city.geonamesId);
            if (!name)
                continue;
            found.push_back({need.rank,
                             {need.city, std::move(*name), lookup(city.countryCode + "." + city.admin1).value_or(city.region),
                              lookup(city.countryCode).value_or(city.country), need.rank >= kOtherRank}});
        }
    }

    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.name.city != b.name.city ? a.name.city < b.name.city : a.rank < b.rank;
    });
    std::vector<NativeName> names;
    std::vector<std::string> seen; // the folded names of the current city
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i == 0 || found[i].name.city != found[i - 1].name.city)
            seen.assign(1, foldForSearch(cities[found[i].name.city].name));
        std::string folded = foldForSearch(found[i].name.name);
        if (folded.empty() || std::find(seen.begin(), seen.end(), folded) != seen.end())
            continue;
        seen.push_back(std::move(folded));
        names.push_back(std::move(found[i].name));
    }
    return names;
}
