// Each place's day at a glance: a word on each panel, at the moment shown, saying
// whether it is working hours there, the early morning or the evening, the night,
// or the place's own weekend. The View menu turns the marks off.

#include "finder/day_part.h"
#include "mainwindow/main_window.h"
#include "platform/tz_database.h"
#include "toolkit/application.h"
#include "toolkit/widgets.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

struct PartWords {
    const char *mark;    // on the panel
    const char *spoken;  // in the panel's name for screen readers, and its tooltip
};

PartWords wordsFor(DayPart part)
{
    switch (part) {
    case DayPart::Working:
        return {"working hours", "working hours there"};
    case DayPart::EarlyMorning:
        return {"early", "early morning there"};
    case DayPart::Evening:
        return {"evening", "evening there"};
    case DayPart::Night:
        return {"night", "night there"};
    case DayPart::Weekend:
        return {"weekend", "the weekend there"};
    }
    return {"", ""};
}

} // namespace

void TForm1::CreateDayMarks()
{
    const auto panels = slotPanels();
    for (int n = 0; n < 4; ++n) {
        // Beside the date, on the weekday's line, clear of every label's place.
        DayMarks[n] = new TLabel(panels[n], QStringLiteral("DayMark%1").arg(n + 1), 168, 24, QString());
        DayMarks[n]->setMaxWidth(70);
        // Read in the panel's name already; this tells it from the clock's labels.
        DayMarks[n]->setAccessibleDescription(QStringLiteral("Part of the day there"));
    }
}

void TForm1::CreateViewMenu()
{
    View1 = new QMenu(QStringLiteral("&View"), MainMenu1);
    View1->setObjectName(QStringLiteral("View1"));
    MainMenu1->insertMenu(Help1->menuAction(), View1);
    DayMarks1 = View1->addAction(QStringLiteral("&Day Marks"));
    DayMarks1->setObjectName(QStringLiteral("DayMarks1"));
    DayMarks1->setCheckable(true);
    DayMarks1->setChecked(true);
    connect(DayMarks1, &QAction::toggled, this, [this] { runHandler([this] { Timer1Timer(); }); });
}

QString TForm1::dayPartWords(int slot) const
{
    return m_dayParts[static_cast<std::size_t>(slot)];
}

void TForm1::showDayMarks(const std::array<TDateTime, 4> &local)
{
    const bool on = DayMarks1->isChecked();
    for (int n = 0; n < 4; ++n) {
        TZoneSlot &slot = Slots[static_cast<std::size_t>(n)];
        if (!on || !slotHasZone(n)) {
            DayMarks[n]->setCaption(QString());
            DayMarks[n]->setToolTip(QString());
            m_dayParts[static_cast<std::size_t>(n)].clear();
            continue;
        }
        // A place's weekend is its region's: looked up once for each zone bound.
        auto &rest = m_restDays[static_cast<std::size_t>(n)];
        if (rest.first != slot.KeyName) {
            const ZoneNameEntry *entry = zoneNameEntry(slot.KeyName);
            rest = {slot.KeyName, restDaysOfZone(entry ? entry->ianaId : "")};
        }
        const CalendarFields f = DecodeDateTime(local[n]);
        const PartWords words = wordsFor(dayPartAt(f.dayOfWeek, f.hour, rest.second));
        DayMarks[n]->setCaption(QString::fromUtf8(words.mark));
        m_dayParts[static_cast<std::size_t>(n)] = QString::fromUtf8(words.spoken);
        DayMarks[n]->setToolTip(QString::fromUtf8(words.spoken).replace(0, 1, QChar(words.spoken[0]).toUpper()));
    }
}
