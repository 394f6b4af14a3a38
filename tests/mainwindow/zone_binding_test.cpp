// Binding a panel to a zone: panel clicks, the zone list's double-click, the save.
#include "main_window_support.h"

#include "toolkit/widgets.h"

#include <QTest>
#include <QTimer>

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

class ZoneBinding : public MainWindowTest {
protected:
    TForm1 &startShown()
    {
        TForm1 &f = start();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }
};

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
    clickPanel(f.Panel1); // below the shown list, the panel still takes the click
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
