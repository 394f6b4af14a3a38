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

// The places' index lives while the list is up: opening the list builds it, for the
// day it opens on; closing it lets it go, and a build that ends after the list has
// gone is let go as it arrives. A name typed and Returned before the build ends
// binds what the whole index finds.
TEST_F(ZoneListFinder, ThePlacesAreKnownWhileTheListIsUpAndReturnWaitsForThem)
{
    TForm1 &f = startShown();
    EXPECT_FALSE(f.ListBox1->knowsPlaces());

    emit f.Panel1->clicked();
    EXPECT_TRUE(f.ListBox1->building());
    f.ListBox1->waitForFinder();
    EXPECT_TRUE(f.ListBox1->knowsPlaces());
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Escape);
    EXPECT_FALSE(f.ListBox1->isVisible());
    EXPECT_FALSE(f.ListBox1->knowsPlaces()) << "the list gone, so is the index";

    emit f.Panel1->clicked();
    ASSERT_TRUE(f.ListBox1->building());
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Escape);
    f.ListBox1->waitForFinder();
    EXPECT_FALSE(f.ListBox1->knowsPlaces()) << "built for a list now gone";

    // No zone's own name holds "manhattan": Return waits for the places and binds
    // the row they choose.
    emit f.Panel1->clicked();
    ASSERT_TRUE(f.ListBox1->building());
    f.ListBox1->setFindText(QStringLiteral("manhattan"));
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Return);
    EXPECT_FALSE(f.ListBox1->isVisible());
    int eastern = 0;
    while (eastern < zoneCount() && zoneKey(eastern) != "Eastern Standard Time")
        ++eastern;
    ASSERT_LT(eastern, zoneCount());
    EXPECT_EQ(readFile(settingsPath()).value_or("").substr(0, std::to_string(eastern).size() + 2), std::to_string(eastern) + "\r\n");
}
