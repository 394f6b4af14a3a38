// The main window from the keyboard and for screen readers: focus among the panels,
// the Zone menu, and what each panel tells of its zone.
#include "mainwindow/main_window.h"

#include "toolkit/widgets.h"
#include "zoneclock/clock.h"
#include "zoneclock/relation.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>

void TForm1::nameGroupsForScreenReaders()
{
    const auto panels = slotPanels();
    for (int n = 0; n < 4; ++n) {
        panels[n]->setAccessibleNameSource([this, n] {
            const QString clock = (weekdayLabels()[n]->text() + u' ' + dateLabels()[n]->text() + u' ' +
                                   timeLabels()[n]->text()).trimmed();
            // The place the user picked, where one is kept; else the zone's name.
            const QString place = slotPlaceName(n);
            const QString zone = place.isEmpty() ? nameLabels()[n]->text() : place;
            // A slot without a zone shows no clock: its name says so on its own.
            if (zone.isEmpty() || clock.isEmpty())
                return zone.isEmpty() ? clock : zone;
            // "…, night there, 02:14:00" when the day marks are on.
            const QString part = m_dayMarks.spokenPart(n);
            if (!part.isEmpty()) {
                //: What screen readers hear of a panel: %1 its zone, %2 the weekday, %3 the date, %4 the part of the day there ("night there"), %5 the time
                return tr("%1, %2 %3, %4, %5")
                    .arg(zone, weekdayLabels()[n]->text(), dateLabels()[n]->text(), part, timeLabels()[n]->text());
            }
            //: What screen readers hear of a panel: %1 its zone, %2 its weekday, date and time
            return tr("%1, %2").arg(zone, clock);
        });
        // Made when a tip shows or a reader asks, never by the tick.
        panels[n]->setDescriptionSource([this, n] { return slotRelation(n); });
    }
    Panel5->setAccessibleNameSource(
        //: What screen readers hear of the GMT bar: %1 the weekday, %2 the date and time in UTC
        [this] { return tr("GMT, %1 %2").arg(Label17->text(), Label20->text()); });
}

QString TForm1::slotRelation(int slot)
{
    if (!slotHasZone(slot))
        return tr("No zone chosen");
    // Said of the instant the clocks show, a moment other than now included.
    const Instant at = shownInstant();
    const TDateTime utc = DateTimeOf(at);
    const bool daylight = ZoneInDaylightAt(SlotRecordAt(Slots[slot], at), at);
    // The machine's own clock at the same instant, by the same arithmetic.
    const TDateTime here = ZoneLocalTime(clockSource().machineZone(at), utc);
    QString text = QString::fromStdString(zoneRelationText(ZoneLocalTime(Slots[slot], utc), here, daylight));
    text[0] = text[0].toUpper();
    // The place the user picked, first, where one is kept.
    if (const QString place = slotPlaceName(slot); !place.isEmpty())
        text = place + u'\n' + text;
    // A slot on guessed zone data says so first: its clock is a fixed offset.
    const QString notice = zoneDataNotice(slot);
    return notice.isEmpty() ? text : notice + u'\n' + text;
}

void TForm1::ConnectKeyboard()
{
    // Tab and Shift+Tab go round the four panels, top to bottom; Return, Space or F2
    // on one, the Zone menu and a screen reader's action all take the road of a click.
    const auto panels = slotPanels();
    const std::array<QAction *, 4> zoneItems{ZonePanel1, ZonePanel2, ZonePanel3, ZonePanel4};
    for (int n = 0; n < 4; ++n) {
        zoneItems[n]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + n)));
        connect(zoneItems[n], &QAction::triggered, panels[n], &TPanel::activate);
    }
    for (int n = 0; n + 1 < 4; ++n)
        setTabOrder(panels[n], panels[n + 1]);
    connect(TimeFont1, &QAction::triggered, Label7, &TLabel::clicked);
    // F1, the help key of every desktop, opens the help topics.
    HelpIndex1->setShortcut(QKeySequence::HelpContents);
    // When the zone list goes, the keyboard goes back to the panel it was opened for.
    ListBox1->installEventFilter(this);
}
