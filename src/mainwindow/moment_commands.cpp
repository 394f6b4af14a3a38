// A moment other than now: typed in one panel's zone, shown by all four panels and
// the GMT bar, moved by the keyboard and the wheel, and left with Esc or the Now
// command. Nothing of it is ever written: a restart always shows now.

#include "mainwindow/locale_formats.h"
#include "mainwindow/main_window.h"
#include "platform/moment_input.h"
#include "toolkit/application.h"
#include "toolkit/dialogs.h"
#include "toolkit/widgets.h"
#include "zoneclock/clock.h"
#include "zoneclock/local_moment.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::int64_t kMsPerMinute = 60'000;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

// "02:30", or "2:30 am" on a 12-hour clock: a time of day without its seconds.
std::string clockText(TDateTime t, const FormatSettings &fs)
{
    std::string pattern = fs.longTimeFormat();
    if (const auto seconds = pattern.find(":ss"); seconds != std::string::npos)
        pattern.erase(seconds, 3);
    return formatDateTime(pattern, calendarFields(t), fs);
}

std::string plural(std::int64_t n, const char *unit)
{
    return std::to_string(n) + ' ' + unit + (n == 1 ? "" : "s");
}

// How far a key or a wheel notch moves the moment: 15 minutes, with Shift an hour,
// with Ctrl a day.
std::int64_t scrubStep(Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    return mods == Qt::ControlModifier ? 24 * kMsPerHour : mods == Qt::ShiftModifier ? kMsPerHour : 15 * kMsPerMinute;
}

} // namespace

// "in 2 days 3 hours", "45 minutes ago", "now": the two largest units that count.
std::string momentDistanceText(std::int64_t fromNowMs)
{
    const std::int64_t minutes = std::llabs(fromNowMs) / kMsPerMinute;
    if (minutes == 0)
        return "now";
    const std::int64_t days = minutes / 1440, hours = minutes / 60 % 24, mins = minutes % 60;
    std::string text;
    if (days > 0)
        text = plural(days, "day") + (hours > 0 ? ' ' + plural(hours, "hour") : std::string());
    else if (hours > 0)
        text = plural(hours, "hour") + (mins > 0 ? ' ' + plural(mins, "minute") : std::string());
    else
        text = plural(mins, "minute");
    return fromNowMs > 0 ? "in " + text : text + " ago";
}

void TForm1::CreateMomentCommands()
{
    Zone1->addSeparator();
    Moment1 = Zone1->addAction(QStringLiteral("Show a &Moment\u2026"));
    Moment1->setObjectName(QStringLiteral("Moment1"));
    Moment1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // Esc leaves the moment (keyPressEvent); shown beside the item, not bound to it,
    // so that Esc still closes the zone list and the menus first.
    Now1 = Zone1->addAction(QStringLiteral("Back to &Now\tEsc"));
    Now1->setObjectName(QStringLiteral("Now1"));
    Now1->setEnabled(false);
    // The answer, ready to paste into an invitation. A field with the keyboard keeps
    // Ctrl+C for its own text: Qt gives a text field's copy key to the field first.
    CopyTimes1 = Zone1->addAction(QStringLiteral("&Copy the Times"));
    CopyTimes1->setObjectName(QStringLiteral("CopyTimes1"));
    CopyTimes1->setShortcut(QKeySequence::Copy);

    // Shown only while a moment is: what it is, how far from now, and the way back,
    // the words above the buttons so that the narrow window shows them whole.
    MomentBar = new QStatusBar(this);
    MomentBar->setObjectName(QStringLiteral("MomentBar"));
    MomentBar->setSizeGripEnabled(false);
    auto *box = new QWidget(MomentBar);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(2, 2, 2, 2);
    MomentText = new QLabel(box);
    MomentText->setObjectName(QStringLiteral("MomentText"));
    MomentText->setWordWrap(true);
    MomentText->setToolTip(QStringLiteral("Up and Down move the moment by 15 minutes, with Shift by an hour, "
                                          "with Ctrl by a day; so does the mouse wheel. Esc goes back to now."));
    column->addWidget(MomentText);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OtherFoldButton = new QPushButton(box);
    OtherFoldButton->setObjectName(QStringLiteral("OtherFoldButton"));
    OtherFoldButton->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(OtherFoldButton);
    NowButton = new QPushButton(QStringLiteral("Now"), box);
    NowButton->setObjectName(QStringLiteral("NowButton"));
    NowButton->setToolTip(QStringLiteral("Back to now (Esc)"));
    NowButton->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(NowButton);
    column->addLayout(buttons);
    MomentBar->addWidget(box, 1);
    setStatusBar(MomentBar);
    MomentBar->hide();

    const auto on = [this](auto handler) { return handled(handler); };
    connect(Moment1, &QAction::triggered, this, on(&TForm1::Moment1Click));
    connect(Now1, &QAction::triggered, this, on(&TForm1::BackToNow));
    connect(NowButton, &QPushButton::clicked, this, on(&TForm1::BackToNow));
    connect(OtherFoldButton, &QPushButton::clicked, this, on(&TForm1::ShowOtherFold));
    connect(CopyTimes1, &QAction::triggered, this, on(&TForm1::CopyTimes1Click));
}

std::string TForm1::TimesText() const
{
    std::string text;
    const auto weekdays = weekdayLabels();
    const auto dates = dateLabels();
    const auto times = timeLabels();
    for (int n = 0; n < 4; ++n) {
        if (!slotHasZone(n)) {
            text += "No zone chosen\n";
            continue;
        }
        text += Slots[static_cast<std::size_t>(n)].DisplayName + ": " + weekdays[n]->text().toStdString() + ' ' +
                dates[n]->text().toStdString() + ' ' + times[n]->text().toStdString() + '\n';
    }
    text += "GMT: " + Label17->text().toStdString() + ' ' + Label20->text().toStdString() + '\n';
    return text;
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
        MessageDlg("Choose a zone for a panel first: a moment is typed in a panel's zone.", mtInformation,
                   btn(mbOK), 0);
        return;
    }
    const std::string zone = Slots[slot].DisplayName;
    std::string typed, problem;
    while (true) {
        std::string prompt = "A time in " + zone + ", and a date if not today:\n9:00, 21:30, 9:00 tomorrow, "
                             "Thu 9:00, 2027-03-28 01:30";
        if (!problem.empty())
            prompt = problem + "\n\n" + prompt;
        if (!dialogService().askText("Show a Moment", prompt, typed))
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
        return "That panel has no zone.";
    TZoneSlot &zone = Slots[static_cast<std::size_t>(slot)];
    const TDateTime now = NowUtc();
    const TypedMoment moment = ReadTypedMoment(typed, calendarFields(ZoneLocalTime(zone, now)), Formats);
    if (!moment.local)
        return moment.error;
    const CalendarFields &f = *moment.local;
    const TDateTime local = EncodeDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second);
    const LocalReading reading = ReadLocalTime(local, [&zone](TDateTime utc) {
        return -ZoneBiasAt(SlotRecordAt(zone, utc), utc);
    });

    // What happened to a time that does not occur, or occurs twice, in words.
    m_momentNote.clear();
    m_inFold = false;
    const std::string where = " in " + zone.DisplayName + " on " +
                              formatDateTime(Formats.longDateFormat, calendarFields(local), Formats);
    const std::string change = clockText(reading.clockBefore, Formats) + " to " +
                               clockText(reading.clockAfter, Formats);
    if (reading.kind == LocalReading::Kind::Gap) {
        const TDateTime shown = reading.utc + (reading.clockAfter - reading.changeUtc);
        m_momentNote = clockText(local, Formats) + " does not occur" + where + ": clocks go from " + change +
                       ". Showing " + clockText(shown, Formats) + ".";
    } else if (reading.kind == LocalReading::Kind::Fold) {
        m_momentNote = clockText(local, Formats) + " occurs twice" + where + ": clocks go back from " + change +
                       ". Showing the first.";
        m_inFold = true;
        m_foldInstants = {reading.utc, *reading.later};
    }
    m_momentSlot = slot;
    ShownMoment = reading.utc;
    Now1->setEnabled(true);
    Timer1Timer();
    return {};
}

void TForm1::ShowOtherFold()
{
    if (!ShownMoment || !m_inFold)
        return;
    const bool showingFirst = ToMilliseconds(*ShownMoment) == ToMilliseconds(m_foldInstants[0]);
    ShownMoment = m_foldInstants[showingFirst ? 1 : 0];
    const std::string which = showingFirst ? "the second" : "the first";
    if (const auto at = m_momentNote.rfind("Showing "); at != std::string::npos)
        m_momentNote = m_momentNote.substr(0, at) + "Showing " + which + ".";
    Timer1Timer();
}

void TForm1::BackToNow()
{
    if (!ShownMoment)
        return;
    ShownMoment.reset();
    m_inFold = false;
    m_momentNote.clear();
    Now1->setEnabled(false);
    MomentBar->hide();
    setWindowTitle(QStringLiteral("Horizel"));
    // The live clocks, at once rather than at the next tick.
    Timer1Timer();
}

void TForm1::ScrubMoment(std::int64_t ms)
{
    if (!ShownMoment)
        return;
    // A moved moment is one instant: whatever the fold's choice was is behind it.
    m_inFold = false;
    m_momentNote.clear();
    ShownMoment = FromMilliseconds(ToMilliseconds(*ShownMoment) + ms);
    Timer1Timer();
}

// While a moment is shown, the window says so where it cannot be missed: the title,
// and the bar below the clocks with how far it is from now and the way back.
void TForm1::showMomentState()
{
    const std::int64_t fromNow = ToMilliseconds(*ShownMoment) - ToMilliseconds(NowUtc());
    const std::string distance = momentDistanceText(fromNow);
    setWindowTitle(qs("Horizel \u2014 not now: " + distance));
    std::string text = "Not now: " + distance + ". Up, Down: move it. Esc: now.";
    if (!m_momentNote.empty())
        text = m_momentNote + ' ' + text;
    if (MomentText->text() != qs(text)) {
        MomentText->setText(qs(text));
        // A word-wrapped label in a bar asks for one line's height: it gets what the
        // words need at the window's width.
        MomentText->setMinimumHeight(MomentText->heightForWidth(std::max(width() - 8, 80)));
    }
    OtherFoldButton->setVisible(m_inFold);
    if (m_inFold) {
        const bool showingFirst = ToMilliseconds(*ShownMoment) == ToMilliseconds(m_foldInstants[0]);
        OtherFoldButton->setText(showingFirst ? QStringLiteral("Show the Second") : QStringLiteral("Show the First"));
    }
    MomentBar->show();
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
    if (!ShownMoment)
        return false;
    if (event->key() == Qt::Key_Escape) {
        runHandler([this] { BackToNow(); });
        return true;
    }
    const int sign = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
    if (sign == 0)
        return false;
    const std::int64_t step = scrubStep(event->modifiers());
    runHandler([this, sign, step] { ScrubMoment(sign * step); });
    return true;
}

bool TForm1::momentWheel(QWheelEvent *event)
{
    if (!ShownMoment)
        return false;
    // A notch is 120; a touchpad's small steps add up to one.
    // Shift turns the wheel sideways on some systems.
    const QPoint delta = event->angleDelta();
    m_wheelRest += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = m_wheelRest / 120;
    m_wheelRest %= 120;
    const std::int64_t step = scrubStep(event->modifiers());
    if (notches != 0)
        runHandler([this, notches, step] { ScrubMoment(notches * step); });
    return true;
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (!momentKey(event))
        QMainWindow::keyPressEvent(event);
}
