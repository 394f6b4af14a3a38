// Binding a panel to a zone: panel clicks, the zone list's double-click, the save.
#include "main_window_support.h"

#include "toolkit/widgets.h"

#include <QApplication>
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
    EXPECT_EQ(f.Slots[1].ZoneInfo.Bias, -600);
    EXPECT_EQ(f.Label13->text().toStdString(), zoneName(10));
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
    EXPECT_EQ(f.Label12->text().toStdString(), zoneName(7));
    EXPECT_EQ(f.Label10->text().toStdString(), zoneName(3));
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
    ASSERT_EQ(errors(), std::vector<std::string>{"List index out of bounds."});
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
    ASSERT_EQ(f.ListBox1->ItemIndex(), -1);
    // Below the last item.
    QTest::mouseDClick(f.ListBox1->viewport(), Qt::LeftButton, {},
                       QPoint(20, f.ListBox1->viewport()->height() - 3));
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_EQ(f.Slots[1].DisplayName, zoneName(5));
    EXPECT_EQ(f.Label13->text().toStdString(), zoneName(5));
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
    EXPECT_EQ(f.Label13->text().toStdString(), zoneName(9));
    EXPECT_EQ(f.ListBox2[1], "9");
    EXPECT_TRUE(f.ListBox1->isVisible());
}

TEST_F(ZoneBinding, TheListTakesTheKeyboardWhenShown)
{
    TForm1 &f = startShown();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    clickPanel(f.panel3);
    EXPECT_EQ(QApplication::focusWidget(), f.ListBox1);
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
        EXPECT_EQ(f.Label13->text().toStdString(), zoneName(5));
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
    EXPECT_EQ(f.Label13->text().toStdString(), zoneName(1));
    EXPECT_FALSE(f.ListBox1->isVisible());

    clickPanel(f.panel4);
    f.ListBox1->setCurrentRow(10);
    QTest::keyClick(f.ListBox1, Qt::Key_Enter);
    EXPECT_EQ(readFile(settingsPath()), "4\r\n1\r\n6\r\n10\r\n");
    EXPECT_EQ(f.Label10->text().toStdString(), zoneName(10));
    EXPECT_FALSE(f.ListBox1->isVisible());

    // Nothing selected: as with a double-click, the list only goes away.
    clickPanel(f.Panel1);
    f.ListBox1->clearSelection();
    QTest::keyClick(f.ListBox1, Qt::Key_Return);
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_EQ(readFile(settingsPath()), "4\r\n1\r\n6\r\n10\r\n");
    EXPECT_TRUE(errors().empty());
}

// Typed letters look at the name after the offset; letters typed in quick succession
// make one name, and one letter again and again steps through the names it starts.
TEST_F(ZoneBinding, TypingSelectsTheNextZoneByItsName)
{
    TForm1 &f = startShown();
    clickPanel(f.Panel2);
    QTest::keyClicks(f.ListBox1, "zone 1");
    EXPECT_EQ(f.ListBox1->ItemIndex(), 1);
    QTest::keyClicks(f.ListBox1, "1");
    EXPECT_EQ(f.ListBox1->ItemIndex(), 11);
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(f.ListBox1, "z");
    EXPECT_EQ(f.ListBox1->ItemIndex(), 0) << "a fresh search starts after the current zone";
    QTest::keyClicks(f.ListBox1, "zz");
    EXPECT_EQ(f.ListBox1->ItemIndex(), 2);
    QTest::keyClick(f.ListBox1, Qt::Key_Return);
    EXPECT_EQ(f.Slots[1].DisplayName, zoneName(2));
}

TEST(ZoneList, TypingFindsZonesByTheirNamesAfterTheOffset)
{
    TListBox list;
    list.addItems({"(UTC-11:00) Coordinated Universal Time-11", "(UTC-10:00) Aleutian Islands",
                   "(UTC-10:00) Hawaii", "(UTC-09:30) Marquesas Islands",
                   "(UTC) Coordinated Universal Time", "(UTC+05:45) Kathmandu"});
    list.show();
    QTest::keyClicks(&list, "Haw");
    EXPECT_EQ(list.currentRow(), 2);
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(&list, "co");
    EXPECT_EQ(list.currentRow(), 4) << "the next one after Hawaii, past the end of the names";
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(&list, "kath");
    EXPECT_EQ(list.currentRow(), 5);
    EXPECT_EQ(list.ItemIndex(), 5) << "found is selected";
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(&list, "utc");
    EXPECT_EQ(list.currentRow(), 5) << "the offset is not part of the name";

    const char *names[][2] = {
        {"(UTC-10:00) Hawaii", "Hawaii"},
        {"(UTC) Coordinated Universal Time", "Coordinated Universal Time"},
        {"(UTC+05:45) Kathmandu", "Kathmandu"},
        {"Hawaii", "Hawaii"},
    };
    for (const auto &n : names)
        EXPECT_EQ(zoneSearchName(QString::fromLatin1(n[0])), QString::fromLatin1(n[1]));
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
