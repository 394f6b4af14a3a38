// Binding a panel to a zone: panel clicks, the zone list's double-click, the save.
#include "main_window_support.h"

#include "toolkit/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <sys/stat.h>

using namespace mainwindow_test;

namespace {

// A point of the panel that no label covers.
void clickPanel(TPanel *panel) { QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(230, 66)); }

void doubleClickItem(TForm1 &f, int row)
{
    const QRect rect = f.ListBox1->visualItemRect(f.ListBox1->item(row));
    ASSERT_TRUE(f.ListBox1->viewport()->rect().contains(rect.center()));
    QTest::mouseDClick(f.ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
}

class ZoneBinding : public MainWindowTest {};

} // namespace

TEST_F(ZoneBinding, SecondPanelThenEleventhNameSavesThirteenBytes)
{
    TForm1 &f = startShown();
    QTest::qWait(200);
    clickPanel(f.Panel2);
    EXPECT_EQ(f.EditSlot, 1);
    EXPECT_TRUE(f.ListBox1->isVisible());
    // The click starts a fresh interval.
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_GT(f.Timer1->remainingTime(), 300);

    doubleClickItem(f, 10);
    EXPECT_EQ(readFile(settingsPath()), "0\r\n10\r\n2\r\n3\r\n");
    EXPECT_EQ(f.Slots[1].DisplayName, zoneName(10));
    EXPECT_EQ(f.Slots[1].KeyName, zoneKey(10));
    EXPECT_EQ(f.Label13->text().toStdString(), shownZoneName(10));
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_TRUE(errors().empty());
}

TEST_F(ZoneBinding, TheLastPanelClickedBeforeTheDoubleClickTakesTheZone)
{
    TForm1 &f = startShown();
    clickPanel(f.panel4);
    EXPECT_EQ(f.EditSlot, 3);
    QTest::keyClick(f.ListBox1, Qt::Key_Escape);
    clickPanel(f.Panel1);
    EXPECT_EQ(f.EditSlot, 0);
    EXPECT_TRUE(f.ListBox1->isVisible());
    doubleClickItem(f, 7);
    EXPECT_EQ(readFile(settingsPath()), "7\r\n1\r\n2\r\n3\r\n");
    EXPECT_EQ(f.Label12->text().toStdString(), shownZoneName(7));
    EXPECT_EQ(f.Label10->text().toStdString(), shownZoneName(3));
}

TEST_F(ZoneBinding, LabelsTakeTheirOwnClicks)
{
    TForm1 &f = startShown();
    QTest::mouseClick(f.Label13, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_EQ(f.EditSlot, 0);
}

TEST_F(ZoneBinding, LinesAfterTheFourthSurviveASave)
{
    writeFile(settingsPath(), "0\r\n1\r\n2\r\n3\r\n42\r\nkeep me");
    TForm1 &f = startShown();
    clickPanel(f.panel3);
    doubleClickItem(f, 11);
    EXPECT_EQ(readFile(settingsPath()), "0\r\n1\r\n11\r\n3\r\n42\r\nkeep me\r\n");
}

TEST_F(ZoneBinding, BindingAfterAnUnusableFileWritesTheRepairedList)
{
    writeFile(settingsPath(), "4\r\n5\r\n");
    TForm1 &f = startShown();
    ASSERT_EQ(errors(), std::vector<std::string>{"List index out of bounds. settings.hzl: panels 3, 4 were reset; "
                                                 "choose their zones again."});
    clickPanel(f.panel3);
    doubleClickItem(f, 6);
    EXPECT_EQ(readFile(settingsPath()), "4\r\n5\r\n6\r\n-1\r\n");
    EXPECT_EQ(errors().size(), 1u);
}

// Nothing selected: nothing is bound, no line becomes -1, the file stays, and the
// list goes away.
TEST_F(ZoneBinding, DoubleClickWithNothingSelectedOnlyHidesTheList)
{
    writeFile(settingsPath(), "4\r\n5\r\n6\r\n7\r\n");
    TForm1 &f = startShown();
    clickPanel(f.Panel2);
    // One row, and room below it.
    QTest::keyClicks(f.ListBox1->findField(), "arizona");
    ASSERT_EQ(f.ListBox1->count(), 1);
    f.ListBox1->clearSelection();
    ASSERT_EQ(f.ListBox1->ItemIndex(), -1);
    // Below the last item.
    QTest::mouseDClick(f.ListBox1->viewport(), Qt::LeftButton, {},
                       QPoint(20, f.ListBox1->viewport()->height() - 3));
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_EQ(f.Slots[1].DisplayName, zoneName(5));
    EXPECT_EQ(f.Label13->text().toStdString(), shownZoneName(5));
    EXPECT_EQ(f.ListBox2[1], "5");
    EXPECT_EQ(readFile(settingsPath()), "4\r\n5\r\n6\r\n7\r\n");
    EXPECT_TRUE(errors().empty());
}

TEST_F(ZoneBinding, ReadOnlyFolderKeepsTheOldFileAndTheListShown)
{
    TForm1 &f = startShown();
    clickPanel(f.Panel2);
    const std::string before = readFile(settingsPath()).value();
    ::chmod(dir.c_str(), 0555);
    {
        ActAsUnprivileged nobody;
        if (!nobody.permissionsApply()) {
            ::chmod(dir.c_str(), 0755);
            GTEST_SKIP() << "file permissions cannot be met here";
        }
        doubleClickItem(f, 9);
    }
    ::chmod(dir.c_str(), 0755);
    EXPECT_EQ(errors(), std::vector<std::string>{"Cannot create file " + settingsPath() + "."});
    EXPECT_EQ(readFile(settingsPath()), before);
    // The binding itself holds for the rest of the run.
    EXPECT_EQ(f.Slots[1].DisplayName, zoneName(9));
    EXPECT_EQ(f.Label13->text().toStdString(), shownZoneName(9));
    EXPECT_EQ(f.ListBox2[1], "9");
    EXPECT_TRUE(f.ListBox1->isVisible());
}

TEST_F(ZoneBinding, TheListTakesTheKeyboardWhenShown)
{
    TForm1 &f = startShown();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    clickPanel(f.panel3);
    EXPECT_EQ(QApplication::focusWidget(), f.ListBox1->findField());
    // Tab and Shift+Tab go between the field and the list only, never to the panel
    // that lies under the list.
    const struct {
        Qt::Key key;
        QWidget *to;
    } steps[] = {
        {Qt::Key_Tab, f.ListBox1},
        {Qt::Key_Tab, f.ListBox1->findField()},
        {Qt::Key_Backtab, f.ListBox1},
        {Qt::Key_Backtab, f.ListBox1->findField()},
    };
    for (const auto &s : steps) {
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(QApplication::focusWidget(), s.to);
    }
    EXPECT_TRUE(f.ListBox1->isVisible());
}

TEST_F(ZoneBinding, F1OpensTheHelpTopics)
{
    TForm1 &f = startShown();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QSignalSpy help(f.HelpIndex1, &QAction::triggered);
    QTest::keyClick(f.Panel1, Qt::Key_F1);
    EXPECT_EQ(help.count(), 1);
}

// Esc, or a press anywhere else in the window, takes the list away and binds nothing:
// the slot, its name, its line and the file stay, and the press does nothing more
// (a panel does not bring the list back, a time label opens no font picker).
TEST_F(ZoneBinding, EscOrAClickAwayHidesTheListWithoutBinding)
{
    writeFile(settingsPath(), "4\r\n5\r\n6\r\n7\r\n");
    TForm1 &f = startShown();
    struct Case {
        const char *what;
        std::function<void()> gesture;
    } cases[] = {
        {"Esc", [&] { QTest::keyClick(f.ListBox1, Qt::Key_Escape); }},
        {"another panel", [&] { clickPanel(f.panel4); }},
        {"the GMT bar", [&] { QTest::mouseClick(f.Panel5, Qt::LeftButton, {}, QPoint(230, 20)); }},
        {"a time label", [&] { QTest::mouseClick(f.Label9, Qt::LeftButton, {}, QPoint(2, 2)); }},
        {"the window around the panels",
         [&] { QTest::mouseClick(f.ClientArea, Qt::LeftButton, {}, QPoint(2, 360)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clickPanel(f.Panel2);
        ASSERT_TRUE(f.ListBox1->isVisible());
        f.ListBox1->setCurrentRow(9);
        c.gesture();
        EXPECT_FALSE(f.ListBox1->isVisible());
        EXPECT_EQ(f.EditSlot, 1);
        EXPECT_EQ(f.Slots[1].DisplayName, zoneName(5));
        EXPECT_EQ(f.Label13->text().toStdString(), shownZoneName(5));
        EXPECT_EQ(f.ListBox2[1], "5");
        EXPECT_EQ(readFile(settingsPath()), "4\r\n5\r\n6\r\n7\r\n");
    }
    EXPECT_TRUE(dialogs.calls().empty());
}

// A press inside the list is the list's own: it selects, and the list stays.
TEST_F(ZoneBinding, APressInTheListKeepsItUp)
{
    TForm1 &f = startShown();
    clickPanel(f.Panel2);
    const QRect row = f.ListBox1->visualItemRect(f.ListBox1->item(4));
    QTest::mouseClick(f.ListBox1->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(f.ListBox1->isVisible());
    EXPECT_EQ(f.ListBox1->ItemIndex(), 4);
}

TEST_F(ZoneBinding, ReturnBindsTheSelectedZoneAsADoubleClickDoes)
{
    writeFile(settingsPath(), "4\r\n5\r\n6\r\n7\r\n");
    TForm1 &f = startShown();
    clickPanel(f.Panel2);
    f.ListBox1->setCurrentRow(0);
    QTest::keyClick(f.ListBox1, Qt::Key_Down);
    QTest::keyClick(f.ListBox1, Qt::Key_Return);
    EXPECT_EQ(readFile(settingsPath()), "4\r\n1\r\n6\r\n7\r\n");
    EXPECT_EQ(f.Label13->text().toStdString(), shownZoneName(1));
    EXPECT_FALSE(f.ListBox1->isVisible());

    clickPanel(f.panel4);
    f.ListBox1->setCurrentRow(10);
    QTest::keyClick(f.ListBox1, Qt::Key_Enter);
    EXPECT_EQ(readFile(settingsPath()), "4\r\n1\r\n6\r\n10\r\n");
    EXPECT_EQ(f.Label10->text().toStdString(), shownZoneName(10));
    EXPECT_FALSE(f.ListBox1->isVisible());

    // Nothing selected: as with a double-click, the list only goes away.
    clickPanel(f.Panel1);
    f.ListBox1->clearSelection();
    QTest::keyClick(f.ListBox1, Qt::Key_Return);
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_EQ(readFile(settingsPath()), "4\r\n1\r\n6\r\n10\r\n");
    EXPECT_TRUE(errors().empty());
}

// Typing narrows the list to the zones that match, in catalogue order, the first one
// selected; arrows move among them and Return binds the catalogue index of the row,
// not its place in the narrowed list.
TEST_F(ZoneBinding, TypingNarrowsTheListAndReturnBindsTheChosenZone)
{
    writeFile(settingsPath(), "4\r\n5\r\n6\r\n7\r\n");
    TForm1 &f = startShown();
    clickPanel(f.Panel2);
    // Aleutian, Marquesas, Easter, Lord Howe, Bougainville, Norfolk, Chatham and
    // Kiritimati: each named as islands or an island.
    QTest::keyClicks(f.ListBox1->findField(), "island");
    ASSERT_EQ(f.ListBox1->count(), 8);
    EXPECT_EQ(f.ListBox1->item(0)->text().toStdString(), zoneName(2));
    EXPECT_EQ(f.ListBox1->item(7)->text().toStdString(), zoneName(138));
    EXPECT_EQ(f.ListBox1->ItemIndex(), 2) << "the first match is selected";
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Down);
    EXPECT_EQ(f.ListBox1->ItemIndex(), 4);
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Return);
    EXPECT_EQ(readFile(settingsPath()), "4\r\n4\r\n6\r\n7\r\n");
    EXPECT_EQ(f.Label13->text().toStdString(), shownZoneName(4));
    EXPECT_FALSE(f.ListBox1->isVisible());

    // Letters typed while the list itself has the focus go to the field.
    clickPanel(f.panel3);
    EXPECT_EQ(f.ListBox1->findText(), QString()) << "each opening starts afresh";
    EXPECT_EQ(f.ListBox1->count(), zoneCount());
    f.ListBox1->setFocus();
    QTest::keyClicks(f.ListBox1, "arizona");
    EXPECT_EQ(f.ListBox1->findText(), QStringLiteral("arizona"));
    EXPECT_EQ(f.ListBox1->ItemIndex(), 10);
}

// Nothing found: nothing is selected, the field says so, and Return binds nothing.
// Esc empties the field and goes back to every zone; a second Esc closes the list.
TEST_F(ZoneBinding, NoMatchSelectsNothingAndEscGoesBackThenCloses)
{
    writeFile(settingsPath(), "4\r\n5\r\n6\r\n7\r\n");
    TForm1 &f = startShown();
    clickPanel(f.Panel2);
    QLineEdit *field = f.ListBox1->findField();
    QTest::keyClicks(field, "zzzz");
    EXPECT_EQ(f.ListBox1->count(), 0);
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_TRUE(f.ListBox1->noMatchLabel()->isVisible());
    EXPECT_EQ(field->accessibleDescription(), QStringLiteral("No match"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(f.ListBox1->isVisible());
    EXPECT_EQ(readFile(settingsPath()), "4\r\n5\r\n6\r\n7\r\n");

    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(f.ListBox1->isVisible());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(f.ListBox1->count(), zoneCount());
    EXPECT_EQ(f.ListBox1->ItemIndex(), 5) << "back on the panel's own zone";
    EXPECT_FALSE(f.ListBox1->noMatchLabel()->isVisible());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_EQ(readFile(settingsPath()), "4\r\n5\r\n6\r\n7\r\n");
    EXPECT_TRUE(errors().empty());
}

// The list opens on the panel's own zone, selected and in view, and says which
// panel it binds; a slot without a zone opens it with nothing selected.
TEST_F(ZoneBinding, TheListOpensOnThePanelsZoneAndNamesThePanel)
{
    writeFile(settingsPath(), "4\r\n11\r\nabc\r\n0\r\n");
    TForm1 &f = startShown();
    dialogs.clearCalls();
    clickPanel(f.Panel2);
    EXPECT_EQ(f.ListBox1->ItemIndex(), 11);
    const QRect row = f.ListBox1->visualItemRect(f.ListBox1->currentItem());
    EXPECT_TRUE(f.ListBox1->viewport()->rect().contains(row)) << "scrolled into view";
    EXPECT_EQ(f.ListBox1->accessibleName(), QStringLiteral("Zone for panel 2"));
    EXPECT_TRUE(f.ListBox1->toolTip().startsWith(QStringLiteral("Zone for panel 2")));
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Escape);

    clickPanel(f.panel3);
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_EQ(f.ListBox1->accessibleName(), QStringLiteral("Zone for panel 3"));
}

// Once the list has gone (Esc, a binding), no key reaches it: Return, or Down then
// Return, binds nothing, writes nothing and moves nothing, whether sent to the list,
// its field or the window, and neither does a double-click that reaches it; the focus
// is back on the panel the list was opened from (where Return opens the list again,
// and binds nothing by itself). Each time the hidden list is left on a row other than
// the panel's zone, so that a key or a double-click it took would bind another zone.
TEST_F(ZoneBinding, AHiddenListTakesNoKey)
{
    writeFile(settingsPath(), "4\r\n5\r\n6\r\n7\r\n");
    TForm1 &f = startShown();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const auto expectNothingTaken = [&](const std::string &settings) {
        const int row = f.ListBox1->ItemIndex();
        for (QWidget *target : {static_cast<QWidget *>(f.ListBox1),
                                static_cast<QWidget *>(f.ListBox1->findField()),
                                static_cast<QWidget *>(&f)}) {
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Down);
            QTest::keyClick(target, Qt::Key_Enter);
        }
        EXPECT_FALSE(f.ListBox1->isVisible());
        EXPECT_EQ(f.ListBox1->ItemIndex(), row) << "an arrow moved the hidden list";
        emit f.ListBox1->dblClick();
        EXPECT_EQ(readFile(settingsPath()), settings);
    };

    clickPanel(f.Panel2);
    f.ListBox1->setCurrentRow(9);
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Escape);
    ASSERT_FALSE(f.ListBox1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.Panel2);
    ASSERT_EQ(f.ListBox1->ItemIndex(), 9) << "the row left chosen is not the panel's zone";
    expectNothingTaken("4\r\n5\r\n6\r\n7\r\n");
    EXPECT_EQ(f.ListBox2[1], "5");

    clickPanel(f.panel4);
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Down);
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Return);
    ASSERT_EQ(readFile(settingsPath()), "4\r\n5\r\n6\r\n8\r\n");
    EXPECT_EQ(QApplication::focusWidget(), f.panel4);
    f.ListBox1->setCurrentRow(3);
    ASSERT_EQ(f.ListBox1->ItemIndex(), 3);
    expectNothingTaken("4\r\n5\r\n6\r\n8\r\n");
    EXPECT_TRUE(errors().empty());
}

// A press dragged off a panel or a time label before the release does nothing.
TEST_F(ZoneBinding, PanelAndTimeLabelActOnReleaseOverThem)
{
    TForm1 &f = startShown();
    QTest::mousePress(f.Panel2, Qt::LeftButton, {}, QPoint(230, 66));
    EXPECT_FALSE(f.ListBox1->isVisible()) << "nothing on the press";
    QTest::mouseRelease(f.Panel2, Qt::LeftButton, {}, QPoint(230, 90));
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_EQ(f.EditSlot, 0);

    QTest::mousePress(f.Label8, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(f.Label8, Qt::LeftButton, {}, QPoint(2, -30));
    EXPECT_TRUE(dialogs.callsOf(ScriptedDialogs::Call::Font).empty());

    QTest::mousePress(f.Panel2, Qt::LeftButton, {}, QPoint(230, 66));
    QTest::mouseRelease(f.Panel2, Qt::LeftButton, {}, QPoint(200, 60));
    EXPECT_TRUE(f.ListBox1->isVisible());
    EXPECT_EQ(f.EditSlot, 1);
}
