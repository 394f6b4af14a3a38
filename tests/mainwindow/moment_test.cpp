// A moment other than now: typed in one panel's zone, shown by every panel and the
// GMT bar, said plainly to be not now, moved by keys and the wheel, left with Esc
// or the Now button, and never written to a file. On the pinned zone files.

#include "pinned_catalogue.h"

#include "toolkit/widgets.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QWheelEvent>
#include <QMenuBar>

using namespace mainwindow_test;

namespace {

using namespace test_support;

class MomentTest : public PinnedCatalogueTest {
protected:
    void SetUp() override
    {
        PinnedCatalogueTest::SetUp();
        // New York, Berlin, Lord Howe and Kolkata; now is 16 December 2026 12:00 UTC.
        settings = bindPanels({"Eastern Standard Time", "W. Europe Standard Time", "Lord Howe Standard Time",
                               "India Standard Time"});
        clock.now = EncodeDateTime(2026, 12, 16, 12, 0, 0);
    }
    TForm1 &startIso() { return startShownInIsoFormats(); }
    static std::string panel(TForm1 &f, int n)
    {
        return (f.dateLabels()[n]->text() + ' ' + f.timeLabels()[n]->text()).toStdString();
    }
    static std::string gmt(TForm1 &f) { return f.Label20->text().toStdString(); }

    std::string settings;
};

TEST_F(MomentTest, ATypedTimeIsShownByEveryPanelPlainlyNotNowUntilEsc)
{
    TForm1 &f = startIso();
    const std::string nowShown = panel(f, 0) + '|' + panel(f, 1) + '|' + gmt(f);
    f.panel3->setFocus();

    // Typed in panel 3's zone, Lord Howe (UTC+11 in summer): 09:00 tomorrow there.
    dialogs.answerText("9:00 tomorrow");
    f.Moment1->trigger();
    const auto asks = dialogs.callsOf(ScriptedDialogs::Call::Text);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_NE(asks[0].text.find("Lord Howe"), std::string::npos) << asks[0].text;
    ASSERT_TRUE(f.moment().instant());
    EXPECT_EQ(panel(f, 2), "2026-12-17 09:00:00");
    EXPECT_EQ(panel(f, 0), "2026-12-16 17:00:00");
    EXPECT_EQ(panel(f, 1), "2026-12-16 23:00:00");
    EXPECT_EQ(panel(f, 3), "2026-12-17 03:30:00");
    EXPECT_NE(gmt(f).find("2026-12-16 22:00:00"), std::string::npos) << gmt(f);

    // Not now, where it cannot be missed, and how far from now.
    EXPECT_TRUE(f.MomentBar->isVisible());
    EXPECT_EQ(f.windowTitle().toStdString(), "Horizel \u2014 not now: in 10 hours");
    EXPECT_NE(f.MomentBar->text()->text().toStdString().find("Not now: in 10 hours"), std::string::npos);
    EXPECT_TRUE(f.MomentBar->nowButton()->isVisible());
    EXPECT_FALSE(f.MomentBar->otherFoldButton()->isVisible());

    // Ticks keep the moment; the distance follows the real clock.
    clock.now = EncodeDateTime(2026, 12, 16, 14, 30, 0);
    f.Timer1Timer();
    EXPECT_EQ(panel(f, 2), "2026-12-17 09:00:00");
    EXPECT_EQ(f.windowTitle().toStdString(), "Horizel \u2014 not now: in 7 hours 30 minutes");

    // Esc on a panel: now again, at once, and nothing of the moment was written.
    QTest::keyClick(f.panel3, Qt::Key_Escape);
    EXPECT_FALSE(f.moment().instant());
    EXPECT_FALSE(f.MomentBar->isVisible());
    EXPECT_EQ(f.windowTitle().toStdString(), "Horizel");
    EXPECT_EQ(panel(f, 0), "2026-12-16 09:30:00");
    EXPECT_EQ(readFile(settingsPath()), settings);

    // The Now button does the same; a fresh window shows now.
    clock.now = EncodeDateTime(2026, 12, 16, 12, 0, 0);
    EXPECT_EQ(f.ShowMomentIn(0, "Thu 9:00"), "");
    EXPECT_EQ(panel(f, 0), "2026-12-17 09:00:00");
    QTest::mouseClick(f.MomentBar->nowButton(), Qt::LeftButton);
    EXPECT_FALSE(f.moment().instant());
    EXPECT_EQ(panel(f, 0) + '|' + panel(f, 1) + '|' + gmt(f), nowShown);
    EXPECT_EQ(readFile(settingsPath()), settings);
}

TEST_F(MomentTest, TimesThatDoNotOccurOrOccurTwiceAreSaidAndShownAsStated)
{
    TForm1 &f = startIso();
    const struct {
        int slot;
        const char *typed;
        const char *shown;     // the slot's own panel
        const char *note;      // the start of the bar's text
    } cases[] = {
        {0, "2026-03-08 02:30", "2026-03-08 03:30:00",
         "02:30 does not occur in (UTC-05:00) Eastern Time (US & Canada) on 8 March 2026: clocks go from 02:00 "
         "to 03:00. Showing 03:30."},
        {0, "2026-11-01 01:30", "2026-11-01 01:30:00",
         "01:30 occurs twice in (UTC-05:00) Eastern Time (US & Canada) on 1 November 2026: clocks go back from "
         "02:00 to 01:00. Showing the first."},
        {2, "2026-10-04 02:15", "2026-10-04 02:45:00",
         "02:15 does not occur in (UTC+10:30) Lord Howe Island on 4 October 2026: clocks go from 02:00 to 02:30. "
         "Showing 02:45."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(f.ShowMomentIn(c.slot, c.typed), "");
        EXPECT_EQ(panel(f, c.slot), c.shown);
        EXPECT_EQ(f.MomentBar->text()->text().toStdString().rfind(c.note, 0), 0u) << f.MomentBar->text()->text().toStdString();
    }

    // The second 01:30 in New York is an hour later for everyone else.
    ASSERT_EQ(f.ShowMomentIn(0, "2026-11-01 01:30"), "");
    EXPECT_TRUE(f.MomentBar->otherFoldButton()->isVisible());
    EXPECT_EQ(panel(f, 1), "2026-11-01 06:30:00");
    QTest::mouseClick(f.MomentBar->otherFoldButton(), Qt::LeftButton);
    EXPECT_EQ(panel(f, 0), "2026-11-01 01:30:00");
    EXPECT_EQ(panel(f, 1), "2026-11-01 07:30:00");
    EXPECT_NE(f.MomentBar->text()->text().toStdString().find("Showing the second."), std::string::npos);
}

TEST_F(MomentTest, KeysAndTheWheelMoveTheMomentAcrossAChangeOfSummerTime)
{
    TForm1 &f = startIso();
    ASSERT_EQ(f.ShowMomentIn(0, "2026-03-08 01:45"), "");
    f.Panel1->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char *newYork;
    } steps[] = {
        {Qt::Key_Up, Qt::NoModifier, "2026-03-08 03:00:00"}, // 15 minutes, over the change
        {Qt::Key_Up, Qt::ShiftModifier, "2026-03-08 04:00:00"},
        {Qt::Key_Down, Qt::ControlModifier, "2026-03-07 04:00:00"}, // a day back: the same clock time
        {Qt::Key_Down, Qt::NoModifier, "2026-03-07 03:45:00"},
    };
    for (const auto &s : steps) {
        QTest::keyClick(f.Panel1, s.key, s.mods);
        EXPECT_EQ(panel(f, 0), s.newYork);
    }
    // One notch of the wheel over the clocks: 15 minutes; with Ctrl, a day. (The
    // system's own wheel events rise to the clocks' area from the label or panel
    // under the mouse; one made here does not rise, so it is given to the area.)
    const QPoint at = f.ClientArea->rect().center();
    QWheelEvent wheel(at, f.ClientArea->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.ClientArea, &wheel);
    EXPECT_EQ(panel(f, 0), "2026-03-07 04:00:00");
    QWheelEvent dayBack(at, f.ClientArea->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.ClientArea, &dayBack);
    EXPECT_EQ(panel(f, 0), "2026-03-06 04:00:00");

    // Without a moment shown, the same keys leave the clocks alone.
    f.BackToNow();
    const std::string now = panel(f, 0);
    QTest::keyClick(f.Panel1, Qt::Key_Up);
    EXPECT_EQ(panel(f, 0), now);
    EXPECT_FALSE(f.moment().instant());
}

// A day's step is the same clock time the next day in the zone the moment was typed
// in, across each change of summer time north and south; where that time does not
// occur or occurs twice, it is read and said as a typed one would be. The other
// panels follow the instant.
TEST_F(MomentTest, ADayStepKeepsTheClockTimeOfThePanelTheMomentWasTypedIn)
{
    settings = bindPanels({"Eastern Standard Time", "AUS Eastern Standard Time", "W. Europe Standard Time",
                           "India Standard Time"});
    TForm1 &f = startIso();
    const struct {
        int slot;
        const char *typed;
        int days;
        const char *shown; // the slot's own panel after the step
        const char *note;  // the start of the bar's text
    } cases[] = {
        {0, "2026-03-07 09:00", 1, "2026-03-08 09:00:00", "Not now"},                // New York into summer time
        {0, "2026-03-08 09:00", -1, "2026-03-07 09:00:00", "Not now"},               // and back
        {0, "2026-10-31 09:00", 1, "2026-11-01 09:00:00", "Not now"},                // out of it
        {0, "2026-03-07 02:30", 1, "2026-03-08 03:30:00", "02:30 does not occur in"}, // onto the gap
        {0, "2026-10-31 01:30", 1, "2026-11-01 01:30:00", "01:30 occurs twice in"},   // onto the fold
        {1, "2026-04-04 09:00", 1, "2026-04-05 09:00:00", "Not now"},                // Sydney out of summer time
        {1, "2026-10-03 09:00", 1, "2026-10-04 09:00:00", "Not now"},                // and into it
        {1, "2026-10-03 02:30", 1, "2026-10-04 03:30:00", "02:30 does not occur in"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.days > 0 ? " +1 day" : " -1 day"));
        ASSERT_EQ(f.ShowMomentIn(c.slot, c.typed), "");
        // The keyboard at another panel: the step still keeps the typed panel's time.
        f.panel4->setFocus();
        QTest::keyClick(f.panel4, c.days > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(panel(f, c.slot), c.shown);
        EXPECT_EQ(f.MomentBar->text()->text().toStdString().rfind(c.note, 0), 0u) << f.MomentBar->text()->text().toStdString();
    }
    // 24 elapsed hours from Saturday 9:00 would have been Sunday 10:00 in New York;
    // Berlin, at the same instant as New York's 9:00, moves by 23 hours.
    ASSERT_EQ(f.ShowMomentIn(0, "2026-03-07 09:00"), "");
    EXPECT_EQ(panel(f, 2), "2026-03-07 15:00:00");
    f.StepMomentByDays(1);
    EXPECT_EQ(panel(f, 2), "2026-03-08 14:00:00");
}

TEST_F(MomentTest, WhatIsNoMomentIsAskedAgainWithTheReasonAndCancelChangesNothing)
{
    TForm1 &f = startIso();
    f.Panel2->setFocus();
    dialogs.answerText("25:00");
    dialogs.answerText(std::nullopt);
    f.Moment1->trigger();
    const auto asks = dialogs.callsOf(ScriptedDialogs::Call::Text);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_NE(asks[1].text.find("There is no such time of day."), std::string::npos) << asks[1].text;
    EXPECT_EQ(asks[1].textIn, "25:00") << "what was typed stays to be mended";
    // The reason once, then the question with its examples once.
    EXPECT_EQ(asks[1].text.rfind("There is no such time of day.\n\nA time in ", 0), 0u) << asks[1].text;
    const std::string examples = "Thu 9:00";
    EXPECT_EQ(asks[1].text.find(examples), asks[1].text.rfind(examples)) << asks[1].text;
    EXPECT_FALSE(f.moment().instant());
    EXPECT_FALSE(f.MomentBar->isVisible());

    // T on a focused panel asks in that panel's zone.
    dialogs.answerText("12:00");
    QTest::keyClick(f.Panel2, Qt::Key_T);
    ASSERT_TRUE(f.moment().instant());
    EXPECT_EQ(panel(f, 1), "2026-12-16 12:00:00");
    EXPECT_EQ(readFile(settingsPath()), settings);
}

// Each line states the offset in force at the moment shown, and the zone's
// abbreviation where the tz database has a word for it; an entry's name loses the
// head that states its standard offset, which summer time makes false.
TEST_F(MomentTest, CtrlCCopiesEachPanelWithItsOffsetInForceAndTheGmtLineAtTheMomentShown)
{
    TForm1 &f = startIso();
    ASSERT_EQ(f.ShowMomentIn(1, "2027-03-28 09:00"), "");
    f.Panel1->setFocus();
    QTest::keyClick(f.Panel1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "Eastern Time (US & Canada): 28 March 2027, 03:00 EDT (UTC\u221204:00)\n"
              "Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna: 28 March 2027, 09:00 CEST (UTC+02:00)\n"
              "Lord Howe Island: 28 March 2027, 18:00 (UTC+11:00)\n"
              "Chennai, Kolkata, Mumbai, New Delhi: 28 March 2027, 12:30 IST (UTC+05:30)\n"
              "GMT: 28 March 2027, 07:00\n");

    // In the find field, Ctrl+C copies what is selected there, not the times.
    QApplication::clipboard()->clear();
    f.BackToNow();
    emit f.Panel1->clicked();
    QTest::keyClicks(f.ListBox1->findField(), "berlin");
    f.ListBox1->findField()->selectAll();
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("berlin"));
}

// Offsets past twelve hours either way, as the copied lines write them: Samoa and the
// Chatham Islands (in their summer time) on their zone files, the Date Line and
// Kiritimati on the offsets their names state, the pinned files having neither.
TEST_F(MomentTest, CopiedOffsetsPastTwelveHoursKeepTheirDigitsAndTheirSign)
{
    bindPanels({"Samoa Standard Time", "Chatham Islands Standard Time", "Dateline Standard Time",
                "Line Islands Standard Time"});
    TForm1 &f = startIso();
    ASSERT_EQ(f.ShowMomentIn(0, "2027-03-28 09:00"), ""); // 20:00 UTC the day before
    f.Panel1->setFocus();
    QTest::keyClick(f.Panel1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "Samoa: 28 March 2027, 09:00 (UTC+13:00)\n"
              "Chatham Islands: 28 March 2027, 09:45 (UTC+13:45)\n"
              "International Date Line West: 27 March 2027, 08:00 (UTC\u221212:00)\n"
              "Kiritimati Island: 28 March 2027, 10:00 (UTC+14:00)\n"
              "GMT: 27 March 2027, 20:00\n");
}

// The bar is part of the window: the clocks' area keeps its size while it comes,
// changes and goes, and the window is as tall after as before (or as the user made
// it meanwhile). Its buttons are in the Tab order after the panels, with Alt keys.
TEST_F(MomentTest, TheMomentBarComesAndGoesWithoutResizingTheClocks)
{
    TForm1 &f = startIso();
    const QSize window = f.size(), area = f.ClientArea->size();
    ASSERT_EQ(f.ShowMomentIn(0, "2026-11-01 01:30"), ""); // a fold: both buttons
    QApplication::processEvents();
    EXPECT_EQ(f.ClientArea->size(), area);
    EXPECT_GT(f.height(), window.height());
    f.ShowOtherFold();
    ASSERT_EQ(f.ShowMomentIn(0, "9:00 tomorrow"), ""); // one button, a shorter bar
    QApplication::processEvents();
    EXPECT_EQ(f.ClientArea->size(), area);
    f.BackToNow();
    QApplication::processEvents();
    EXPECT_EQ(f.size(), window);

    // Made taller by the user while a moment is shown, it keeps that after.
    ASSERT_EQ(f.ShowMomentIn(0, "9:00 tomorrow"), "");
    QApplication::processEvents();
    f.resize(f.width(), f.height() + 40);
    QApplication::processEvents();
    const QSize userArea = f.ClientArea->size();
    f.BackToNow();
    QApplication::processEvents();
    EXPECT_EQ(f.ClientArea->size(), userArea);

    // Tab from the last panel reaches the bar's buttons; Alt+N goes back to now.
    ASSERT_EQ(f.ShowMomentIn(0, "2026-11-01 01:30"), "");
    f.activateWindow();
    f.panel4->setFocus();
    QTest::keyClick(f.panel4, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.MomentBar->otherFoldButton());
    QTest::keyClick(f.MomentBar->otherFoldButton(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.MomentBar->nowButton());
    // A button's Alt key presses it as a click would, a moment later.
    QTest::keyClick(f.MomentBar->otherFoldButton(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.moment().instant(); }));
    // The keyboard stays in the window, at the panel the moment was typed in.
    EXPECT_EQ(QApplication::focusWidget(), f.Panel1);
}

// A moment typed for the present minute is, for all a person can tell, now.
TEST_F(MomentTest, AMomentWithinThePresentMinuteSaysSoPlainly)
{
    TForm1 &f = startIso();
    clock.now = EncodeDateTime(2026, 12, 16, 12, 0, 40);
    ASSERT_EQ(f.ShowMomentIn(3, "17:30"), ""); // Kolkata, 5:30 east
    EXPECT_EQ(f.windowTitle().toStdString(), "Horizel \u2014 this minute");
    EXPECT_EQ(f.MomentBar->text()->text().toStdString(), "This minute, standing still. Up, Down: move it. Esc: live clocks.");
    QTest::keyClick(f.Panel1, Qt::Key_Up);
    EXPECT_EQ(f.windowTitle().toStdString(), "Horizel \u2014 not now: in 14 minutes");
}

TEST(MomentDistance, TheTwoLargestUnitsThatCount)
{
    using std::chrono::milliseconds;
    const std::chrono::minutes minute{1}, hour{60}, day{24 * 60};
    EXPECT_EQ(momentDistanceText(milliseconds{0}), "now");
    EXPECT_EQ(momentDistanceText(milliseconds{59'999}), "now");
    EXPECT_EQ(momentDistanceText(-milliseconds{59'999}), "now");
    EXPECT_EQ(momentDistanceText(minute), "in 1 minute");
    EXPECT_EQ(momentDistanceText(-45 * minute), "45 minutes ago");
    EXPECT_EQ(momentDistanceText(hour + 5 * minute), "in 1 hour 5 minutes");
    EXPECT_EQ(momentDistanceText(2 * day + 3 * hour + 59 * minute), "in 2 days 3 hours");
    EXPECT_EQ(momentDistanceText(-(day + 30 * minute)), "1 day ago");
}

} // namespace
