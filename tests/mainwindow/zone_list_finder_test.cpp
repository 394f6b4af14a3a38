// The zone list with the finder that knows places: a city found by name binds the
// catalogue index of the zone it is offered under, and the finder is built again
// when the day or the zone data it was checked against has moved on.
#include "main_window_support.h"

#include "toolkit/widgets.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace mainwindow_test;

namespace {

class ZoneListFinder : public MainWindowTest {};

// The test catalogue's zones follow no tz zone; a finder whose entry 5 follows New
// York's stands in for the machine's catalogue, so that the row found must carry
// catalogue index 5 whatever its place in the narrowed list.
std::shared_ptr<const ZoneFinder> finderWithNewYorkAtFive()
{
    std::vector<FinderEntry> entries;
    for (int i = 0; i < zoneCount(); ++i)
        entries.push_back({zoneName(i), {}, "Zone " + std::to_string(i) + " Standard Time"});
    entries[5] = {"(UTC-05:00) Eastern Time (US & Canada)", "America/New_York", "Eastern Standard Time"};
    FinderOptions options{};
    options.language = "en";
    options.now = instantOfUnixSeconds(1709598615); // 2024-03-05 00:30:15 UTC, the tests' clock
    return ZoneFinder::build(entries, options);
}

} // namespace

TEST_F(ZoneListFinder, ACityFoundByNameBindsTheZoneItIsOfferedUnder)
{
    writeFile(settingsPath(), "0\r\n1\r\n2\r\n3\r\n");
    TForm1 &f = startShown();
    f.ListBox1->setFinder(finderWithNewYorkAtFive());
    emit f.Panel2->clicked();
    QTest::keyClicks(f.ListBox1->findField(), "new york");
    ASSERT_GT(f.ListBox1->count(), 0);
    EXPECT_TRUE(f.ListBox1->item(0)->text().startsWith(QStringLiteral("New York, United States — ")))
        << f.ListBox1->item(0)->text().toStdString();
    EXPECT_EQ(f.ListBox1->ItemIndex(), 5);
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Return);
    EXPECT_EQ(readFile(settingsPath()), "0\r\n5\r\n2\r\n3\r\n");
    EXPECT_EQ(f.Label13->text().toStdString(), shownZoneName(5));
}

TEST_F(ZoneListFinder, ANameWithASlipAsksWhetherTheUserMeantTheNameItFound)
{
    writeFile(settingsPath(), "0\r\n1\r\n2\r\n3\r\n");
    TForm1 &f = startShown();
    f.ListBox1->setFinder(finderWithNewYorkAtFive());
    emit f.Panel1->clicked();
    QTest::keyClicks(f.ListBox1->findField(), "philadelpia");
    ASSERT_GT(f.ListBox1->count(), 0);
    EXPECT_EQ(f.ListBox1->ItemIndex(), 5);
    EXPECT_TRUE(f.ListBox1->noMatchLabel()->isVisible());
    EXPECT_EQ(f.ListBox1->noMatchLabel()->text(), QStringLiteral("Did you mean Philadelphia?"));
    EXPECT_TRUE(f.ListBox1->findField()->accessibleDescription().startsWith(
        QStringLiteral("Did you mean Philadelphia? ")));
    EXPECT_EQ(f.ListBox1->item(0)->toolTip(), QStringLiteral("Did you mean Philadelphia?"));

    // Typed whole, the question goes.
    f.ListBox1->findField()->setText(QStringLiteral("philadelphia"));
    EXPECT_FALSE(f.ListBox1->noMatchLabel()->isVisible());
}

// A near miss in its first letter may be a place the finder does not know: the list
// asks, chooses nothing, and Return binds nothing until the user moves to the row.
TEST_F(ZoneListFinder, ANearMissOfAnotherFirstLetterWaitsForTheUser)
{
    writeFile(settingsPath(), "0\r\n1\r\n2\r\n3\r\n");
    TForm1 &f = startShown();
    f.ListBox1->setFinder(finderWithNewYorkAtFive());
    emit f.Panel1->clicked();
    QTest::keyClicks(f.ListBox1->findField(), "rhiladelphia");
    ASSERT_GT(f.ListBox1->count(), 0);
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_EQ(f.ListBox1->noMatchLabel()->text(), QStringLiteral("Did you mean Philadelphia?"));
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Return);
    EXPECT_TRUE(f.ListBox1->isVisible());
    EXPECT_EQ(readFile(settingsPath()), "0\r\n1\r\n2\r\n3\r\n");

    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Down);
    EXPECT_EQ(f.ListBox1->ItemIndex(), 5);
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Return);
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_EQ(readFile(settingsPath()), "5\r\n1\r\n2\r\n3\r\n");
}

// The places were checked against the zone data of one day: a day later, or after the
// zone data changed, opening the list builds the finder again (in the background);
// an opening within the day does not.
TEST_F(ZoneListFinder, TheFinderIsBuiltAgainADayLater)
{
    TForm1 &f = startShown();
    QSignalSpy ready(f.ListBox1, &TListBox::finderReady);
    f.StartPlaceFinder();
    f.ListBox1->waitForFinder();
    ASSERT_EQ(ready.count(), 1);

    clock.now += 0.5;
    emit f.Panel1->clicked();
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Escape);
    f.ListBox1->waitForFinder();
    EXPECT_EQ(ready.count(), 1) << "half a day on: the same finder";

    clock.now += 0.5;
    emit f.panel3->clicked();
    f.ListBox1->waitForFinder();
    EXPECT_EQ(ready.count(), 2) << "a day on: built again";
}
