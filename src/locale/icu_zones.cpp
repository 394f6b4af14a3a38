// ICU's zone and country data, wrapped for the finder.

#include "locale/icu_zones.h"

#include <unicode/basictz.h>
#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/region.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>
#include <unicode/tznames.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/udata.h>
#include <unicode/ures.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace icu_zones {

namespace {

std::string utf8(const icu::UnicodeString &s)
{
    std::string out;
    s.toUTF8String(out);
    return out;
}

// ICU's dates are milliseconds since 1970, as an Instant counts.
UDate udate(Instant t)
{
    return static_cast<UDate>(unixMillisecondsOf(t));
}

// Malformed UTF-8 becomes U+FFFD here instead of raising an error, so a damaged id reaches ICU as
// an id it does not know.
icu::UnicodeString unicode(const std::string &s)
{
    return icu::UnicodeString::fromUTF8(s);
}

} // namespace

// Sets ICU's default zone for the whole process, so an ICU call that falls back on the default
// works in UTC whatever the computer's own zone is. adoptDefault takes ownership of the new zone,
// which is why nothing deletes it here.
void settleDefaultZone()
{
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
}

// Empty for an id that is not a system zone. A custom id such as "GMT+5:30" is normalised by ICU
// without an error, so the status alone does not tell it apart; isSystem does.
std::string canonicalId(const std::string &zoneId)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystem = false;
    icu::TimeZone::getCanonicalID(unicode(zoneId), canonical, isSystem, status);
    return U_SUCCESS(status) && isSystem ? utf8(canonical) : std::string();
}

// The group ICU returns includes the given id itself. An id that is no system zone counts zero,
// which gives an empty list.
std::vector<std::string> equivalentIds(const std::string &zoneId)
{
    std::vector<std::string> ids;
    const icu::UnicodeString id = unicode(zoneId);
    const std::int32_t count = icu::TimeZone::countEquivalentIDs(id);
    for (std::int32_t i = 0; i < count; ++i)
        ids.push_back(utf8(icu::TimeZone::getEquivalentID(id, i)));
    return ids;
}

std::string region(const std::string &zoneId)
{
    UErrorCode status = U_ZERO_ERROR;
    char code[8] = {};
    const std::int32_t length = icu::TimeZone::getRegion(unicode(zoneId), code, sizeof code, status);
    // A zone tied to no country, such as "Etc/UTC", comes back as "001", the world: three
    // characters, so it is turned into an empty string here. restDaysOf puts "001" back when it
    // gets an empty code.
    if (U_FAILURE(status) || length != 2)
        return {};
    return std::string(code, 2);
}

namespace {

// An enumeration that cannot be opened gives an empty list, and one that fails midway gives the
// ids read up to then; callers are not told of either.
std::vector<std::string> idsOfType(USystemTimeZoneType type)
{
    std::vector<std::string> ids;
    UErrorCode status = U_ZERO_ERROR;
    // The two null arguments are the region and the raw offset to filter by: zones of every
    // country and offset are listed.
    std::unique_ptr<icu::StringEnumeration> all(
        icu::TimeZone::createTimeZoneIDEnumeration(type, nullptr, nullptr, status));
    if (U_FAILURE(status) || !all)
        return ids;
    // The enumeration owns the string it returns and may reuse it at the next step, so each id is
    // copied out before going on.
    while (const icu::UnicodeString *id = all->snext(status)) {
        if (U_FAILURE(status))
            break;
        ids.push_back(utf8(*id));
    }
    return ids;
}

} // namespace

// Includes the aliases, so one place can appear under several ids; canonicalId brings them
// together.
std::vector<std::string> allIds()
{
    return idsOfType(UCAL_ZONE_TYPE_ANY);
}

// Leaves out aliases and the zones that stand for no place, such as "Etc/GMT+5".
std::vector<std::string> canonicalLocationZones()
{
    return idsOfType(UCAL_ZONE_TYPE_CANONICAL_LOCATION);
}

// Each pair is a moment and the offset from UTC, in seconds, that holds from then until the next
// pair. The first pair is at `from` itself, the others are the changes after it and before `to`.
// For America/New_York over the year 2024 that is -18000 at the start, -14400 from March and
// -18000 from November. Nothing is returned for an unknown zone.
std::optional<std::vector<std::pair<Instant, std::int32_t>>> offsetsBetween(const std::string &zoneId, Instant from,
                                                                            Instant to)
{
    // An unknown id gives ICU's "Etc/Unknown", which is UTC: told apart by its id.
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(unicode(zoneId)));
    if (!zone || *zone == icu::TimeZone::getUnknown())
        return std::nullopt;
    // Only a BasicTimeZone can list its transitions; the base class has no such call.
    const auto *rules = dynamic_cast<const icu::BasicTimeZone *>(zone.get());
    if (rules == nullptr)
        return std::nullopt;
    std::vector<std::pair<Instant, std::int32_t>> spans;
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t raw = 0, dst = 0;
    rules->getOffset(udate(from), false, raw, dst, status);
    if (U_FAILURE(status))
        return std::nullopt;
    // ICU gives milliseconds, with the daylight saving apart from the raw offset: -18000000 +
    // 3600000 makes -14400 seconds.
    spans.emplace_back(from, (raw + dst) / 1000);
    icu::TimeZoneTransition transition;
    UDate at = udate(from);
    // The search excludes its starting moment, so moving `at` to the transition just found makes
    // the next one strictly later and the loop comes to an end. Neighbouring spans with the same
    // total offset are not merged.
    while (rules->getNextTransition(at, false, transition) && transition.getTime() < udate(to)) {
        at = transition.getTime();
        const icu::TimeZoneRule *next = transition.getTo();
        if (next == nullptr)
            break;
        spans.emplace_back(Instant{std::chrono::milliseconds{static_cast<std::int64_t>(at)}},
                           (next->getRawOffset() + next->getDSTSavings()) / 1000);
    }
    return spans;
}

// ICU hands back the code itself when it has no name for the country; that is turned into an empty
// string, so a caller never shows a bare code as a name.
std::string countryName(const std::string &countryCode, const std::string &language)
{
    icu::UnicodeString name;
    icu::Locale("", countryCode.c_str()).getDisplayCountry(icu::Locale(language.c_str()), name);
    std::string out = utf8(name);
    return out == countryCode ? std::string() : out;
}

// Each pair is a name and a key. The key is empty for a variant or short name, and is the
// bracketed part for a name such as "Myanmar (Burma)", whose key is "Burma".
std::vector<std::pair<std::string, std::string>> otherCountryNames(const std::string &countryCode,
                                                                   const std::string &language)
{
    std::vector<std::pair<std::string, std::string>> names;
    // Drops empty names, the bare code and exact repeats. The key is part of the comparison, so
    // one name may stand both with and without a key.
    const auto add = [&](std::string name, std::string key = {}) {
        if (!name.empty() && name != countryCode &&
            std::none_of(names.begin(), names.end(), [&](const auto &have) { return have.first == name && have.second == key; }))
            names.emplace_back(std::move(name), std::move(key));
    };
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle *bundle = ures_open(U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "region", language.c_str(), &status);
    for (const char *table : {"Countries%variant", "Countries%short"}) {
        // Each table starts from the status of opening the bundle: a table without this country
        // does not spoil the next one, while a bundle that failed to open makes the calls below do
        // nothing.
        UErrorCode tableStatus = status;
        // This `names` hides the result list inside the loop; `add` still writes to the outer
        // list, which it captured.
        UResourceBundle *names = ures_getByKey(bundle, table, nullptr, &tableStatus);
        std::int32_t length = 0;
        const UChar *name = ures_getStringByKey(names, countryCode.c_str(), &length, &tableStatus);
        if (U_SUCCESS(tableStatus) && name != nullptr)
            add(utf8(icu::UnicodeString(name, length)));
        ures_close(names);
    }
    ures_close(bundle);
    // "Myanmar (Burma)", "Congo (DRC)": the bracketed name is one people use alone.
    for (std::string name : {countryName(countryCode, language), names.empty() ? std::string() : names.front().first}) {
        // In "Myanmar (Burma)" open is 7 and close is 14, so the key is the 5 characters from 9.
        // The bracket must end the name and hold something: "X ()" has open 1 and close 3, which
        // fails close > open + 2. Testing open first also rules out an empty name.
        const std::size_t open = name.find(" ("), close = name.rfind(')');
        if (open != std::string::npos && close == name.size() - 1 && close > open + 2)
            add(name, name.substr(open + 2, close - open - 2));
    }
    return names;
}

// The three-letter code, "DEU" for "DE"; empty when ICU has none.
std::string countryCode3(const std::string &countryCode)
{
    const char *code = icu::Locale("", countryCode.c_str()).getISO3Country();
    return code != nullptr && std::char_traits<char>::length(code) == 3 ? std::string(code) : std::string();
}

// Pairs of abbreviation and zone id, the standard one before the daylight one, such as EST and EDT
// for America/New_York in English. The same abbreviation is repeated for each zone that uses it.
// The instant matters because a zone can change the group it takes its names from over the years.
std::vector<std::pair<std::string, std::string>> shortZoneNames(const std::string &language,
                                                                const std::vector<std::string> &zoneIds,
                                                                Instant atInstant)
{
    std::vector<std::pair<std::string, std::string>> names;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZoneNames> zoneNames(
        icu::TimeZoneNames::createInstance(icu::Locale(language.c_str()), status));
    if (U_FAILURE(status) || !zoneNames)
        return names;
    const UDate at = udate(atInstant);
    for (const std::string &zoneId : zoneIds) {
        const icu::UnicodeString id = unicode(zoneId);
        for (const UTimeZoneNameType type : {UTZNM_SHORT_STANDARD, UTZNM_SHORT_DAYLIGHT}) {
            icu::UnicodeString name;
            zoneNames->getDisplayName(id, type, at, name);
            if (!name.isEmpty())
                names.emplace_back(utf8(name), zoneId);
        }
    }
    return names;
}

std::vector<std::string> countryCodes()
{
    std::vector<std::string> codes;
    // ICU's own static array, ended by a null pointer; it is only read, never freed.
    for (const char *const *code = icu::Locale::getISOCountries(); *code != nullptr; ++code)
        codes.emplace_back(*code);
    return codes;
}

namespace {

// The codes of ICU's regions of these types, in ICU's order within each type.
std::vector<std::string> regionsOfTypes(std::initializer_list<URegionType> types)
{
    std::vector<std::string> codes;
    for (const URegionType type : types) {
        // A fresh status for each type, so that one type failing does not empty the ones after it.
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::StringEnumeration> all(icu::Region::getAvailable(type, status));
        if (U_FAILURE(status) || !all)
            continue;
        while (const char *code = all->next(nullptr, status)) {
            if (U_FAILURE(status))
                break;
            codes.emplace_back(code);
        }
    }
    return codes;
}

} // namespace

// Countries come first, then the larger areas, whose codes are mostly numbers such as "150" for
// Europe. The world itself and the groupings are not among them.
std::vector<std::string> regionCodes()
{
    return regionsOfTypes({URGN_TERRITORY, URGN_SUBCONTINENT, URGN_CONTINENT});
}

// Each area's code with the countries inside it, at whatever depth. A country stands under several
// areas: France is in both "150" (Europe) and "155" (Western Europe).
std::vector<std::pair<std::string, std::vector<std::string>>> worldRegions()
{
    std::vector<std::pair<std::string, std::vector<std::string>>> regions;
    for (const std::string &code : regionsOfTypes({URGN_CONTINENT, URGN_SUBCONTINENT, URGN_GROUPING})) {
        // The United Nations is no part of the world but every country of it.
        if (code == "UN")
            continue;
        UErrorCode status = U_ZERO_ERROR;
        // The region belongs to ICU and must not be deleted, unlike the enumeration below.
        const icu::Region *region = icu::Region::getInstance(code.c_str(), status);
        if (U_FAILURE(status) || region == nullptr)
            continue;
        std::vector<std::string> countries;
        std::unique_ptr<icu::StringEnumeration> within(region->getContainedRegions(URGN_TERRITORY, status));
        while (within && U_SUCCESS(status))
            if (const char *country = within->next(nullptr, status))
                countries.emplace_back(country);
            else
                break;
        // An area for which ICU lists no country is left out, so each list returned has at least
        // one entry.
        if (!countries.empty())
            regions.emplace_back(code, std::move(countries));
    }
    return regions;
}

// The standard offset, without any daylight saving: 19800 for Asia/Kolkata. An unknown zone gives
// nothing instead of the 0 that would read as UTC.
std::optional<std::int32_t> rawOffsetSeconds(const std::string &zoneId)
{
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(unicode(zoneId)));
    if (!zone || *zone == icu::TimeZone::getUnknown())
        return std::nullopt;
    return zone->getRawOffset() / 1000;
}

// Joined as a sentence would have it, with the language's "and": "A, B, and C" in English. An
// empty result means either no items or a failure.
std::string joinedList(const std::vector<std::string> &items, const std::string &language)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::ListFormatter> joiner(icu::ListFormatter::createInstance(icu::Locale(language.c_str()), status));
    if (U_FAILURE(status) || !joiner)
        return {};
    std::vector<icu::UnicodeString> texts;
    for (const std::string &item : items)
        texts.push_back(unicode(item));
    icu::UnicodeString joined;
    joiner->format(texts.data(), static_cast<std::int32_t>(texts.size()), joined, status);
    return U_SUCCESS(status) ? utf8(joined) : std::string();
}

// The separator is found by formatting four digits and taking what stands between the second and
// the third, since the first and last joints of a list can differ from the middle ones. English
// gives "0, 1, 2, 3": the 1 is at 3 and the 2 at 6, which leaves ", ".
std::string listSeparator(const std::string &language)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::ListFormatter> joiner(icu::ListFormatter::createInstance(
        icu::Locale(language.c_str()), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_NARROW, status));
    icu::UnicodeString joined;
    if (U_SUCCESS(status) && joiner) {
        const icu::UnicodeString items[4] = {u"0", u"1", u"2", u"3"};
        joiner->format(items, 4, joined, status);
    }
    const std::int32_t after = joined.indexOf(u'1'), before = joined.indexOf(u'2');
    if (U_FAILURE(status) || after < 0 || before <= after)
        return ", ";
    const icu::UnicodeString middle = joined.tempSubStringBetween(after + 1, before);
    // Some languages join even the middle items with a word or letter for "and". A letter in the
    // joint shows this, and a plain comma is used instead.
    bool conjunction = false;
    for (std::int32_t i = 0; i < middle.length(); ++i)
        conjunction = conjunction || u_isalpha(middle.charAt(i));
    if (!conjunction)
        return utf8(middle);
    // A bare language code names no script; the likely subtags fill it in, "ar" becoming
    // "ar_Arab_EG", so that the Arabic comma is chosen for Arabic script.
    icu::Locale likely(language.c_str());
    status = U_ZERO_ERROR;
    likely.addLikelySubtags(status);
    return std::string_view(likely.getScript()) == "Arab" ? "\u060C " : ", ";
}

ExemplarCities::ExemplarCities(const std::string &language) : m_language(language)
{
    const std::string zoneData = std::string(U_ICUDATA_NAME) + U_TREE_SEPARATOR_STRING + "zone";
    // Down to root, whose names are CLDR's own for every language that has none
    // ("Kolkata" for Asia/Calcutta).
    std::string locale = language;
    // Collects the tables from the most specific locale to root, the order in which of() searches
    // them. "de" has no underscore, so root follows it and ends the loop. An empty language opens
    // nothing and leaves of() to the id alone.
    while (!locale.empty()) {
        UErrorCode status = U_ZERO_ERROR;
        UResourceBundle *bundle = ures_open(zoneData.c_str(), locale.c_str(), &status);
        if (U_FAILURE(status)) {
            ures_close(bundle);
            break;
        }
        // The locale the data is filed under ("zh_CN" is "zh_Hans_CN"), whose parent
        // is the next to ask.
        const char *actual = ures_getLocaleByType(bundle, ULOC_ACTUAL_LOCALE, &status);
        // Copied before the bundle is closed, as `actual` points to text ICU holds.
        const std::string filed = U_SUCCESS(status) && actual ? actual : locale;
        // The table keeps its own hold on the data, so the bundle can be closed at once. A table
        // that was found stays open in m_tables until the destructor closes it.
        UResourceBundle *strings = ures_getByKey(bundle, "zoneStrings", nullptr, &status);
        ures_close(bundle);
        if (U_SUCCESS(status))
            m_tables.push_back(strings);
        else
            ures_close(strings);
        if (filed == "root")
            break;
        const std::size_t cut = filed.rfind('_');
        locale = cut == std::string::npos ? "root" : filed.substr(0, cut);
    }
}

ExemplarCities::~ExemplarCities()
{
    for (void *table : m_tables)
        ures_close(static_cast<UResourceBundle *>(table));
    // The cast gives delete the real type and so the right destructor. The pointer is null if
    // timeName never made the names, and deleting null does nothing.
    delete static_cast<icu::TimeZoneNames *>(m_names);
}

// The city's name from the first table that has one, else one made from the id; empty for zones
// that stand for no city.
std::string ExemplarCities::of(const std::string &zoneId) const
{
    if (zoneId.rfind("Etc/", 0) == 0)
        return {};
    const std::string canonical = canonicalId(zoneId);
    // The tables are keyed by ICU's canonical id with colons, as a slash separates steps in a
    // resource path: "Asia/Kolkata" is looked up as "Asia:Calcutta".
    std::string key = canonical.empty() ? zoneId : canonical;
    std::replace(key.begin(), key.end(), '/', ':');
    for (void *table : m_tables) {
        UErrorCode status = U_ZERO_ERROR;
        UResourceBundle *zone = ures_getByKey(static_cast<UResourceBundle *>(table), key.c_str(), nullptr, &status);
        std::int32_t length = 0;
        const UChar *city = U_SUCCESS(status) ? ures_getStringByKey(zone, "ec", &length, &status) : nullptr;
        ures_close(zone);
        if (U_SUCCESS(status) && city != nullptr)
            return utf8(icu::UnicodeString(city, length));
    }
    // ICU's own rule where CLDR names none: the city of the id ("Los_Angeles").
    const std::size_t slash = zoneId.rfind('/');
    // An id without a slash, such as "EST", holds no city. Otherwise the part after the last slash
    // is taken: "America/Argentina/Buenos_Aires" gives "Buenos Aires".
    if (slash == std::string::npos || zoneId.rfind("SystemV/", 0) == 0)
        return {};
    std::string city = zoneId.substr(slash + 1);
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

std::string ExemplarCities::timeName(const std::string &zoneId, Instant atInstant) const
{
    // Made at the first call and kept for later ones. After a failure m_names stays null, so the
    // next call tries again.
    if (m_names == nullptr) {
        UErrorCode status = U_ZERO_ERROR;
        icu::TimeZoneNames *names = icu::TimeZoneNames::createInstance(icu::Locale(m_language.c_str()), status);
        if (U_FAILURE(status)) {
            delete names;
            return {};
        }
        m_names = names;
    }
    const auto *names = static_cast<const icu::TimeZoneNames *>(m_names);
    const UDate at = udate(atInstant);
    icu::UnicodeString name;
    names->getDisplayName(unicode(zoneId), UTZNM_LONG_GENERIC, at, name);
    // A zone without daylight saving often has no generic name, only a standard one, such as
    // "India Standard Time". With neither, the result is empty.
    if (name.isEmpty())
        names->getDisplayName(unicode(zoneId), UTZNM_LONG_STANDARD, at, name);
    return utf8(name);
}

} // namespace icu_zones
