// Each place's day at a glance: the mark on each panel follows the place's own hours
// and its own weekend, at now and at a moment shown, reads on any panel colour, and
// the View menu turns the marks off. On the pinned zone files.

#include "pinned_catalogue.h"

#include "toolkit/graphics.h"
#include "toolkit/widgets.h"

#include <QAction>

using namespace mainwindow_test;

namespace {

using namespace test_support;

class DayMarksTest : public PinnedCatalogueTest {
protected:
    void SetUp() override
    {
        PinnedCatalogueTest::SetUp();
        // New York, Jerusalem (its weekend is Friday and Saturday), London, Sydney.
        bindPanels({"Eastern Standard Time", "Israel Standard Time", "GMT Standard Time",
                    "AUS Eastern Standard Time"});
    }
    static std::string marks(TForm1 &f)
    {
        std::string text;
        for (std::size_t n = 0; n < f.dayMarks().labels().size(); ++n)
            text += (n == 0 ? "" : " | ") + f.dayMarks().labels()[n]->text().toStdString();
        return text;
    }
};

TEST_F(DayMarksTest, EachPanelShowsItsPlacesHoursAndItsOwnWeekend)
{
    const struct {
        TDateTime utc;
        const char *marks; // New York | Jerusalem | London | Sydney
    } moments[] = {
        // Friday 18 December 2026, 09:00 UTC: 04:00, 11:00, 09:00, 20:00.
        {EncodeDateTime(2026, 12, 18, 9, 0), "night | weekend | working hours | evening"},
        // Saturday: the weekend in all three places awake.
        {EncodeDateTime(2026, 12, 19, 9, 0), "night | weekend | weekend | weekend"},
        // Sunday: Jerusalem is at work again.
        {EncodeDateTime(2026, 12, 20, 9, 0), "night | working hours | weekend | weekend"},
        // Monday 07:00 in London, 18:00 in Sydney.
        {EncodeDateTime(2026, 12, 21, 7, 0), "night | working hours | early | evening"},
    };
    clock.now = moments[0].utc;
    TForm1 &f = startShown();
    for (const auto &m : moments) {
        clock.now = m.utc;
        f.Timer1Timer();
        EXPECT_EQ(marks(f), m.marks);
    }
    EXPECT_EQ(f.dayMarks().labels()[3]->toolTip(), QStringLiteral("Evening there"));

    // At a moment shown, the marks are that moment's: Saturday 14:00 in London is
    // 01:00 on Sunday in Sydney.
    ASSERT_EQ(f.ShowMomentIn(2, "Sat 14:00"), "");
    EXPECT_EQ(marks(f), "weekend | weekend | weekend | night");
    f.BackToNow();

    // Off from the View menu: no mark, and the panels' names are the clocks alone.
    f.DayMarks1->trigger();
    EXPECT_FALSE(f.DayMarks1->isChecked());
    EXPECT_EQ(marks(f), " |  |  | ");
    f.DayMarks1->trigger();
    EXPECT_EQ(marks(f), "night | working hours | early | evening");
}

// The View menu's choice is the user's across starts, in a file of its own; a file
// that says nothing usable shows the marks, as a first start does.
TEST_F(DayMarksTest, TheMarksStayAsTheUserLeftThem)
{
    const std::string path = dir + "daymarks.hzl";
    start().DayMarks1->trigger();
    EXPECT_EQ(readFile(path), "0\r\n");
    TForm1 &off = start();
    EXPECT_FALSE(off.DayMarks1->isChecked());
    EXPECT_EQ(marks(off), " |  |  | ");
    off.DayMarks1->trigger();
    EXPECT_EQ(readFile(path), "1\r\n");
    EXPECT_TRUE(start().DayMarks1->isChecked());
    for (const char *damaged : {"", "off\r\n", "0 1\r\n"}) {
        writeFile(path, damaged);
        EXPECT_TRUE(start().DayMarks1->isChecked()) << damaged;
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(DayMarksTest, TheMarksReadOnLightAndDarkPanels)
{
    clock.now = EncodeDateTime(2026, 12, 18, 9, 0);
    TForm1 &f = startShown();
    for (const TColor panelColor : {clBtnFace, clWhite, clBlack, TColor(0x402020), TColor(0x00FFFF)}) {
        for (TPanel *panel : f.slotPanels())
            panel->SetColor(panelColor);
        f.Timer1Timer();
        for (TLabel *mark : f.dayMarks().labels())
            EXPECT_GE(contrastRatio(mark->textColor(), toQColor(panelColor)), 4.5)
                << std::hex << panelColor << " " << mark->text().toStdString();
    }
}

} // namespace
