// The zones' names in the user's language, as the panels, the zone list and the
// finder show them; the catalogue, the settings file and the indexes stay as they are.
#include "mainwindow/main_window.h"

#include "catalog/system_zones.h"
#include "catalog/zone_catalog.h"
#include "finder/zone_names_language.h"
#include "zoneclock/clock.h"

#include <QLocale>

#include <cmath>

std::vector<FinderEntry> TForm1::zoneEntries() const
{
    SystemZoneRecords &records = systemZoneRecords();
    std::vector<FinderEntry> entries;
    std::string keyName, displayName;
    win::TIME_ZONE_INFORMATION zoneInfo{};
    const int count = GetZoneCount();
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        GetZoneAt(i, keyName, displayName, zoneInfo);
        entries.push_back({displayName, records.ianaIdOf(keyName).value_or(std::string()), keyName});
        const auto at = static_cast<std::size_t>(i);
        if (at < m_zoneNames.size() && m_zoneNames[at] != displayName)
            entries.back().shownName = m_zoneNames[at];
    }
    return entries;
}

// Under English the catalogue's names are shown byte for byte, and nothing is asked
// of ICU. Elsewhere the system's own translation comes first (Windows has one for
// each of its zones), then ICU's, part by part.
bool TForm1::ReadZoneNames()
{
    const std::string language = QLocale().name().toStdString();
    if (language == m_zoneNamesLanguage && m_zoneNames.size() == static_cast<std::size_t>(GetZoneCount()))
        return false;
    const std::vector<std::string> before = std::move(m_zoneNames);
    m_zoneNames.clear(); // the entries' own names, to be put in the language
    const std::vector<FinderEntry> entries = zoneEntries();
    std::vector<std::string> names;
    names.reserve(entries.size());
    if (isEnglishLanguage(language)) {
        for (const FinderEntry &entry : entries)
            names.push_back(entry.displayName);
    } else {
        SystemZoneRecords &records = systemZoneRecords();
        // Metazones as at the clocks' instant (seconds since 1970).
        const auto now = static_cast<std::int64_t>(std::floor(ToUnixSeconds(NowUtc())));
        const ZoneNamesInLanguage inLanguage(language, now);
        for (const FinderEntry &entry : entries) {
            if (auto own = records.systemDisplayName(entry.keyName))
                names.push_back(std::move(*own));
            else
                names.push_back(inLanguage.translate(entry.displayName, entry.ianaId));
        }
    }
    m_zoneNames = std::move(names);
    m_zoneNamesLanguage = language;
    return m_zoneNames != before;
}

bool TForm1::GetSlotZone(int slot, int index)
{
    TZoneSlot &s = Slots[static_cast<std::size_t>(slot)];
    if (!GetZoneAt(index, s.KeyName, s.DisplayName, s.ZoneInfo))
        return false;
    if (static_cast<std::size_t>(index) < m_zoneNames.size())
        s.DisplayName = m_zoneNames[static_cast<std::size_t>(index)];
    return true;
}

void TForm1::ShowZoneNames()
{
    for (int n = 0; n < 4; ++n) {
        const int index = slotCatalogIndex(n);
        if (index >= 0 && slotHasZone(n) && static_cast<std::size_t>(index) < m_zoneNames.size())
            Slots[static_cast<std::size_t>(n)].DisplayName = m_zoneNames[static_cast<std::size_t>(index)];
    }
    ShowSlotNames();
    ListBox1->setEntries(zoneEntries());
}
