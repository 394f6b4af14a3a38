// The catalogue's zone names in the user's language, part by part through ICU.

#include "places/zone_names_language.h"

#include "places/city_source.h"
#include "locale/icu_zones.h"
#include "places/message_catalog.h"
#include "locale/search_fold.h"
#include "tz/tz_database.h"

#include <set>
#include <unordered_map>
#include <utility>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// What ICU calls the cities of the zones in English, folded, with their canonical
// zones: the same for every language, so read once.
const std::unordered_multimap<std::string, std::string> &englishCities()
{
    static const std::unordered_multimap<std::string, std::string> cities = [] {
        std::unordered_multimap<std::string, std::string> byName;
        const icu_zones::ExemplarCities english("en");
        for (const std::string &id : icu_zones::canonicalLocationZones()) {
            std::string canonical = icu_zones::canonicalId(id);
            if (canonical.empty())
                canonical = id;
            const std::string folded = foldForSearch(english.of(canonical));
            if (!folded.empty())
                byName.emplace(folded, canonical);
        }
        return byName;
    }();
    return cities;
}

// The English names of the countries, territories and larger regions, folded, with
// their codes.
const std::unordered_map<std::string, std::string> &englishRegions()
{
    static const std::unordered_map<std::string, std::string> regions = [] {
        std::unordered_map<std::string, std::string> byName;
        for (const std::string &code : icu_zones::regionCodes()) {
            const std::string folded = foldForSearch(icu_zones::countryName(code, "en"));
            if (!folded.empty())
                byName.emplace(folded, code);
        }
        return byName;
    }();
    return regions;
}

// libgeonames' cities by their English names, folded: each one's zone, the key of
// its translated name and its size, to tell two cities of one name apart.
struct EnglishPlace {
    std::string zoneId, geonamesId;
    std::uint64_t population;
};

const std::unordered_multimap<std::string, EnglishPlace> &englishPlaces()
{
    static const std::unordered_multimap<std::string, EnglishPlace> places = [] {
        std::unordered_multimap<std::string, EnglishPlace> byName;
        for (City &city : readCities())
            byName.emplace(foldForSearch(city.name),
                           EnglishPlace{std::move(city.zoneId), std::move(city.geonamesId), city.population});
        return byName;
    }();
    return places;
}

bool isRegionCode(const std::string &code)
{
    static const std::set<std::string> codes = [] {
        const std::vector<std::string> all = icu_zones::regionCodes();
        return std::set<std::string>(all.begin(), all.end());
    }();
    return codes.count(code) != 0;
}

// CLDR marks where some names may break (German "Reyk\u00ADja\u00ADvík"); a label
// wraps without them, and a copied time must not carry them.
std::string withoutSoftHyphens(std::string text)
{
    static constexpr std::string_view kSoftHyphen = "\u00AD";
    for (std::size_t at = text.find(kSoftHyphen); at != std::string::npos; at = text.find(kSoftHyphen, at))
        text.erase(at, kSoftHyphen.size());
    return text;
}

// offset = ( "+" | "-" ) digit { digit }
bool isOffsetTail(std::string_view text)
{
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-'))
        return false;
    for (const char c : text.substr(1))
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

bool isEnglishLanguage(const std::string &language)
{
    if (language.empty() || language == "C" || language == "POSIX" || language.substr(0, 2) == "C.")
        return true;
    return language.substr(0, 2) == "en" && (language.size() == 2 || language[2] == '_' || language[2] == '-');
}

ZoneNamesInLanguage::ZoneNamesInLanguage(const std::string &language, Instant at, std::string placeNamesDir)
    : m_language(language), m_at(at), m_english(isEnglishLanguage(language)), m_placeNamesDir(std::move(placeNamesDir))
{
    if (m_english)
        return;
    m_separator = icu_zones::listSeparator(language);
    m_englishNames = std::make_unique<icu_zones::ExemplarCities>("en");
    m_localNames = std::make_unique<icu_zones::ExemplarCities>(language);
}

ZoneNamesInLanguage::~ZoneNamesInLanguage() = default;

std::string ZoneNamesInLanguage::translate(std::string_view displayName, const std::string &ianaId,
                                           int *unknownParts) const
{
    if (m_english)
        return std::string(displayName);
    std::size_t headLength = 0;
    const auto stated = DisplayNameOffsetMinutes(displayName, headLength);
    std::string ownZone = ianaId.empty() ? std::string() : icu_zones::canonicalId(ianaId);
    if (ownZone.empty())
        ownZone = ianaId;

    // The head as it is; then each comma's part, joined as the language lists them.
    std::string out(displayName.substr(0, headLength));
    bool first = true;
    for (std::size_t start = headLength; start <= displayName.size();) {
        std::size_t end = displayName.find(',', start);
        if (end == std::string_view::npos)
            end = displayName.size();
        std::size_t from = start, to = end;
        while (from < to && isSpace(displayName[from]))
            ++from;
        while (to > from && isSpace(displayName[to - 1]))
            --to;
        if (std::exchange(first, false))
            out.append(displayName.substr(start, from - start)); // the blank after the head
        else
            out += m_separator;
        const std::string_view text = displayName.substr(from, to - from);
        const std::optional<std::string> named = part(text, ownZone, stated.has_value(), stated.value_or(0) * 60);
        out += named.value_or(std::string(text));
        if (!named && unknownParts)
            ++*unknownParts;
        if (end == displayName.size())
            break;
        start = end + 1;
    }
    return out;
}

std::optional<std::string> ZoneNamesInLanguage::part(std::string_view text, const std::string &ownZone, bool offsetKnown,
                                                     std::int32_t offsetSeconds) const
{
    if (text.empty())
        return std::string();
    if (std::string time = timeNamePart(text, ownZone); !time.empty())
        return time;

    const std::string folded = foldForSearch(text);
    if (folded.empty())
        return std::string(text); // no words: nothing to put in another language
    // A city: of the entry's own zone, else of a zone at the offset the name states.
    // Two such zones that the language names apart leave the part in English: which
    // one is meant is not known.
    const auto [from, to] = englishCities().equal_range(folded);
    std::set<std::string> names;
    for (auto it = from; it != to; ++it) {
        const std::string &zone = it->second;
        if (zone == ownZone) {
            names = {withoutSoftHyphens(m_localNames->of(zone))};
            break;
        }
        if (offsetKnown && icu_zones::rawOffsetSeconds(zone) == offsetSeconds)
            names.insert(withoutSoftHyphens(m_localNames->of(zone)));
    }
    if (names.size() == 1 && !names.begin()->empty())
        return *names.begin();
    if (!names.empty())
        return std::nullopt;

    if (const auto region = englishRegions().find(folded); region != englishRegions().end())
        if (std::string name = withoutSoftHyphens(icu_zones::countryName(region->second, m_language)); !name.empty())
            return name;
    if (auto place = placeName(text, ownZone, offsetKnown, offsetSeconds))
        return place;
    // A place that names the entry's own zone's time ("Alaska", "Yukon", "Hawaii",
    // "Easter Island"): the language's name of that time.
    if (!ownZone.empty()) {
        const std::string english = m_englishNames->timeName(ownZone, m_at);
        const std::string place(text);
        if (english == place + " Time" || english == place + " Standard Time" || english.rfind(place + "-", 0) == 0)
            if (std::string local = withoutSoftHyphens(m_localNames->timeName(ownZone, m_at)); !local.empty())
                return local;
    }
    // The catalogue spells a few places otherwise than CLDR does.
    static constexpr std::pair<std::string_view, std::string_view> kCldrSpellings[] = {
        {"Ekaterinburg", "Yekaterinburg"},
        {"Cabo Verde Is.", "Cape Verde"},
        {"Turks and Caicos", "Turks & Caicos Islands"},
        {"Saint Pierre and Miquelon", "St. Pierre & Miquelon"},
    };
    for (const auto &[catalogue, cldr] : kCldrSpellings)
        if (text == catalogue)
            return part(cldr, ownZone, offsetKnown, offsetSeconds);
    // An island named for its zone's city or its country ("Lord Howe Island",
    // "Solomon Is.").
    for (const std::string_view suffix : {" Islands", " Island", " Is."})
        if (text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix) {
            const std::string_view base = text.substr(0, text.size() - suffix.size());
            if (auto named = part(base, ownZone, offsetKnown, offsetSeconds))
                return named;
            if (suffix == " Is.")
                return part(std::string(base) + " Islands", ownZone, offsetKnown, offsetSeconds);
            return std::nullopt;
        }
    return std::nullopt;
}

// A city that names no zone ("Osaka", "St. Petersburg", "Edinburgh"), by
// libgeonames' name of it in the language: the largest city of that English name in
// the entry's zone, else at the offset the name states.
std::optional<std::string> ZoneNamesInLanguage::placeName(std::string_view text, const std::string &ownZone,
                                                         bool offsetKnown, std::int32_t offsetSeconds) const
{
    std::string folded = foldForSearch(text);
    if (folded.rfind("st ", 0) == 0)
        folded = "saint " + folded.substr(3); // as libgeonames writes "Saint Petersburg"
    const auto [from, to] = englishPlaces().equal_range(folded);
    const EnglishPlace *best = nullptr;
    bool bestInOwnZone = false;
    for (auto it = from; it != to; ++it) {
        const EnglishPlace &place = it->second;
        std::string zone = icu_zones::canonicalId(place.zoneId);
        const bool own = (zone.empty() ? place.zoneId : zone) == ownZone;
        if (!own && !(offsetKnown && icu_zones::rawOffsetSeconds(place.zoneId) == offsetSeconds))
            continue;
        if (!best || (own && !bestInOwnZone) || (own == bestInOwnZone && place.population > best->population)) {
            best = &place;
            bestInOwnZone = own;
        }
    }
    if (!best)
        return std::nullopt;
    if (!m_placeNames)
        m_placeNames = loadMessageCatalog(m_placeNamesDir, "geonames", m_language).value_or(MessageCatalog{});
    const auto found = m_placeNames->find(best->geonamesId);
    if (found == m_placeNames->end() || found->second.empty())
        return std::nullopt;
    return withoutSoftHyphens(found->second);
}

// The zone's time by its English name, then what follows it: nothing, an offset
// ("-11") or countries in brackets ("(US & Canada)"). UTC names the zones at a
// whole number of hours from it ("Coordinated Universal Time-11").
std::string ZoneNamesInLanguage::timeNamePart(std::string_view text, const std::string &zone) const
{
    for (const std::string &id : {zone, std::string("Etc/UTC")}) {
        if (id.empty())
            continue;
        const std::string english = m_englishNames->timeName(id, m_at);
        if (english.empty() || text.substr(0, english.size()) != english)
            continue;
        const std::string local = withoutSoftHyphens(m_localNames->timeName(id, m_at));
        if (local.empty())
            return {};
        const std::string_view tail = text.substr(english.size());
        if (tail.empty())
            return local;
        if (isOffsetTail(tail))
            return local + std::string(tail);
        if (tail.size() > 3 && tail.substr(0, 2) == " (" && tail.back() == ')')
            if (const std::string list = regionList(tail.substr(2, tail.size() - 3)); !list.empty())
                return local + " (" + list + ")";
        return {};
    }
    return {};
}

// list = region { ( " & " | ", " | " and " ) region }, each a code ("US") or an
// English name ("Canada"); all of them named in the language, or nothing.
std::string ZoneNamesInLanguage::regionList(std::string_view text) const
{
    std::vector<std::string> names;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.size(), skip = 0;
        for (const std::string_view separator : {" & ", ", ", " and "})
            if (const std::size_t at = text.find(separator, start); at != std::string_view::npos && at < end) {
                end = at;
                skip = separator.size();
            }
        const std::string item(text.substr(start, end - start));
        std::string code;
        if (item.size() == 2 && isUpper(item[0]) && isUpper(item[1]) && isRegionCode(item))
            code = item;
        else if (const auto it = englishRegions().find(foldForSearch(item)); it != englishRegions().end())
            code = it->second;
        const std::string name = code.empty() ? std::string() : withoutSoftHyphens(icu_zones::countryName(code, m_language));
        if (name.empty())
            return {};
        names.push_back(name);
        start = end + skip;
        if (skip == 0)
            break;
    }
    return names.empty() ? std::string() : icu_zones::joinedList(names, m_language);
}

std::vector<std::string> zoneNamesInLanguage(const std::vector<FinderEntry> &entries, const std::string &language,
                                             Instant at)
{
    std::vector<std::string> names;
    names.reserve(entries.size());
    // Under English the names come back as they are, without asking ICU.
    const ZoneNamesInLanguage inLanguage(language, at);
    for (const FinderEntry &entry : entries)
        names.push_back(inLanguage.translate(entry.displayName, entry.ianaId));
    return names;
}
