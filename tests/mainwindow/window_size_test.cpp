// The window at other sizes than its first, names too long for their room, and what
// a screen reader meets in each panel.
#include "main_window_support.h"

#include "appearance/font_dialog.h"
#include "toolkit/widgets.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>

using namespace mainwindow_test;

namespace {

class WindowSize : public MainWindowTest {
protected:
    // Gives the window a client area of the size asked for.
    void resizeClient(TForm1 &f, QSize client)
    {
        // The menu bar takes its height from the window, so it is added on top of the client
        // height.
        f.resize(client.width(), f.MainMenu1->height() + client.height());
        QCoreApplication::processEvents();
    }
};

// Where the clocks' texts, told by the stand-in zones' stated offsets, are the point.
class WindowSizeStandIn : public WindowSize {
protected:
    bool standInCatalogue() const override { return true; }
};

// A fontPixels of 0 leaves the font unchecked, as a width of 0 does the size.
struct Placed {
    const char *name;
    QRect rect; // width 0: the label sizes itself
    int fontPixels;
};

// Compares the named controls with the places and fonts expected at the current size. Call it
// after resizeClient, which lets the waiting layout events run first.
void expectPlaced(TForm1 &f, const std::vector<Placed> &expected)
{
    for (const Placed &p : expected) {
        auto *w = f.findChild<QWidget *>(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->pos(), p.rect.topLeft()) << p.name;
        if (p.rect.width() > 0) {
            EXPECT_EQ(w->size(), p.rect.size()) << p.name;
        }
        if (p.fontPixels > 0) {
            // Qt gives a pixelSize of -1 for a font set in points, so this also demands that the
            // layout sets its fonts in pixels.
            EXPECT_EQ(w->font().pixelSize(), p.fontPixels) << p.name;
        }
    }
}

const std::vector<Placed> kFirstSize = {
    {"Panel1", {8, 8, 241, 73}, 11},   {"panel4", {8, 248, 241, 73}, 11},
    {"Panel5", {8, 328, 241, 25}, 11}, {"ListBox1", {8, 8, 241, 201}, 11},
    {"Label12", {8, 0, 0, 0}, 13},     {"Label23", {8, 24, 0, 0}, 11},
    {"Label6", {80, 24, 0, 0}, 11},    {"Label7", {8, 40, 0, 0}, 16},
    {"Label9", {8, 40, 0, 0}, 16},     {"Label20", {104, 4, 0, 0}, 11},
};

// Every number of kFirstSize times two, fonts included: Panel1 goes from 8, 8, 241, 73 with 11
// pixels to 16, 16, 482, 146 with 22. A change to one table needs the same change in the other.
const std::vector<Placed> kDoubleSize = {
    {"Panel1", {16, 16, 482, 146}, 22},  {"panel4", {16, 496, 482, 146}, 22},
    {"Panel5", {16, 656, 482, 50}, 22},  {"ListBox1", {16, 16, 482, 402}, 22},
    {"Label12", {16, 0, 0, 0}, 26},      {"Label23", {16, 48, 0, 0}, 22},
    {"Label6", {160, 48, 0, 0}, 22},     {"Label7", {16, 80, 0, 0}, 32},
    {"Label9", {16, 80, 0, 0}, 32},      {"Label20", {208, 8, 0, 0}, 22},
};

// A size in points becomes pixels at 96 to the inch: 12 points are 16 pixels, the times' first
// font, and 24 points are 32.
TFont timeFont(int points)
{
    TFont f;
    f.SetName("DejaVu Sans");
    f.SetSize(points);
    f.SetColor(clBlack);
    return f;
}

// The whole label lies inside its panel, and is as tall as its font's lines.
void expectWhole(TLabel *label)
{
    // A label's geometry is counted from its panel's corner, so it is held against the panel's
    // rect, which starts at 0, 0.
    const QRect inPanel = label->parentWidget()->rect();
    EXPECT_TRUE(inPanel.contains(label->geometry()))
        << label->objectName().toStdString() << " at " << label->y() << "+" << label->height()
        << " in " << inPanel.height();
    // Without this, a label squeezed to fit its panel would pass the check above with its text cut
    // off.
    EXPECT_GE(label->height(), label->fontMetrics().height());
}

} // namespace

TEST_F(WindowSize, GrowsInProportionAndShrinksBackToItsFirstSize)
{
    TForm1 &f = startShown();
    EXPECT_EQ(f.ClientArea->size(), QSize(258, 368));
    expectPlaced(f, kFirstSize);

    // Twice 258 by twice 368, so both directions ask for the same scale of 2.
    resizeClient(f, {516, 736});
    EXPECT_EQ(f.ClientArea->size(), QSize(516, 736));
    EXPECT_DOUBLE_EQ(f.Scale(), 2.0);
    expectPlaced(f, kDoubleSize);
    EXPECT_EQ(f.ListBox1->visualItemRect(f.ListBox1->item(1)).top(), 26);
    // The fonts the program keeps are the first size's.
    EXPECT_EQ(f.Label7->Font().Height(), -16);
    EXPECT_EQ(f.Label12->Font().Height(), -13);

    // The colour fills the whole client area, at every size.
    EXPECT_TRUE(f.ClientArea->autoFillBackground());
    EXPECT_EQ(f.centralWidget(), f.ClientArea);

    // The way back must land on the exact first numbers, so rounding at the larger size may not
    // carry over into the smaller one.
    resizeClient(f, {258, 368});
    expectPlaced(f, kFirstSize);

    // Not below the first size.
    f.resize(100, 100);
    QCoreApplication::processEvents();
    // The window was asked for 100 by 100 and stops at the first size instead.
    EXPECT_EQ(f.ClientArea->size(), QSize(258, 368));
    expectPlaced(f, kFirstSize);
}

TEST_F(WindowSize, WiderThanTallTheLayoutGrowsWithTheHeightAndSitsInTheMiddle)
{
    TForm1 &f = startShown();
    // The width would allow a scale of about 3.1 (800 / 258), the height only 2 (736 / 368); the
    // smaller one counts. The layout is then 516 wide, and half of the 284 pixels left over, 142,
    // lies on each side.
    resizeClient(f, {800, 736});
    EXPECT_DOUBLE_EQ(f.Scale(), 2.0);
    EXPECT_EQ(f.Panel1->geometry(), QRect(16 + 142, 16, 482, 146));
    EXPECT_EQ(f.ListBox1->geometry(), QRect(16 + 142, 16, 482, 402));
}

TEST_F(WindowSize, TimesStayWholeAtEverySizeUpTo24Points)
{
    for (int points : {12, 24, 36}) {
        SCOPED_TRACE(points);
        ::unlink(file("font.#").c_str());
        // At 12 points no font file is written, so the times keep their first font of 16 pixels.
        if (points != 12) {
            const TFontFileRecord r = appearance::fontRecordFrom(timeFont(points));
            // The record is raw bytes that may include zeros, so the string is built with its
            // length.
            writeFile(file("font.#"), std::string(reinterpret_cast<const char *>(r.data()), r.size()));
        }
        // The old window goes before the new one starts, and the font file is already there for
        // the new one to read.
        form.reset();
        TForm1 &f = startShown();
        f.Timer1Timer();
        // The scales 1, 1.5 and 2.
        for (QSize client : {QSize(258, 368), QSize(387, 552), QSize(516, 736)}) {
            resizeClient(f, client);
            for (TLabel *label : f.timeLabels())
                expectWhole(label);
            // The weekday and date above the time are drawn over its background.
            const QObjectList &onPanel = f.Panel1->children();
            // Qt paints the children of a widget in list order, so a later one lies on top.
            EXPECT_GT(onPanel.indexOf(f.Label23), onPanel.indexOf(f.Label7));
            EXPECT_GT(onPanel.indexOf(f.Label6), onPanel.indexOf(f.Label7));
        }
    }
}

TEST_F(WindowSize, TwentyFourPointTimesMoveUpOnlyAsFarAsTheyMust)
{
    TForm1 &f = startShown();
    f.Timer1Timer();
    // The answer has to be ready before the click, which opens the font dialog.
    dialogs.answerFont(timeFont(24));
    QTest::mouseClick(f.Label7, Qt::LeftButton);
    ASSERT_EQ(f.Label9->font().pixelSize(), 32);
    // At its usual top of 40 the label has 33 pixels of room in a panel of 73. One that is 38 high
    // therefore moves up to 35, its lower edge on the panel's.
    EXPECT_EQ(f.Label9->y(), 73 - f.Label9->height());
    resizeClient(f, {516, 736});
    EXPECT_EQ(f.Label9->font().pixelSize(), 64);
    // The usual top is now 80 in a panel of 146. It holds for a label up to 66 high; one of 76
    // would sit at 70.
    EXPECT_EQ(f.Label9->y(), std::min(80, 146 - f.Label9->height()));
    expectWhole(f.Label9);
}

TEST_F(WindowSizeStandIn, LongZoneNameEndsInAnEllipsisAndItsTipShowsItWhole)
{
    TForm1 &f = startShown();
    const std::string longName = "(UTC+01:00) Belgrade, Bratislava, Budapest, Ljubljana, Prague";
    f.Slots[2].DisplayName = longName;
    f.ShowSlotNames();
    EXPECT_EQ(f.Label18->text().toStdString(), longName);
    EXPECT_TRUE(f.Label18->shownText().endsWith(u'\u2026'));
    EXPECT_EQ(f.Label18->toolTip().toStdString(), longName);
    EXPECT_LE(f.Label18->geometry().right(), f.panel3->width() - 8);
    EXPECT_EQ(f.Label12->shownText().toStdString(), zoneName(0));
    EXPECT_TRUE(f.Label12->toolTip().isEmpty());

    // Twice the size gives the name twice the room, in a font twice as large.
    resizeClient(f, {516, 736});
    EXPECT_TRUE(f.Label18->isElided());
    EXPECT_LE(f.Label18->geometry().right(), f.panel3->width() - 16);
}

TEST_F(WindowSize, LongNameInTheZoneListShowsWholeInItsTip)
{
    TForm1 &f = startShown();
    const QString longName = "(UTC+01:00) Belgrade, Bratislava, Budapest, Ljubljana, Prague";
    f.Panel1Click();
    f.ListBox1->item(3)->setText(longName);
    auto tipAt = [&](int row) {
        QToolTip::hideText();
        const QPoint at = f.ListBox1->visualItemRect(f.ListBox1->item(row)).center();
        // The view answers tips through its viewport, so the event goes there, with the point in
        // the viewport's own coordinates and on the screen.
        QHelpEvent tip(QEvent::ToolTip, at, f.ListBox1->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(f.ListBox1->viewport(), &tip);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(3), longName);
    EXPECT_EQ(tipAt(2), "Zone for panel 1: double-click a zone, or press Return, to choose it")
        << "a name that fits has the list's tip";
}

// One group per clock, named with everything it shows, so that a screen reader
// reads one clock at a time; the GMT bar likewise.
TEST_F(WindowSizeStandIn, EachPanelIsOneGroupNamedWithItsWholeClock)
{
    TForm1 &f = startShown();
    f.Slots[3] = {}; // a slot without a zone says so, and shows no clock
    f.ShowSlotNames();
    f.Timer1Timer();
    struct Group {
        TPanel *panel;
        const char *name;
    } groups[] = {
        {f.Panel1, "(UTC+0) Zone 0, Tuesday 3/5/24, night there, 12:30:15 am"},
        {f.Panel2, "(UTC+1) Zone 1, Tuesday 3/5/24, night there, 1:30:15 am"},
        {f.panel3, "(UTC+2) Zone 2, Tuesday 3/5/24, night there, 2:30:15 am"},
        {f.panel4, "No zone chosen"},
        {f.Panel5, "GMT, Tuesday 3/5/24 12:30:15 am"},
    };
    for (const Group &g : groups) {
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(g.panel);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->role(), QAccessible::Grouping) << g.name;
        EXPECT_EQ(group->text(QAccessible::Name).toStdString(), g.name);
    }
    EXPECT_EQ(f.Panel2->objectName(), "Panel2");

    clock.now = EncodeDateTime(2024, 3, 5, 23, 0, 0);
    f.Timer1Timer();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Panel2)->text(QAccessible::Name),
              "(UTC+1) Zone 1, Wednesday 3/6/24, night there, 12:00:00 am");
    // Without the day marks, the clock alone.
    f.DayMarks1->setChecked(false);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Panel2)->text(QAccessible::Name),
              "(UTC+1) Zone 1, Wednesday 3/6/24 12:00:00 am");
}
