// The View menu turns the marks off, and keeps the choice across starts.

#include "mainwindow/day_marks.h"
#include "mainwindow/main_window.h"
#include "os/files.h"
#include "base/text_lines.h"
#include "tz/tz_database.h"
#include "toolkit/application.h"
#include "toolkit/widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

struct PartWords {
    const char *mark;    // on the panel
    const char *spoken;  // in the panel's name for screen readers, and its tooltip
};

// The mark has about 70 pixels of the panel's width; a longer word is cut short
// with "…" and shown whole in the tooltip.
PartWords wordsFor(DayPart part)
{
    switch (part) {
    case DayPart::Working:
        //: A panel's day mark: it is working hours at the panel's place; short (about 12 letters)
        return {QT_TRANSLATE_NOOP("TForm1", "working hours"),
                //: What screen readers hear, and the tooltip says, of a panel's day mark
                QT_TRANSLATE_NOOP("TForm1", "working hours there")};
    case DayPart::EarlyMorning:
        //: A panel's day mark: it is early morning at the panel's place; short (about 12 letters)
        return {QT_TRANSLATE_NOOP("TForm1", "early"),
                //: What screen readers hear, and the tooltip says, of a panel's day mark
                QT_TRANSLATE_NOOP("TForm1", "early morning there")};
    case DayPart::Evening:
        //: A panel's day mark: it is evening at the panel's place; short (about 12 letters)
        return {QT_TRANSLATE_NOOP("TForm1", "evening"),
                //: What screen readers hear, and the tooltip says, of a panel's day mark
                QT_TRANSLATE_NOOP("TForm1", "evening there")};
    case DayPart::Night:
        //: A panel's day mark: it is night at the panel's place; short (about 12 letters)
        return {QT_TRANSLATE_NOOP("TForm1", "night"),
                //: What screen readers hear, and the tooltip says, of a panel's day mark
                QT_TRANSLATE_NOOP("TForm1", "night there")};
    case DayPart::Weekend:
        //: A panel's day mark: it is the weekend at the panel's place; short (about 12 letters)
        return {QT_TRANSLATE_NOOP("TForm1", "weekend"),
                //: What screen readers hear, and the tooltip says, of a panel's day mark
                QT_TRANSLATE_NOOP("TForm1", "the weekend there")};
    }
    return {"", ""};
}

// The window's texts, in its context.
QString windowTr(const char *text)
{
    return QCoreApplication::translate("TForm1", text);
}

} // namespace

void PanelDayMarks::create(const std::array<TPanel *, 4> &panels, const std::array<TLabel *, 4> &dates, int gap)
{
    for (std::size_t n = 0; n < 4; ++n) {
        // Beside the date, on the weekday's line, clear of every label's place: at the
        // panel's end, with the margin the weekday has at its start, and never over
        // the date however long the weekday and date are in the user's language.
        m_labels[n] = new TLabel(panels[n], QStringLiteral("DayMark%1").arg(n + 1), 168, 24, QString());
        m_labels[n]->setFollows(dates[n], gap);
        m_labels[n]->setEndMargin(8);
    }
}

void PanelDayMarks::retranslate()
{
    for (TLabel *mark : m_labels)
        // Read in the panel's name already; this tells it from the clock's labels.
        //: What screen readers call a panel's day mark
        mark->setAccessibleDescription(QCoreApplication::translate("TForm1", "Part of the day there"));
}

void PanelDayMarks::clear(int slot)
{
    const auto n = static_cast<std::size_t>(slot);
    m_labels[n]->setCaption(QString());
    m_labels[n]->setToolTip(QString());
    m_spoken[n].clear();
}

void PanelDayMarks::show(int slot, TDateTime local, const RestDays &rest)
{
    const auto n = static_cast<std::size_t>(slot);
    const CalendarFields f = DecodeDateTime(local);
    const PartWords words = wordsFor(dayPartAt(f.dayOfWeek, f.hour, rest));
    const QString spoken = windowTr(words.spoken);
    m_labels[n]->setCaption(windowTr(words.mark));
    m_spoken[n] = spoken;
    m_labels[n]->setToolTip(spoken.isEmpty() ? spoken : spoken.front().toUpper() + spoken.mid(1));
}

RestDays PanelDayMarks::restDays(int slot, const std::optional<PanelPlace> &place, const std::string &keyName)
{
    // A place's weekend is its country's: the place the user picked, else the
    // region of the entry's zone; looked up once for each.
    // Compared as they stand, so that a tick allocates nothing.
    auto &rest = m_restDays[static_cast<std::size_t>(slot)];
    static const std::string kNoCountry;
    const std::string &zone = place ? place->zoneId : keyName;
    const std::string &country = place ? place->country : kNoCountry;
    if (!rest.known || rest.zone != zone || rest.country != country) {
        const ZoneNameEntry *entry = zoneNameEntry(keyName);
        rest.days = place ? (place->country.empty() ? restDaysOfZone(place->zoneId) : restDaysOf(place->country))
                          : restDaysOfZone(entry ? entry->ianaId : "");
        rest.zone = zone;
        rest.country = country;
        rest.known = true;
    }
    return rest.days;
}

QString PanelDayMarks::markWord(DayPart part)
{
    return windowTr(wordsFor(part).mark);
}

void TForm1::RetranslateDayMarks()
{
    m_dayMarks.retranslate();
    //: The main window's menu; & marks the key that opens it with Alt
    View1->setTitle(tr("&View"));
    //: View menu: show on each panel whether it is working hours, night, the weekend... there; & marks the item's key
    DayMarks1->setText(tr("&Day Marks"));
}

void TForm1::CreateViewMenu()
{
    View1 = new QMenu(MainMenu1);
    View1->setObjectName(QStringLiteral("View1"));
    MainMenu1->insertMenu(Help1->menuAction(), View1);
    DayMarks1 = View1->addAction(QString());
    DayMarks1->setObjectName(QStringLiteral("DayMarks1"));
    DayMarks1->setCheckable(true);
    DayMarks1->setChecked(true);
    connect(DayMarks1, &QAction::toggled, this, [this] { runHandler([this] { Timer1Timer(); }); });
    // Only the user's own choice is saved.
    connect(DayMarks1, &QAction::triggered, this, handled(&TForm1::DayMarks1Click));
}

// The file holds "1" (shown) or "0" (hidden); without one, or with anything else in
// it, the marks are shown, as at a first start.
void TForm1::RestoreDayMarks()
{
    const auto bytes = files::tryReadWholeFile(dayMarksPath(), 64);
    const auto lines = bytes ? textlines::splitLines(*bytes) : std::vector<std::string>{};
    DayMarks1->setChecked(lines.empty() || lines.front() != "0");
}

void TForm1::DayMarks1Click()
{
    files::replaceFile(dayMarksPath(), textlines::joinLines({DayMarks1->isChecked() ? "1" : "0"}));
}

RestDays TForm1::slotRestDays(int n)
{
    return m_dayMarks.restDays(n, Places.at(n), Slots[static_cast<std::size_t>(n)].KeyName);
}

void TForm1::showDayMarks(const std::array<TDateTime, 4> &local)
{
    const bool on = DayMarks1->isChecked();
    for (int n = 0; n < 4; ++n) {
        if (on && slotHasZone(n))
            m_dayMarks.show(n, local[static_cast<std::size_t>(n)], slotRestDays(n));
        else
            m_dayMarks.clear(n);
    }
}
