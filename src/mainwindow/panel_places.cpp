// The places the panels were bound to, and the file that keeps them.
#include "mainwindow/panel_places.h"

#include "os/files.h"
#include "base/text_lines.h"
#include "tz/zone_builder.h"

#include <algorithm>

namespace {

// A line: index TAB zone TAB country TAB language TAB name TAB English name.
constexpr std::size_t kFields = 6;

std::vector<std::string> fieldsOf(const std::string &line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

bool isControlFree(const std::string &text)
{
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// "OM", "419": a region code as ICU gives them, or none.
bool isRegionCode(const std::string &code)
{
    return code.size() <= 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// "de", "pt_BR", "zh_Hans_CN": a language as the locale names it, or none.
bool isLanguageTag(const std::string &tag)
{
    return tag.size() <= 32 && std::all_of(tag.begin(), tag.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-';
           });
}

std::string languageOf(const std::string &tag)
{
    return tag.substr(0, tag.find_first_of("_-"));
}

} // namespace

std::optional<PanelPlace> PanelPlaces::parseLine(const std::string &line)
{
    const std::vector<std::string> fields = fieldsOf(line);
    if (fields.size() != kFields)
        return std::nullopt;
    PanelPlace place;
    try {
        place.index = textlines::StrToInt(fields[0]);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    place.zoneId = fields[1];
    place.country = fields[2];
    place.language = fields[3];
    place.name = fields[4];
    place.englishName = fields[5];
    if (place.index < 0 || !isPlausibleZoneId(place.zoneId) || !isRegionCode(place.country) ||
        !isLanguageTag(place.language) || place.name.empty() || place.englishName.empty() ||
        !isControlFree(place.name) || !isControlFree(place.englishName))
        return std::nullopt;
    return place;
}

void PanelPlaces::read(const std::string &path, const std::vector<std::string> &settingsLines)
{
    m_places = {};
    const std::optional<std::string> bytes = files::tryReadWholeFile(path, kMaxBytes);
    if (!bytes)
        return;
    const std::vector<std::string> lines = textlines::splitLines(textlines::withoutUtf8Mark(*bytes));
    for (std::size_t n = 0; n < m_places.size() && n < lines.size() && n < settingsLines.size(); ++n) {
        std::optional<PanelPlace> place = parseLine(lines[n]);
        // The settings line was edited, or another binding wrote it: the place was
        // for a zone the panel no longer shows.
        if (!place || textlines::IntToStr(place->index) != settingsLines[n])
            continue;
        m_places[n] = std::move(place);
    }
}

std::string PanelPlaces::lineOf(const PanelPlace &place)
{
    return textlines::IntToStr(place.index) + '\t' + place.zoneId + '\t' + place.country + '\t' + place.language +
           '\t' + place.name + '\t' + place.englishName;
}

std::string PanelPlaces::text() const
{
    std::vector<std::string> lines;
    for (const auto &place : m_places)
        lines.push_back(place ? lineOf(*place) : std::string());
    return textlines::joinLines(lines);
}

bool PanelPlaces::bind(int slot, int index, std::optional<PanelPlace> place)
{
    if (place) {
        place->index = index;
        // What would not read back (a name with a tab or a line end) is not kept.
        if (!parseLine(lineOf(*place)))
            place.reset();
    }
    const std::string before = text();
    m_places.at(static_cast<std::size_t>(slot)) = std::move(place);
    return text() != before;
}

bool PanelPlaces::empty() const
{
    return std::none_of(m_places.begin(), m_places.end(), [](const auto &p) { return p.has_value(); });
}

const std::string &PanelPlaces::nameFor(const PanelPlace &place, const std::string &language)
{
    return languageOf(place.language) == languageOf(language) ? place.name : place.englishName;
}
