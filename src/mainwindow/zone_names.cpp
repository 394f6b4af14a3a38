#include "mainwindow/zone_names.h"
#include "mainwindow/main_window.h"

#include "catalog/system_zones.h"
#include "catalog/zone_catalog.h"
#include "places/zone_names_language.h"
#include "os/files.h"
#include "os/user_dirs.h"
#include "zoneclock/clock.h"

#include <QLocale>

#include <optional>

std::vector<FinderEntry> ZoneNames::entries() const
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
        if (at < m_names.size() && m_names[at] != displayName)
            entries.back().shownName = m_names[at];
    }
    return entries;
}

// Under English the catalogue's names are shown byte for byte, and nothing is asked
// of ICU. Elsewhere the system's own translation comes first (Windows has one for
// each of its zones), then ICU's, part by part.
bool ZoneNames::read()
{
    const std::string language = QLocale().name().toStdString();
    if (language == m_language && m_names.size() == static_cast<std::size_t>(GetZoneCount()))
        return false;
    const std::vector<std::string> before = std::move(m_names);
    m_names.clear(); // the entries' own names, to be put in the language
    const std::vector<FinderEntry> entries = this->entries();
    const bool english = isEnglishLanguage(language);
    SystemZoneRecords &records = systemZoneRecords();
    // Metazones as at the clocks' instant.
    const ZoneNamesInLanguage inLanguage(language, NowInstant(), userdirs::placeNamesFolder(files::programDir()));
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const FinderEntry &entry : entries) {
        std::optional<std::string> own = english ? std::nullopt : records.systemDisplayName(entry.keyName);
        names.push_back(own ? std::move(*own) : inLanguage.translate(entry.displayName, entry.ianaId));
    }
    m_names = std::move(names);
    m_language = language;
    return m_names != before;
}

void ZoneNames::nameInLanguage(std::string &displayName, int index) const
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_names.size())
        displayName = m_names[static_cast<std::size_t>(index)];
}

bool TForm1::GetSlotZone(int slot, int index)
{
    TZoneSlot &s = Slots[static_cast<std::size_t>(slot)];
    if (!GetZoneAt(index, s.KeyName, s.DisplayName, s.ZoneInfo))
        return false;
    m_zoneNames.nameInLanguage(s.DisplayName, index);
    return true;
}

void TForm1::ShowZoneNames()
{
    for (int n = 0; n < 4; ++n)
        if (slotHasZone(n))
            m_zoneNames.nameInLanguage(Slots[static_cast<std::size_t>(n)].DisplayName, slotCatalogIndex(n));
    ShowSlotNames();
    ListBox1->setEntries(m_zoneNames.entries());
}

QString zoneNameInReadingOrder(const QString &name)
{
    constexpr char16_t kLeftToRightIsolate = 0x2066, kFirstStrongIsolate = 0x2068, kPopIsolate = 0x2069;
    // The mark first: a text laid out in the direction its first letter says, as a
    // plain label is, then reads from the right whatever the name's script.
    const QString mark(QChar(0x200F));
    const auto isolated = [](char16_t opening, QStringView text) {
        return text.isEmpty() ? QString() : QChar(opening) + text.toString() + QChar(kPopIsolate);
    };
    // The head, after the mark of a zone without its data if there is one.
    const qsizetype open = name.indexOf(QLatin1String("(UTC"));
    const qsizetype close = open < 0 ? -1 : name.indexOf(u')', open);
    if (close < 0)
        return mark + isolated(kFirstStrongIsolate, name);
    QStringView rest = QStringView(name).mid(close + 1);
    const qsizetype blanks = rest.size() - rest.trimmed().size();
    return mark + name.left(open) + isolated(kLeftToRightIsolate, QStringView(name).mid(open, close + 1 - open)) +
           QString(blanks, u' ') + isolated(kFirstStrongIsolate, rest.trimmed());
}
