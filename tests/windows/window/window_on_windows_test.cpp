// The window on Windows, on Windows' own catalogue and records: each panel shows the
// local time Windows itself gives for its zone, at both sides of this year's
// changes, a city typed into a panel's zone list binds the zone that keeps its
// time, and the keyboard goes round the panels, never into a hidden list. On Qt's
// offscreen platform, with a fixed UTC clock.
#include "window_on_windows.h"

#include "mainwindow/locale_formats.h"
#include "mainwindow/zone_list.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <set>

namespace {

using namespace windows_window;
using test_support::readFile;
using test_support::writeFile;

TEST_F(WindowOnWindows, EveryPanelShowsWindowsOwnLocalTimeAtBothSidesOfThisYearsChanges)
{
    // North and south of the equator, west of UTC, and a half-hour change.
    const std::string keys[4] = {"W. Europe Standard Time", "AUS Eastern Standard Time",
                                 "Pacific Standard Time", "Lord Howe Standard Time"};
    std::string settings;
    for (const std::string &key : keys)
        settings += std::to_string(indexOf(key)) + "\r\n";
    writeFile(file("settings.hzl"), settings);

    const int year = currentYear();
    std::set<std::int64_t> instants{newYearUnixSeconds(year + 1) - 1, newYearUnixSeconds(year + 1)};
    for (const std::string &key : keys)
        for (std::int64_t change :
             offsetChanges(win32::wide(key), newYearUnixSeconds(year), newYearUnixSeconds(year + 1))) {
            instants.insert(change - 1);
            instants.insert(change);
        }
    ASSERT_GE(instants.size(), 10u);

    TForm1 f(dir);
    f.Formats = FormatSettings{};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(f.nameLabels()[slot]->text().toStdString(), displayNameOf(indexOf(keys[slot])));
    for (std::int64_t t : instants) {
        clock.now = DateTimeOf(instantOfUnixSeconds(t));
        f.Timer1Timer();
        EXPECT_EQ(f.Label20->text().toStdString(), dateTimeText(clock.now, f.Formats));
        for (int slot = 0; slot < 4; ++slot) {
            const auto windows = windowsLocalTime(win32::wide(keys[slot]), t);
            ASSERT_TRUE(windows);
            const TDateTime local = DateTimeOf(instantOfUnixSeconds(windows->localUnixSeconds));
            EXPECT_EQ(f.timeLabels()[slot]->text().toStdString(), timeText(local, f.Formats))
                << keys[slot] << " at " << t;
            EXPECT_EQ(f.dateLabels()[slot]->text().toStdString(), dateText(local, f.Formats))
                << keys[slot] << " at " << t;
        }
    }
}

TEST_F(WindowOnWindows, ACityTypedIntoAPanelsListBindsTheZoneThatKeepsItsTime)
{
    writeFile(file("settings.hzl"), "0\r\n1\r\n2\r\n3\r\n");
    TForm1 f(dir);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.StartPlaceFinder();
    f.ListBox1->waitForFinder();
    emit f.Panel2->clicked();
    QTest::keyClicks(f.ListBox1->findField(), "sao paulo");
    // Return needs a row to take, so an empty result stops the test here.
    ASSERT_GT(f.ListBox1->count(), 0);
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Return);
    const int saoPaulo = indexOf("E. South America Standard Time");
    // Only the second line may change: the list was opened from the second panel, and the other
    // three keep their indexes.
    EXPECT_EQ(readFile(file("settings.hzl")), "0\r\n" + std::to_string(saoPaulo) + "\r\n2\r\n3\r\n");
    EXPECT_EQ(f.Label13->text().toStdString(), displayNameOf(saoPaulo));
}

TEST_F(WindowOnWindows, TheKeyboardGoesRoundThePanelsAndAHiddenListTakesNoKey)
{
    writeFile(file("settings.hzl"), "0\r\n1\r\n2\r\n3\r\n");
    TForm1 f(dir);
    f.show();
    // Focus is only reported in an active window, so the checks below must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const auto panels = f.slotPanels();
    ASSERT_TRUE(f.Panel1->hasFocus());
    // Focus starts on panels[0]. Step 1 expects panels[1], step 4 wraps to panels[0], and eight
    // steps make two full rounds.
    for (int step = 1; step <= 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(panels[step % 4]->hasFocus()) << "Tab " << step;
    }

    // Return opens the focused panel's list with the keyboard in its find field; Esc
    // hides it and gives the keyboard back to the panel.
    QTest::keyClick(f.Panel2, Qt::Key_Return);
    // Slots count from 0, so the second panel is slot 1.
    EXPECT_EQ(f.EditSlot, 1);
    EXPECT_TRUE(f.ListBox1->isVisible());
    EXPECT_TRUE(f.ListBox1->findField()->hasFocus());
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Escape);
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_TRUE(f.Panel2->hasFocus());

    // Keys typed now reach no list: Tab stays among the panels, and nothing is bound.
    for (int step = 1; step <= 4; ++step) {
        QTest::keyClicks(QApplication::focusWidget(), "tokyo");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), f.ListBox1->findField()) << "Tab " << step;
    }
    // The file must still match byte for byte what was written before the window opened, which
    // shows that neither Esc nor the stray typing bound a zone.
    EXPECT_EQ(readFile(file("settings.hzl")), "0\r\n1\r\n2\r\n3\r\n");
}

} // namespace
