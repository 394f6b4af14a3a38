// A moment other than now: typed in one panel's zone, shown by all four panels and
// the GMT bar, moved by the keyboard and the wheel, and left with Esc or the Now
// command. Nothing of it is ever written: a restart always shows now.

#include "mainwindow/locale_formats.h"
#include "mainwindow/main_window.h"
#include "mainwindow/moment_texts.h"
#include "zoneclock/moment_input.h"
#include "base/translation.h"
#include "toolkit/application.h"
#include "toolkit/dialogs.h"
#include "toolkit/widgets.h"
#include "toolkit/qs.h"
#include "zoneclock/clock.h"
#include "zoneclock/local_moment.h"
#include "search/utc_offset.h"
#include "search/zone_timelines.h"
#include "tz/tz_database.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <chrono>

// "02:30", or "2:30 am" on a 12-hour clock: a time of day without its seconds.
std::string clockText(TDateTime t, const FormatSettings &fs)
{
    std::string pattern = fs.longTimeFormat();
    if (const auto seconds = pattern.find(":ss"); seconds != std::string::npos)
        pattern.erase(seconds, 3);
    return formatDateTime(pattern, calendarFields(t), fs);
}

namespace {

// How far a key or a wheel notch moves the moment: 15 minutes, with Shift an hour,
// with Ctrl a day (which keeps the clock time: see StepMomentByDays).
std::chrono::minutes scrubStep(Qt::KeyboardModifiers modifiers)
{
    using std::chrono::minutes;
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    return mods == Qt::ControlModifier ? minutes{24 * 60} : mods == Qt::ShiftModifier ? minutes{60} : minutes{15};
}

bool isDayStep(Qt::KeyboardModifiers modifiers)
{
    return scrubStep(modifiers) == std::chrono::hours{24};
}

} // namespace

// "UTC\u221204:00", "UTC+05:30": an offset east of UTC, with a real minus sign.
QString offsetInForceText(int offsetMinutes)
{
    return QString::fromStdString(utcOffsetText(offsetMinutes * 60, OffsetMinus::Sign));
}

// The abbreviation the tz database gives the zone's clock at `at` ("EDT"), where it
// has a word for it ("+04" is no word) and the zone's offset then is the one the
// panel shows; empty otherwise.
QString abbreviationAt(const std::string &zoneId, Instant at, int offsetMinutes)
{
    if (zoneId.empty())
        return {};
    const auto reading = readTzZone(zoneId, at, at + std::chrono::seconds{1});
    if (!reading || reading->offsets.empty() || reading->abbreviations.empty() ||
        reading->offsets.front().second != offsetMinutes * 60)
        return {};
    const std::string &name = reading->abbreviations.front();
    const bool word = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    return word ? qs(name) : QString();
}

// "in 2 days 3 hours", "45 minutes ago", "now": the two largest units that count.
std::string momentDistanceText(std::chrono::milliseconds fromNow)
{
    const std::int64_t minutes = std::chrono::duration_cast<std::chrono::minutes>(std::chrono::abs(fromNow)).count();
    if (minutes == 0)
        //: How far the moment shown is from now: it is now
        return i18n::translate("TForm1", "now");
    // A moment lies within the calendar's years: its days fit an int.
    const int days = static_cast<int>(minutes / 1440), hours = static_cast<int>(minutes / 60 % 24),
              mins = static_cast<int>(minutes % 60);
    //: How far the moment shown is from now: a number of days
    const auto daysText = [days] { return i18n::translate("TForm1", "%n day(s)", nullptr, days); };
    //: How far the moment shown is from now: a number of hours
    const auto hoursText = [hours] { return i18n::translate("TForm1", "%n hour(s)", nullptr, hours); };
    //: How far the moment shown is from now: a number of minutes
    const auto minutesText = [mins] { return i18n::translate("TForm1", "%n minute(s)", nullptr, mins); };
    //: Two units of how far the moment shown is from now: %1 the larger ("2 days"), %2 the smaller ("3 hours")
    const auto both = [](const std::string &larger, const std::string &smaller) {
        return i18n::arg(i18n::arg(i18n::translate("TForm1", "%1 %2"), larger), smaller);
    };
    std::string text;
    if (days > 0)
        text = hours > 0 ? both(daysText(), hoursText()) : daysText();
    else if (hours > 0)
        text = mins > 0 ? both(hoursText(), minutesText()) : hoursText();
    else
        text = minutesText();
    if (fromNow.count() > 0)
        //: The moment shown is later than now by %1 ("2 days 3 hours")
        return i18n::arg(i18n::translate("TForm1", "in %1"), text);
    //: The moment shown is earlier than now by %1 ("45 minutes")
    return i18n::arg(i18n::translate("TForm1", "%1 ago"), text);
}

void TForm1::CreateMomentCommands()
{
    Zone1->addSeparator();
    Moment1 = Zone1->addAction(QString());
    Moment1->setObjectName(QStringLiteral("Moment1"));
    Moment1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // Esc leaves the moment (keyPressEvent); shown beside the item, not bound to it,
    // so that Esc still closes the zone list and the menus first.
    Now1 = Zone1->addAction(QString());
    Now1->setObjectName(QStringLiteral("Now1"));
    Now1->setEnabled(false);
    // The answer, ready to paste into an invitation. A field with the keyboard keeps
    // Ctrl+C for its own text: Qt gives a text field's copy key to the field first.
    CopyTimes1 = Zone1->addAction(QString());
    CopyTimes1->setObjectName(QStringLiteral("CopyTimes1"));
    CopyTimes1->setShortcut(QKeySequence::Copy);

    // Shown only while a moment is.
    MomentBar = new MomentStatusBar(this);
    setStatusBar(MomentBar);
    MomentBar->hide();
    setTabOrder(panel4, MomentBar->otherFoldButton());
    setTabOrder(MomentBar->otherFoldButton(), MomentBar->nowButton());

    const auto on = [this](auto handler) { return handled(handler); };
    connect(Moment1, &QAction::triggered, this, on(&TForm1::Moment1Click));
    connect(Now1, &QAction::triggered, this, on(&TForm1::BackToNow));
    connect(MomentBar->nowButton(), &QPushButton::clicked, this, on(&TForm1::BackToNow));
    connect(MomentBar->otherFoldButton(), &QPushButton::clicked, this, on(&TForm1::ShowOtherFold));
    connect(CopyTimes1, &QAction::triggered, this, on(&TForm1::CopyTimes1Click));
}

void TForm1::RetranslateMomentTexts()
{
    //: Zone menu: show the four clocks at a moment the user types; & marks the item's key
    Moment1->setText(tr("Show a &Moment\u2026"));
    //: Zone menu: show the clocks at the present moment again; & marks the item's key; keep the tab and Esc, the key that does it
    Now1->setText(tr("Back to &Now\tEsc"));
    //: Zone menu: put the four panels' times and the GMT line on the clipboard; & marks the item's key
    CopyTimes1->setText(tr("&Copy the Times"));
    MomentBar->retranslate();
    // The bar's sentence and the title, when a moment is shown.
    if (m_moment.instant())
        showMomentState();
}

QString TForm1::slotSpokenName(int n, std::string &zoneId) const
{
    // The place the user picked; else the entry's name, without the head that
    // states its standard offset, which summer time would make false.
    QString name = slotPlaceName(n);
    zoneId.clear();
    if (const auto &place = Places.at(n); place && !name.isEmpty())
        return zoneId = place->zoneId, name;
    const TZoneSlot &slot = Slots[static_cast<std::size_t>(n)];
    std::size_t head = 0;
    DisplayNameOffsetMinutes(slot.DisplayName, head);
    if (const ZoneNameEntry *entry = zoneNameEntry(slot.KeyName))
        zoneId = entry->ianaId;
    return qs(slot.DisplayName.substr(head)).trimmed();
}

std::string TForm1::TimesText()
{
    // At a stretch found for a meeting, the stretch for each place.
    if (const auto stretch = shownMeeting())
        return MeetingTimesText(*stretch);
    // One instant for every line: the moment shown, or now.
    const Instant at = shownInstant();
    const TDateTime utc = DateTimeOf(at);
    // "Thursday, July 1, 2027, 9:00 am": the user's long date, and the time as the
    // panel shows it (a moment typed to the minute without its seconds).
    const auto when = [this](TDateTime t) {
        const CalendarFields f = calendarFields(t);
        const std::string time = f.second == 0 ? clockText(t, Formats) : timeText(f, Formats);
        //: A copied time: %1 the long date, %2 the time of day
        return tr("%1, %2", "date and time").arg(qs(formatDateTime(Formats.longDateFormat, f, Formats)), qs(time));
    };
    QString text;
    for (int n = 0; n < 4; ++n) {
        if (!slotHasZone(n))
            continue;
        TZoneSlot &slot = Slots[static_cast<std::size_t>(n)];
        const int offset = -ZoneBiasAt(SlotRecordAt(slot, at), at);
        std::string zoneId;
        const QString name = slotSpokenName(n, zoneId);
        const QString abbreviation = abbreviationAt(zoneId, at, offset);
        const QString time = when(ZoneLocalTime(slot, utc));
        if (abbreviation.isEmpty())
            //: A copied line: %1 the place or zone, %2 its date and time, %3 its offset from UTC in force ("UTC−04:00")
            text += tr("%1: %2 (%3)").arg(name, time, offsetInForceText(offset));
        else
            //: A copied line: %1 the place or zone, %2 its date and time, %3 its zone's abbreviation then ("EDT"), %4 its offset from UTC in force ("UTC−04:00")
            text += tr("%1: %2 %3 (%4)").arg(name, time, abbreviation, offsetInForceText(offset));
        text += u'\n';
    }
    text += Label15->text() + when(utc) + u'\n';
    return text.toStdString();
}

void TForm1::CopyTimes1Click()
{
    // What the panels show this very tick, now or the moment shown.
    Timer1Timer();
    QApplication::clipboard()->setText(qs(TimesText()));
}

int TForm1::momentSlot() const
{
    const auto panels = slotPanels();
    for (int n = 0; n < 4; ++n)
        if (panels[n]->hasFocus() && slotHasZone(n))
            return n;
    for (int n = 0; n < 4; ++n)
        if (slotHasZone(n))
            return n;
    return -1;
}

void TForm1::Moment1Click()
{
    const int slot = momentSlot();
    if (slot < 0) {
        //: Zone menu's Show a Moment when no panel has a zone
        MessageDlg(tr("Choose a zone for a panel first: a moment is typed in a panel's zone.").toStdString(), mtInformation,
                   btn(mbOK), 0);
        return;
    }
    // The zone's name isolated, so that a name of another script keeps its own
    // direction inside the question; read from the right, its head first, as the
    // panels draw it.
    const QString name = qs(Slots[slot].DisplayName);
    const QString zone = layoutDirection() == Qt::RightToLeft ? zoneNameInReadingOrder(name)
                                                              : u'\u2068' + name + u'\u2069';
    std::string typed, problem;
    while (true) {
        //: The question for a moment to show: %1 the zone's name. The examples must be ones the program reads: times with ":", the word for tomorrow as translated, a short weekday name of the user's locale, a date written year-month-day
        std::string prompt = tr("A time in %1, and a date if not today:\n9:00, 21:30, 9:00 tomorrow, "
                                "Thu 9:00, 2027-03-28 01:30")
                                 .arg(zone)
                                 .toStdString();
        // Why the last one was refused, in one sentence above the question.
        if (!problem.empty())
            prompt = problem + "\n\n" + prompt;
        //: The caption of the question for a moment to show
        if (!dialogService().askText(tr("Show a Moment").toStdString(), prompt, typed))
            return;
        if (const std::string error = ShowMomentIn(slot, typed); !error.empty())
            problem = error;
        else
            return;
    }
}

std::string TForm1::ShowMomentIn(int slot, const std::string &typed)
{
    if (slot < 0 || slot > 3 || !slotHasZone(slot))
        //: A moment was asked for a panel without a zone
        return tr("That panel has no zone.").toStdString();
    TZoneSlot &zone = Slots[static_cast<std::size_t>(slot)];
    const TDateTime now = NowUtc();
    const TypedMoment moment = ReadTypedMoment(typed, calendarFields(ZoneLocalTime(zone, now)), Formats);
    if (!moment.local)
        return moment.error;
    const CalendarFields &f = *moment.local;
    showLocalIn(slot, EncodeDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second));
    return {};
}

void TForm1::showLocalIn(int slot, TDateTime local)
{
    TZoneSlot &zone = Slots[static_cast<std::size_t>(slot)];
    const LocalReading reading = ReadLocalTime(local, [&zone](Instant utc) {
        return -ZoneBiasAt(SlotRecordAt(zone, utc), utc);
    });

    // What happened to a time that does not occur, or occurs twice, in words.
    std::optional<MomentShown::Note> note;
    if (reading.kind != LocalReading::Kind::Exact)
        note = MomentShown::Note{reading.kind == LocalReading::Kind::Gap, local, zone.DisplayName,
                                 reading.clockBefore, reading.clockAfter, reading.shown};
    const bool fold = reading.kind == LocalReading::Kind::Fold;
    m_moment.setSlot(slot);
    m_moment.showTyped(reading.utc, std::move(note), fold ? reading.later : std::nullopt);
    Now1->setEnabled(true);
    Timer1Timer();
}

void TForm1::ShowOtherFold()
{
    if (!m_moment || !m_moment.inFold())
        return;
    m_moment.showOtherFold();
    Timer1Timer();
}

void TForm1::BackToNow()
{
    if (!m_moment)
        return;
    m_moment.clear();
    Now1->setEnabled(false);
    // The keyboard stays in the window: with the bar's buttons gone, at the panel
    // the moment was typed in.
    const bool barHadFocus = MomentBar->isAncestorOf(QApplication::focusWidget());
    fitMomentBar(false);
    if (barHadFocus)
        slotPanels()[static_cast<std::size_t>(std::clamp(m_moment.slot(), 0, 3))]->setFocus(Qt::OtherFocusReason);
    setWindowTitle(QStringLiteral("Horizel"));
    // The live clocks, at once rather than at the next tick.
    Timer1Timer();
}

void TForm1::ScrubMoment(std::chrono::milliseconds by)
{
    if (!m_moment)
        return;
    // A moved moment is one instant: whatever the fold's choice was is behind it.
    m_moment.move(by);
    Timer1Timer();
}

void TForm1::StepMomentByDays(int days)
{
    if (!m_moment.instant())
        return;
    // The panel the moment was typed in, or the one at hand.
    const int slot = m_moment.slot() >= 0 && slotHasZone(m_moment.slot()) ? m_moment.slot() : momentSlot();
    if (slot < 0) {
        ScrubMoment(std::chrono::hours{24} * days);
        return;
    }
    const TDateTime shown = DateTimeOf(*m_moment.instant());
    const CalendarFields f = calendarFields(ZoneLocalTime(Slots[static_cast<std::size_t>(slot)], shown));
    const civil::Date date = civil::dateFromDays(civil::daysFromDate(f.year, f.month, f.day) + days);
    // Beyond the calendar there is no day to step to.
    if (date.year < 1 || date.year > 9999)
        return;
    showLocalIn(slot, EncodeDateTime(static_cast<int>(date.year), date.month, date.day, f.hour, f.minute, f.second,
                                     f.millisecond));
}

void TForm1::fitMomentBar(bool shown)
{
    // The clocks' area as the window gives it now, whatever the user made of it; the
    // window's own layout would only grow the window to the least it needs.
    const int client = ClientArea->height();
    if (!shown && MomentBar->isHidden())
        return;
    MomentBar->setVisible(shown);
    // The window's least size follows the bar before the window is sized for it.
    layout()->activate();
    resize(width(), MainMenu1->height() + client + (shown ? MomentBar->sizeHint().height() : 0));
    // What the layout gives the bar is its own affair: the clocks' area is put back.
    layout()->activate();
    if (const int drift = ClientArea->height() - client; drift != 0)
        resize(width(), height() - drift);
}

// While a moment is shown, the window says so where it cannot be missed: the title,
// and the bar below the clocks with how far it is from now and the way back.
void TForm1::showMomentState()
{
    const std::chrono::milliseconds fromNow = *m_moment.instant() - NowInstant();
    std::string text;
    if (std::chrono::abs(fromNow) < std::chrono::minutes{1}) {
        // Within the present minute the moment is, for all a person can tell, now.
        //: The window's caption while the clocks show a moment typed for the present minute
        setWindowTitle(tr("Horizel \u2014 this minute"));
        //: The bar below the clocks while they show a moment typed for the present minute (the clocks stand still); Up, Down and Esc are keys
        text = tr("This minute, standing still. Up, Down: move it. Esc: live clocks.").toStdString();
    } else {
        const std::string distance = momentDistanceText(fromNow);
        //: The window's caption while the clocks show another moment: %1 how far it is from now ("in 2 days 3 hours")
        setWindowTitle(tr("Horizel \u2014 not now: %1").arg(qs(distance)));
        //: The bar below the clocks while they show another moment: %1 how far it is from now ("in 2 days 3 hours"); Up, Down and Esc are keys
        text = tr("Not now: %1. Up, Down: move it. Esc: now.").arg(qs(distance)).toStdString();
    }
    if (shownMeeting())
        //: %1: what became of a time that skips or repeats (a sentence), %2: the bar's own sentence
        text = tr("%1 %2", "the note and the bar's sentence").arg(meetingText(), qs(text)).toStdString();
    else if (m_moment.note())
        //: %1: what became of a time that skips or repeats (a sentence), %2: the bar's own sentence
        text = tr("%1 %2", "the note and the bar's sentence").arg(qs(momentNoteText()), qs(text)).toStdString();
    MomentBar->setSentence(qs(text), width());
    showDayStrips();
    MomentBar->showFold(m_moment.inFold(), m_moment.showingFirst());
    fitMomentBar(true);
}

std::string TForm1::momentNoteText() const
{
    const MomentShown::Note &note = *m_moment.note();
    const QString time = qs(clockText(note.local, Formats));
    const QString date = qs(formatDateTime(Formats.longDateFormat, calendarFields(note.local), Formats));
    const QString before = qs(clockText(note.clockBefore, Formats)), after = qs(clockText(note.clockAfter, Formats));
    if (note.gap)
        //: A typed time the clocks skip: %1 the time, %2 the zone, %3 the date, %4 and %5 the clock before and at the change, %6 the time shown instead
        return tr("%1 does not occur in %2 on %3: clocks go from %4 to %5. Showing %6.")
            .arg(time, qs(note.zone), date, before, after, qs(clockText(note.shown, Formats)))
            .toStdString();
    QString text;
    if (m_moment.showingFirst())
        //: A typed time the clocks show twice, shown as the first: %1 the time, %2 the zone, %3 the date, %4 and %5 the clock before and after it goes back
        text = tr("%1 occurs twice in %2 on %3: clocks go back from %4 to %5. Showing the first.");
    else
        //: A typed time the clocks show twice, shown as the second: %1 the time, %2 the zone, %3 the date, %4 and %5 the clock before and after it goes back
        text = tr("%1 occurs twice in %2 on %3: clocks go back from %4 to %5. Showing the second.");
    return text.arg(time, qs(note.zone), date, before, after).toStdString();
}

bool TForm1::momentKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_T && event->modifiers() == Qt::NoModifier) {
        const auto panels = slotPanels();
        for (int n = 0; n < 4; ++n)
            if (panels[n]->hasFocus()) {
                runHandler([this] { Moment1Click(); });
                return true;
            }
        return false;
    }
    if (!m_moment.instant())
        return false;
    if (event->key() == Qt::Key_Escape) {
        runHandler([this] { BackToNow(); });
        return true;
    }
    const int sign = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
    if (sign == 0)
        return false;
    if (isDayStep(event->modifiers())) {
        runHandler([this, sign] { StepMomentByDays(sign); });
        return true;
    }
    const std::chrono::minutes step = scrubStep(event->modifiers());
    runHandler([this, sign, step] { ScrubMoment(sign * step); });
    return true;
}

bool TForm1::momentWheel(QWheelEvent *event)
{
    if (!m_moment.instant())
        return false;
    // A notch is 120; a touchpad's small steps add up to one.
    // Shift turns the wheel sideways on some systems.
    const QPoint delta = event->angleDelta();
    const int notches = m_moment.wheelNotches(delta.y() != 0 ? delta.y() : delta.x());
    const std::chrono::minutes step = scrubStep(event->modifiers());
    if (notches != 0 && isDayStep(event->modifiers()))
        runHandler([this, notches] { StepMomentByDays(notches); });
    else if (notches != 0)
        runHandler([this, notches, step] { ScrubMoment(notches * step); });
    return true;
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (!meetingKey(event) && !momentKey(event))
        QMainWindow::keyPressEvent(event);
}
