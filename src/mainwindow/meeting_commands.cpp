// When it suits every place: the Zone menu's command that moves the moment to the
// next stretch in which every bound panel's place is in working hours on a working
// day of its own, the bar's words for it, and the times it copies.

#include "meeting/meeting_times.h"
#include "mainwindow/day_strips.h"
#include "mainwindow/locale_formats.h"
#include "mainwindow/main_window.h"
#include "mainwindow/moment_texts.h"
#include "toolkit/application.h"
#include "toolkit/dialogs.h"
#include "toolkit/widgets.h"
#include "toolkit/qs.h"
#include "zoneclock/clock.h"
#include "zoneclock/record_offsets.h"
#include "zoneclock/relation.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QMenu>

#include <bit>

void TForm1::CreateMeetingCommands()
{
    // Beside the moment's own commands, whose bar shows what was found.
    GoodTime1 = new QAction(this);
    GoodTime1->setObjectName(QStringLiteral("GoodTime1"));
    GoodTime1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    PreviousGoodTime1 = new QAction(this);
    PreviousGoodTime1->setObjectName(QStringLiteral("PreviousGoodTime1"));
    PreviousGoodTime1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    Zone1->insertActions(CopyTimes1, {GoodTime1, PreviousGoodTime1});
    connect(GoodTime1, &QAction::triggered, this, [this] { runHandler([this] { FindGoodTime(true); }); });
    connect(PreviousGoodTime1, &QAction::triggered, this, [this] { runHandler([this] { FindGoodTime(false); }); });

    // The strips between the bar's words and its buttons, in the keyboard's reach
    // after them.
    MomentStrips = new DayStrips(MomentBar->text()->parentWidget());
    if (auto *column = qobject_cast<QVBoxLayout *>(MomentBar->text()->parentWidget()->layout()))
        column->insertWidget(1, MomentStrips);
    setTabOrder(MomentBar->nowButton(), MomentStrips);
    connect(MomentStrips, &DayStrips::hourChosen, this, [this](Instant at) {
        runHandler([this, at] {
            if (!m_moment)
                return;
            m_moment.show(at);
            Timer1Timer();
        });
    });
    connect(MomentStrips, &DayStrips::hoursStepped, this,
            [this](int hours) { runHandler([this, hours] { ScrubMoment(std::chrono::hours{hours}); }); });
}

void TForm1::RetranslateMeetingTexts()
{
    //: Zone menu: move the moment to the next hours that are working hours at every panel's place; & marks the item's key
    GoodTime1->setText(tr("Find a &Good Time"));
    //: Zone menu: move the moment back to the previous hours that are working hours at every panel's place; & marks the item's key
    PreviousGoodTime1->setText(tr("&Previous Good Time"));
    //: What screen readers call the strips of each place's hours in the bar below the clocks
    MomentStrips->setAccessibleName(tr("Hours around the moment"));
    //: The tooltip of the strips of each place's hours, a strip a panel, numbered as the panels are
    MomentStrips->setToolTip(tr("Each panel's place around the moment: working hours solid, early morning and "
                                "evening hatched, the weekend dotted, the night empty. The bar above marks the "
                                "hours that suit all. Click an hour, or press Left or Right, to move the moment."));
    m_stripsKey.clear();
}

std::string TForm1::meetingWhose() const
{
    std::string whose;
    for (int n = 0; n < 4; ++n) {
        if (!slotHasZone(n))
            continue;
        whose += std::to_string(n) + '\t' + Slots[static_cast<std::size_t>(n)].KeyName;
        if (const auto &place = Places.at(n))
            whose += '\t' + place->zoneId + '\t' + place->country;
        whose += '\n';
    }
    return whose;
}

std::optional<Stretch> TForm1::shownMeeting() const
{
    if (!m_moment.instant() || !m_meeting || m_meeting->search.kind == MeetingSearch::Kind::Nothing ||
        *m_moment.instant() != m_meeting->search.stretch.from || m_meeting->whose != meetingWhose())
        return std::nullopt;
    return m_meeting->search.stretch;
}

void TForm1::FindGoodTime(bool forward)
{
    std::vector<int> bound;
    for (int n = 0; n < 4; ++n)
        if (slotHasZone(n))
            bound.push_back(n);
    if (bound.empty()) {
        //: Zone menu's Find a Good Time when no panel has a zone
        MessageDlg(tr("Choose a zone for a panel first: a good time is one that suits every panel's place.").toStdString(),
                   mtInformation, btn(mbOK), 0);
        return;
    }
    const Instant after = shownInstant();
    // The offsets each clock shows over the search and a day either side of it,
    // from the very records its panel follows.
    const auto reach = kMeetingWindow + std::chrono::hours{48};
    std::vector<MeetingPlace> places;
    for (const int n : bound)
        places.push_back({SlotOffsetsBetween(Slots[static_cast<std::size_t>(n)], after - reach, after + reach),
                          slotRestDays(n)});
    const MeetingSearch found = FindMeeting(places, after, forward);
    if (found.kind == MeetingSearch::Kind::Nothing) {
        //: Find a Good Time found no hour in which any panel's place is in working hours
        MessageDlg(tr("No hour within 14 days has any of the panels' places in working hours.").toStdString(),
                   mtInformation, btn(mbOK), 0);
        return;
    }
    m_meeting = FoundMeeting{found, meetingWhose(), bound};
    if (m_moment.slot() < 0 || !slotHasZone(m_moment.slot()))
        m_moment.setSlot(bound.front());
    m_moment.show(found.stretch.from);
    Now1->setEnabled(true);
    Timer1Timer();
}

QString TForm1::stretchWhen(const Stretch &stretch) const
{
    // The user's own clock, at each end: summer time may begin in between.
    const auto yours = [](Instant at) { return ZoneLocalTime(clockSource().machineZone(at), DateTimeOf(at)); };
    const TDateTime from = yours(stretch.from), to = yours(stretch.to);
    const CalendarFields ff = calendarFields(from), tf = calendarFields(to);
    if (ff.year == tf.year && ff.month == tf.month && ff.day == tf.day)
        //: A stretch of time on one day: %1 its weekday, %2 and %3 the times it starts and ends ("Tuesday 15:00–17:00")
        return tr("%1 %2\u2013%3", "a stretch on one day")
                   .arg(qs(WeekdayName(from)), qs(clockText(from, Formats)), qs(clockText(to, Formats)));
    //: A stretch of time over midnight: %1 and %3 the weekdays it starts and ends on, %2 and %4 the times ("Tuesday 23:00–Wednesday 01:00")
    return tr("%1 %2\u2013%3 %4", "a stretch over two days")
        .arg(qs(WeekdayName(from)), qs(clockText(from, Formats)), qs(WeekdayName(to)), qs(clockText(to, Formats)));
}

QString TForm1::meetingText() const
{
    //: The bar's words of a stretch found for a meeting end with the keys that go on; G and Shift+G are keys
    return tr("%1 G: the next, Shift+G: the one before.").arg(meetingWords());
}

QString TForm1::meetingWords() const
{
    const FoundMeeting &m = *m_meeting;
    const Stretch &s = m.search.stretch;
    const QString when = stretchWhen(s);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(s.to - s.from).count();
    const QString length = qs(hoursMinutesText(minutes));

    const int count = static_cast<int>(m.bound.size());
    if (m.search.kind == MeetingSearch::Kind::AllWorking) {
        QString text;
        if (count == 1)
            //: The bar when the moment is a stretch of working hours at the one panel's place: %1 when, in the user's time ("Tuesday 15:00–17:00"), %2 how long ("2 hours")
            text = tr("Working hours there: %1 your time (%2).");
        else if (count == 2)
            //: The bar when the moment is a stretch of working hours at both panels' places: %1 when, in the user's time ("Tuesday 15:00–17:00"), %2 how long ("2 hours")
            text = tr("Suits both: %1 your time (%2).");
        else if (count == 3)
            //: The bar when the moment is a stretch of working hours at all three panels' places: %1 when, in the user's time ("Tuesday 15:00–17:00"), %2 how long ("2 hours")
            text = tr("Suits all three: %1 your time (%2).");
        else
            //: The bar when the moment is a stretch of working hours at all four panels' places: %1 when, in the user's time ("Tuesday 15:00–17:00"), %2 how long ("2 hours")
            text = tr("Suits all four: %1 your time (%2).");
        return text.arg(when, length);
    }
    // Who is at work and who is not, each outside with the time and part of the day
    // there, at the stretch's start.
    //: How many of the panels' places are in working hours: %1 of %2 ("3 of 4")
    QString who = tr("%1 of %2 in working hours").arg(std::popcount(m.search.working)).arg(count);
    for (std::size_t i = 0; i < m.bound.size(); ++i) {
        if (m.search.working & (1u << i))
            continue;
        const int n = m.bound[i];
        TZoneSlot slot = Slots[static_cast<std::size_t>(n)];
        const TDateTime local = ZoneLocalTime(slot, DateTimeOf(s.from));
        const CalendarFields f = calendarFields(local);
        std::string zoneId;
        const RestDays rest = m_dayMarks.knownRestDays(n);
        //: A place outside working hours: %1 its name, %2 its time, %3 the part of the day there ("Tokyo 23:00, evening")
        who += QStringLiteral("; ") + tr("%1 %2, %3").arg(slotSpokenName(n, zoneId), qs(clockText(local, Formats)),
                                                           PanelDayMarks::markWord(dayPartAt(f.dayOfWeek, f.hour, rest)));
    }
    if (m.search.kind == MeetingSearch::Kind::AllAwake)
        //: The bar when no hour within 14 days is working hours at every panel's place: %1 when all are awake, in the user's time ("Tuesday 10:00–13:00"), %2 how long, %3 who is in working hours and who is not ("2 of 4 in working hours; Tokyo 19:00, evening")
        return tr("Nothing within 14 days suits all in working hours. All are awake %1 your time (%2): %3.")
            .arg(when, length, who);
    //: The bar when no hour within 14 days is working hours, or waking hours, at every panel's place: %1 the best stretch, in the user's time ("Tuesday 6:00–9:00"), %2 how long, %3 who is in working hours and who is not ("3 of 4 in working hours; Tokyo 23:00, night")
    return tr("Nothing within 14 days suits all, awake or at work. The best: %1 your time (%2): %3.")
        .arg(when, length, who);
}

std::string TForm1::MeetingTimesText(const Stretch &stretch)
{
    const auto zonePart = [](const QString &abbreviation, int offset) {
        return abbreviation.isEmpty() ? u'(' + offsetInForceText(offset) + u')'
                                      : abbreviation + QStringLiteral(" (") + offsetInForceText(offset) + u')';
    };
    // "9:00", or "Wednesday 8 July 2027, 1:00" when the stretch ends on another day there.
    const auto ends = [this](TDateTime from, TDateTime to) {
        const CalendarFields f = calendarFields(from), t = calendarFields(to);
        const QString time = qs(clockText(to, Formats));
        if (f.year == t.year && f.month == t.month && f.day == t.day)
            return time;
        return tr("%1, %2", "date and time").arg(qs(formatDateTime(Formats.longDateFormat, t, Formats)), time);
    };
    QString text;
    for (int n = 0; n < 4; ++n) {
        if (!slotHasZone(n))
            continue;
        TZoneSlot &slot = Slots[static_cast<std::size_t>(n)];
        const int startOffset = -ZoneBiasAt(SlotRecordAt(slot, stretch.from), stretch.from);
        const int endOffset = -ZoneBiasAt(SlotRecordAt(slot, stretch.to), stretch.to);
        std::string zoneId;
        const QString name = slotSpokenName(n, zoneId);
        const TDateTime from = ZoneLocalTime(slot, DateTimeOf(stretch.from)),
                        to = ZoneLocalTime(slot, DateTimeOf(stretch.to));
        const QString date = qs(formatDateTime(Formats.longDateFormat, calendarFields(from), Formats));
        const QString startZone = zonePart(abbreviationAt(zoneId, stretch.from, startOffset), startOffset);
        if (startOffset == endOffset)
            //: A copied line of a stretch: %1 the place, %2 its date, %3 and %4 the times it starts and ends, %5 its zone's abbreviation and offset ("EDT (UTC−04:00)")
            text += tr("%1: %2, %3\u2013%4 %5").arg(name, date, qs(clockText(from, Formats)), ends(from, to), startZone);
        else
            //: A copied line of a stretch during which the clocks there change: %1 the place, %2 its date, %3 the time it starts, %4 the zone then, %5 the time it ends, %6 the zone then
            text += tr("%1: %2, %3 %4\u2013%5 %6")
                        .arg(name, date, qs(clockText(from, Formats)), startZone, ends(from, to),
                             zonePart(abbreviationAt(zoneId, stretch.to, endOffset), endOffset));
        text += u'\n';
    }
    const TDateTime from = DateTimeOf(stretch.from), to = DateTimeOf(stretch.to);
    //: The copied GMT line of a stretch: %1 its date, %2 and %3 the times it starts and ends
    text += Label15->text() + tr("%1, %2\u2013%3", "a stretch's date and times")
                                  .arg(qs(formatDateTime(Formats.longDateFormat, calendarFields(from), Formats)),
                                       qs(clockText(from, Formats)), ends(from, to)) +
            u'\n';
    return text.toStdString();
}

bool TForm1::meetingKey(QKeyEvent *event)
{
    // While a moment is shown, G goes on to the next good time and Shift+G back.
    if (!m_moment.instant() || event->key() != Qt::Key_G)
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return false;
    const bool forward = mods == Qt::NoModifier;
    runHandler([this, forward] { FindGoodTime(forward); });
    return true;
}

void TForm1::showDayStrips()
{
    const Instant at = *m_moment.instant();
    const Instant from = DayStrips::firstInstant(at);
    const std::string key = std::to_string(unixSecondsOf(from)) + '\n' + meetingWhose();
    if (key == m_stripsKey) {
        MomentStrips->moveTo(at);
    } else {
        m_stripsKey = key;
        // A day either side, so that a stretch that runs past the strips' ends is
        // seen whole.
        const auto margin = std::chrono::hours{24};
        const Instant to = from + DayStrips::kSpan;
        std::vector<DayStrips::Row> rows;
        std::vector<MeetingPlace> places;
        for (int n = 0; n < 4; ++n) {
            if (!slotHasZone(n))
                continue;
            MeetingPlace place{SlotOffsetsBetween(Slots[static_cast<std::size_t>(n)], from - margin, to + margin),
                               slotRestDays(n)};
            places.push_back(place);
            rows.push_back({QString::number(n + 1), std::move(place)});
        }
        MomentStrips->showStrips(at, std::move(rows), CommonStretches(places, from - margin, to + margin));
    }
    MomentStrips->setVisible(!MomentStrips->rows().empty());
    MomentStrips->setAccessibleDescription(dayStripsWords());
}

QString TForm1::dayStripsWords()
{
    // Each place at the moment, as its strip shows it, and the stretch that suits
    // all where the strips mark one.
    QStringList words;
    if (shownMeeting())
        words << meetingWords();
    else
        for (const Stretch &s : MomentStrips->suitAll())
            if (s.to > MomentStrips->from() && s.from < MomentStrips->from() + DayStrips::kSpan) {
                //: What a screen reader hears of the strips when they mark hours that suit all: %1 when, in the user's time ("Tuesday 15:00–17:00")
                words << tr("Suits all: %1 your time.").arg(stretchWhen(s));
                break;
            }
    QStringList places;
    std::size_t r = 0;
    for (int n = 0; n < 4; ++n) {
        if (!slotHasZone(n))
            continue;
        const TDateTime local = ZoneLocalTime(Slots[static_cast<std::size_t>(n)], DateTimeOf(*m_moment.instant()));
        std::string zoneId;
        const DayPart part = r < MomentStrips->rows().size()
                                 ? PlaceMomentAt(MomentStrips->rows()[r].place, *m_moment.instant()).part
                                 : DayPart::Night;
        ++r;
        places << tr("%1 %2, %3").arg(slotSpokenName(n, zoneId), qs(clockText(local, Formats)),
                                      PanelDayMarks::markWord(part));
    }
    words << places.join(QStringLiteral("; "));
    return words.join(u' ');
}
