#pragma once
// Each place's day at a glance: a word on each panel, at the moment shown, saying
// whether it is working hours there, the early morning or the evening, the night,
// or the place's own weekend.

#include "locale/day_part.h"
#include "mainwindow/panel_places.h"
#include "zoneclock/datetime.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

class TLabel;
class TPanel;

class PanelDayMarks {
public:
    // Puts a mark on each panel, on the line of its date and after it by `gap`.
    void create(const std::array<TPanel *, 4> &panels, const std::array<TLabel *, 4> &dates, int gap);
    const std::array<TLabel *, 4> &labels() const { return m_labels; }
    // What screen readers call the marks, in the user's language.
    void retranslate();
    // Slot n's mark for its clock's time `local`, under the weekend `rest`.
    void show(int slot, TDateTime local, const RestDays &rest);
    // No mark on slot n: the marks are off, or it has no zone.
    void clear(int slot);
    // "night there": the part of the day slot n's mark shows; empty without one.
    QString spokenPart(int slot) const { return m_spoken[static_cast<std::size_t>(slot)]; }
    // Slot n's weekend: its place's country's, else the region's of the zone of
    // the entry named `keyName`; looked up again only when they change.
    RestDays restDays(int slot, const std::optional<PanelPlace> &place, const std::string &keyName);
    // The weekend last looked up for slot n.
    const RestDays &knownRestDays(int slot) const { return m_restDays[static_cast<std::size_t>(slot)].days; }
    // The mark's word for a part of the day ("evening").
    static QString markWord(DayPart part);

private:
    std::array<TLabel *, 4> m_labels{};
    std::array<QString, 4> m_spoken;
    // Each panel's weekend, and what it was looked up for: the place's zone and
    // country, or the entry's key name.
    struct KnownRestDays {
        bool known = false;
        std::string zone, country;
        RestDays days{};
    };
    std::array<KnownRestDays, 4> m_restDays{};
};
