// zone.tab: the tz database's list of zones by country.

#include "tz/zone_table.h"

#include "os/files.h"
#include "tz/zone_builder.h"

namespace {

// zone.tab is some 20 kB; anything far beyond is not one.
constexpr std::size_t kMaxZoneTableBytes = 1 << 20;

} // namespace

// row = country-code TAB coordinates TAB zone-name [ TAB comment ] ; "#" starts a comment line
std::vector<ZoneTableRow> ParseZoneTable(std::string_view text)
{
    std::vector<ZoneTableRow> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos)
            continue;
        const std::string_view cc = line.substr(0, tab1);
        std::string_view zone = line.substr(tab2 + 1);
        zone = zone.substr(0, zone.find('\t'));
        if (!zone.empty() && zone.back() == '\r')
            zone.remove_suffix(1);
        if (cc.size() != 2 || cc[0] < 'A' || cc[0] > 'Z' || cc[1] < 'A' || cc[1] > 'Z' || !isPlausibleZoneId(zone))
            continue;
        rows.push_back({std::string(cc), std::string(zone)});
    }
    return rows;
}

std::vector<ZoneTableRow> readZoneTable()
{
    const auto bytes = files::readPrefix(zoneInfoDir() + "zone.tab", kMaxZoneTableBytes);
    return bytes ? ParseZoneTable(*bytes) : std::vector<ZoneTableRow>{};
}
