// The cities' native names, gathered one catalogue language at a time.

#include "finder/native_names.h"

#include "finder/message_catalog.h"
#include "finder/search_fold.h"
#include "platform/files.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <map>
#include <optional>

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

// One catalogue file, no fallback: the base language and its regional overlay are
// read apart so that the base is read once for all its countries.
std::optional<MessageCatalog> readCatalog(const std::string &localeDir, const std::string &name)
{
    const std::string path = localeDir + "/" + name + "/LC_MESSAGES/geonames.mo";
    const std::optional<std::string> bytes = files::readPrefix(path, kMaxCatalogBytes + 1);
    if (!bytes || bytes->size() > kMaxCatalogBytes)
        return std::nullopt;
    return ParseMessageCatalog(*bytes);
}

// What one city asks of one language.
struct Need {
    std::uint32_t city;
    std::uint32_t rank;   // its place among the country's languages
    std::string overlay;  // "de_AT": the regional catalogue read first
};

struct Found {
    std::uint32_t city;
    std::uint32_t rank;
    NativeName name;
};

const std::string *lookup(const MessageCatalog *overlay, const MessageCatalog *base, const std::string &key)
{
    for (const MessageCatalog *catalog : {overlay, base})
        if (catalog != nullptr)
            if (const auto it = catalog->find(key); it != catalog->end())
                return &it->second;
    return nullptr;
}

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

std::vector<NativeName> nativeNames(const std::vector<City> &cities, const std::string &localeDir)
{
    // By base language ("de"), what each city asks of it.
    std::map<std::string, std::vector<Need>> needs;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> languagesOf; // country -> (overlay, base)
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const City &city = cities[i];
        auto known = languagesOf.find(city.countryCode);
        if (known == languagesOf.end()) {
            std::vector<std::pair<std::string, std::string>> files;
            for (const std::string &language : countryLanguages(city.countryCode)) {
                const std::vector<std::string> names = catalogLanguages(language);
                if (names.size() == 2)
                    files.emplace_back(names[0], names[1]);
            }
            known = languagesOf.emplace(city.countryCode, std::move(files)).first;
        }
        for (std::size_t rank = 0; rank < known->second.size(); ++rank) {
            const auto &[overlay, base] = known->second[rank];
            needs[base].push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(rank), overlay});
        }
    }

    std::vector<Found> found;
    for (const auto &[base, asked] : needs) {
        const std::optional<MessageCatalog> baseCatalog = readCatalog(localeDir, base);
        std::map<std::string, std::optional<MessageCatalog>> overlays;
        for (const Need &need : asked)
            if (overlays.count(need.overlay) == 0)
                overlays.emplace(need.overlay, readCatalog(localeDir, need.overlay));
        for (const Need &need : asked) {
            const City &city = cities[need.city];
            const std::optional<MessageCatalog> &overlay = overlays.at(need.overlay);
            const MessageCatalog *over = overlay ? &*overlay : nullptr;
            const MessageCatalog *under = baseCatalog ? &*baseCatalog : nullptr;
            const std::string *name = lookup(over, under, city.geonamesId);
            if (name == nullptr)
                continue;
            const std::string *region = lookup(over, under, city.countryCode + "." + city.admin1);
            const std::string *country = lookup(over, under, city.countryCode);
            found.push_back({need.city, need.rank,
                             {need.city, *name, region ? *region : city.region, country ? *country : city.country}});
        }
    }

    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.city != b.city ? a.city < b.city : a.rank < b.rank;
    });
    std::vector<NativeName> names;
    std::vector<std::string> seen; // the folded names of the current city
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i == 0 || found[i].city != found[i - 1].city)
            seen.assign(1, foldForSearch(cities[found[i].city].name));
        std::string folded = foldForSearch(found[i].name.name);
        if (folded.empty() || std::find(seen.begin(), seen.end(), folded) != seen.end())
            continue;
        seen.push_back(std::move(folded));
        names.push_back(std::move(found[i].name));
    }
    return names;
}
