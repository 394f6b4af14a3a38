/*
 * Checks panels and labels through what a caller can observe: geometry, palette, fonts, click
 * signals, grabbed pixels and the accessibility tree. The tests build a real widget tree, change
 * it through setters or feed it synthetic events, then compare the result. Panel and label are
 * tested together because they depend on each other: a label takes its font, scale, background and
 * click routing from the panel it lies in. Tests of focus show the form and wait until it is
 * active. The application palette is shared by the whole process, so the test that changes it puts
 * it back.
 */
#include "toolkit/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The form is declared first because members are initialised in order and the panel needs it as
// its parent. Only the form is owned here: Qt's parent-child rule deletes the panel with the form
// and the label with the panel, so the two raw pointers must not be deleted.
struct Window {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TPanel *panel = new TPanel(form.get(), "Panel1", 8, 8, 241, 73, cl3DLight);
    TLabel *label = new TLabel(panel, "Label7", 8, 40, "Calculating time bias");
};

} // namespace

TEST(TPanel, SitsAtItsPlaceInItsColour)
{
    Window w;
    EXPECT_EQ(w.panel->objectName(), "Panel1");
    EXPECT_EQ(w.panel->geometry(), QRect(8, 8, 241, 73));
    EXPECT_EQ(w.panel->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(w.panel->autoFillBackground());
    EXPECT_EQ(w.panel->palette().color(QPalette::Window), toQColor(cl3DLight));
    // Colours carry red in the low byte: 0x00123456 gives red 0x56, green 0x34 and blue 0x12.
    w.panel->SetColor(0x00123456);
    EXPECT_EQ(w.panel->palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
}

TEST(TLabel, ReplacesTextOnlyWhenItDiffersAndSizesToIt)
{
    Window w;
    // The count is compared with its value at this point, so the test does not depend on whether
    // the constructor's own caption was counted.
    const int before = w.label->captionChanges();
    w.label->setCaption("Calculating time bias");
    EXPECT_EQ(w.label->captionChanges(), before);

    w.label->setCaption("1:02:03");
    EXPECT_EQ(w.label->captionChanges(), before + 1);
    const int shortWidth = w.label->width();
    w.label->setCaption("1:02:03 and a much longer text");
    EXPECT_GT(w.label->width(), shortWidth);
    // The label resizes itself on each new caption with no layout involved; its top left corner
    // stays where it was built.
    EXPECT_EQ(w.label->size(), w.label->sizeHint());
    EXPECT_EQ(w.label->pos(), QPoint(8, 40));
}

// clNone is the label's starting colour and switches background filling off. Setting it again
// after a real colour has to undo the filling, or the white would go on covering the panel.
TEST(TLabel, ColourNoneLetsTheParentShowThrough)
{
    Window w;
    EXPECT_EQ(w.label->Color(), clNone);
    EXPECT_FALSE(w.label->autoFillBackground());
    w.label->SetColor(clWhite);
    EXPECT_TRUE(w.label->autoFillBackground());
    EXPECT_EQ(w.label->palette().color(QPalette::Window), QColor(Qt::white));
    w.label->SetColor(clNone);
    EXPECT_FALSE(w.label->autoFillBackground());
}

TEST(TLabel, OwnFontSetsFaceSizeAndTextColourOtherwiseTheParentsIsUsed)
{
    Window w;
    QFont parentFont("DejaVu Sans");
    parentFont.setPixelSize(11);
    // Set on the form, two levels up: Qt hands the font down through the panel to a label that has
    // none of its own.
    w.form->setFont(parentFont);
    EXPECT_FALSE(w.label->hasOwnFont());
    EXPECT_EQ(w.label->font().pixelSize(), 11);

    TFont f;
    f.SetHeight(-16);
    f.SetStyle(fsItalic);
    f.SetColor(clRed);
    // Measured at the inherited 11 pixels, so that the change to 16 must show as a wider label
    // without setting a new caption.
    const int widthBefore = w.label->width();
    w.label->SetFont(f);
    EXPECT_TRUE(w.label->hasOwnFont());
    EXPECT_EQ(w.label->Font(), f);
    EXPECT_EQ(w.label->font().pixelSize(), 16);
    EXPECT_TRUE(w.label->font().italic());
    EXPECT_EQ(w.label->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_GT(w.label->width(), widthBefore);
}

TEST(TLabel, ClickReachesTheLabelNotThePanelBeneath)
{
    Window w;
    w.form->show();
    QSignalSpy labelClicks(w.label, &TLabel::clicked);
    QSignalSpy panelClicks(w.panel, &TPanel::clicked);
    QTest::mouseClick(w.label, Qt::LeftButton);
    EXPECT_EQ(labelClicks.count(), 1);
    EXPECT_EQ(panelClicks.count(), 0);
    // (200, 5) lies above the label, which starts at y = 40, so this press lands on bare panel.
    // The clicks on the label give no position and go to its centre.
    QTest::mouseClick(w.panel, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(panelClicks.count(), 1);
    QTest::mouseClick(w.label, Qt::RightButton);
    EXPECT_EQ(labelClicks.count(), 1) << "only the left button clicks";
}

// Covers three widgets that hold a system colour rather than a fixed one: the panel (cl3DLight,
// the Midlight role), the form (clBtnFace, the Button role) and the label (clInactiveBorder). They
// must resolve it anew when the palette changes.
TEST(Widgets, SystemColoursFollowAPaletteChange)
{
    Window w;
    setWidgetColor(w.form.get(), clBtnFace);
    w.label->SetColor(clInactiveBorder);
    const QPalette saved = QApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Midlight, QColor(1, 2, 3));
    changed.setColor(QPalette::Button, QColor(4, 5, 6));
    changed.setColor(QPalette::Mid, QColor(7, 8, 9));
    QApplication::setPalette(changed);
    QCoreApplication::processEvents(); // the change arrives as posted events
    // Read while the changed palette is in force and compared after the old one is back, so a
    // failed comparison cannot leave later tests with the wrong palette.
    const QColor panel = w.panel->palette().color(QPalette::Window);
    const QColor form = w.form->palette().color(QPalette::Window);
    const QColor label = w.label->palette().color(QPalette::Window);
    QApplication::setPalette(saved);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel, QColor(1, 2, 3));
    EXPECT_EQ(form, QColor(4, 5, 6));
    EXPECT_EQ(label, toQColor(clInactiveBorder, changed));
    // Going back is a palette change as well, and the panel has to follow it too.
    EXPECT_EQ(w.panel->palette().color(QPalette::Window), toQColor(cl3DLight));
}

// Uses a plain QWidget: the free function gives any window the colour rules that panels and labels
// have in their own setters.
TEST(Widgets, WindowColourNoneDrawsNoBackground)
{
    QWidget form;
    setWidgetColor(&form, 0x00FF0000);
    EXPECT_TRUE(form.autoFillBackground());
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0, 0, 0xFF));
    setWidgetColor(&form, clNone);
    EXPECT_FALSE(form.autoFillBackground());
}

// A press that the user drags off the control before letting go is no click; a
// release that ends over the control is one, wherever it went in between.
TEST(Widgets, AClickIsAReleaseOverTheControlThatWasPressed)
{
    Window w;
    // Wide enough that the point 260 pixels into the panel, past its width of 241, is still inside
    // the form (8 + 260 = 268).
    w.form->resize(300, 120);
    w.form->show();
    QSignalSpy labelClicks(w.label, &TLabel::clicked);
    QSignalSpy panelClicks(w.panel, &TPanel::clicked);
    struct Case {
        const char *name;
        QWidget *control;
        QSignalSpy *clicks;
        // Both points are in the control's own coordinates, so y = -20 is above the label and x =
        // 260 is right of the panel.
        QPoint press, release;
        int expected;
    } cases[] = {
        {"label, released over it", w.label, &labelClicks, {3, 3}, {5, 4}, 1},
        {"label, dragged off", w.label, &labelClicks, {3, 3}, {3, -20}, 0},
        {"panel, released over it", w.panel, &panelClicks, {200, 5}, {210, 60}, 1},
        {"panel, dragged off", w.panel, &panelClicks, {200, 5}, {260, 5}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one spy per control, so clicks counted by an earlier case must go first.
        c.clicks->clear();
        QTest::mousePress(c.control, Qt::LeftButton, {}, c.press);
        EXPECT_EQ(c.clicks->count(), 0) << "nothing happens on the press";
        QTest::mouseRelease(c.control, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(c.clicks->count(), c.expected);
    }
    // A release alone, its press having gone elsewhere, is no click either.
    QTest::mouseRelease(w.panel, Qt::LeftButton, {}, QPoint(200, 5));
    // The last case cleared this spy and added no click, so the count still starts from zero here.
    EXPECT_EQ(panelClicks.count(), 0);
}

TEST(TLabel, TextWiderThanItsRoomEndsInAnEllipsisAndTheTipShowsItWhole)
{
    Window w;
    const QString name = "(UTC+01:00) Belgrade, Bratislava, Budapest, Ljubljana, Prague";
    const QString shortName = "(UTC-10:00) Hawaii";
    TFont nameFont;
    nameFont.SetSize(10);
    w.label->SetFont(nameFont);
    // The room is what the short name takes in the label's own font, whichever face
    // the system draws it in: that one fits exactly, the long one does not.
    w.label->setCaption(shortName);
    const int room = w.label->sizeHint().width();
    w.label->setMaxWidth(room);
    w.label->setCaption(name);
    // The size hint keeps measuring the whole text even though the width is capped; comparing the
    // two tells that something had to be cut.
    ASSERT_GT(w.label->sizeHint().width(), room);
    EXPECT_EQ(w.label->width(), room);
    EXPECT_TRUE(w.label->isElided());
    EXPECT_TRUE(w.label->shownText().endsWith(u'\u2026')) << w.label->shownText().toStdString();
    // Without its last character, the ellipsis, the shown text must be an unaltered beginning of
    // the name.
    EXPECT_TRUE(name.startsWith(w.label->shownText().chopped(1)));
    EXPECT_EQ(w.label->text(), name) << "the text itself stays whole";
    EXPECT_EQ(w.label->toolTip(), name);

    w.label->setCaption(shortName);
    EXPECT_FALSE(w.label->isElided());
    EXPECT_EQ(w.label->shownText(), shortName);
    EXPECT_EQ(w.label->size(), w.label->sizeHint());
    EXPECT_TRUE(w.label->toolTip().isEmpty());

    // At twice the size the room doubles with the font.
    w.label->setCaption(name);
    // The limit was given at scale 1 and is kept in those units, so it need not be set again after
    // scaling.
    w.label->setScale(2.0);
    EXPECT_EQ(w.label->width(), 2 * room);
    EXPECT_TRUE(w.label->isElided());
}

TEST(TLabel, ScaledItsPlaceAndOwnFontGrowAndItStaysInsideItsParent)
{
    Window w;
    TFont f;
    f.SetSize(12); // 16 pixels
    w.label->SetFont(f);
    w.label->setKeepInsideParent(true);
    // The panel passes the scale on to its label, while the offset moves the panel alone: x = 8 *
    // 2 + 3 = 19 and y = 8 * 2 + 4 = 20, but the label sits at plain doubles, (16, 80).
    w.panel->setScale(2.0, QPoint(3, 4));
    EXPECT_EQ(w.panel->geometry(), QRect(19, 20, 482, 146));
    EXPECT_EQ(w.label->pos(), QPoint(16, 80));
    EXPECT_EQ(w.label->font().pixelSize(), 32);
    EXPECT_EQ(w.label->Font(), f) << "the font the program keeps is not scaled";

    // Too tall for its place: moved up so that its bottom edge stays in the panel.
    // 40 pixels are more than the 33 below the label's place in every face.
    f.SetSize(30);
    // Back to unscaled, where 30 points are 30 * 96 / 72 = 40 pixels.
    w.panel->setScale(1.0);
    w.label->SetFont(f);
    EXPECT_EQ(w.label->font().pixelSize(), 40);
    ASSERT_GT(w.label->height(), w.panel->height() - 40);
    EXPECT_LT(w.label->y(), 40);
    // QRect::bottom() is the last row inside the rectangle, so touching the panel's edge means 72
    // for a height of 73.
    EXPECT_EQ(w.label->geometry().bottom(), w.panel->height() - 1);
}

TEST(TPanel, ScreenReadersMeetOneNamedGroupWithItsLabelsInside)
{
    Window w;
    w.panel->setAccessibleName("(UTC-10:00) Hawaii, Tuesday 12/15/26 5:14:53 pm");
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(w.panel);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), "(UTC-10:00) Hawaii, Tuesday 12/15/26 5:14:53 pm");
    ASSERT_EQ(group->childCount(), 1);
    EXPECT_EQ(group->child(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(group->child(0)->text(QAccessible::Name), "Calculating time bias");

    // Read top to bottom and left to right, whatever is drawn over what.
    auto *date = new TLabel(w.panel, "Label6", 80, 24, "3/5/24");
    new TLabel(w.panel, "Label23", 8, 24, "Tuesday");
    new TLabel(w.panel, "Label12", 8, 0, "(UTC+01:00) Zone");
    // Raising moves the date to the end of Qt's child list. The order of creation and the stacking
    // order therefore both differ from the expected reading order, which goes by y and then by x:
    // (8, 0), (8, 24), (80, 24), (8, 40).
    date->raise();
    QStringList read;
    for (int i = 0; i < group->childCount(); ++i) {
        read << group->child(i)->text(QAccessible::Name);
        // Looking a child up must give the same sorted position as fetching it by index, or a
        // screen reader would lose its place.
        EXPECT_EQ(group->indexOfChild(group->child(i)), i);
    }
    EXPECT_EQ(read, QStringList({"(UTC+01:00) Zone", "Tuesday", "3/5/24", "Calculating time bias"}));
}

// Text left as Readable is judged against the nearest background actually painted: the label's own
// if it has one, else the panel's. The third case shows the difference, as two labels on the same
// dark panel get opposite colours.
TEST(TLabel, TextWithoutAChosenColourReadsOnWhatItLiesOnAChosenOneIsKept)
{
    Window w;
    auto *weekday = new TLabel(w.panel, "Label23", 8, 24, "Tuesday"); // the parent's font
    TFont designFont;
    designFont.SetColor(clBlack);
    w.label->SetFont(designFont, TextColor::Readable);
    struct Case {
        const char *what;
        TColor panel, labelBackground;
        QColor weekdayText, timeText;
    } cases[] = {
        {"light panel: the design's black", 0x00E0E0E0, clNone, Qt::black, Qt::black},
        {"dark panel: white", 0x00303030, clNone, Qt::white, Qt::white},
        {"dark panel, light label background: black on it", 0x00303030, clWhite, Qt::white, Qt::black},
    };
    for (const Case &c : cases) {
        w.panel->SetColor(c.panel);
        w.label->SetColor(c.labelBackground);
        EXPECT_EQ(weekday->textColor(), c.weekdayText) << c.what;
        EXPECT_EQ(w.label->textColor(), c.timeText) << c.what;
    }
    // The user's own colour is kept even where it reads badly.
    TFont chosen = designFont;
    chosen.SetColor(0x00202020);
    w.label->SetFont(chosen, TextColor::AsChosen);
    // Makes the dark panel of the last case the background again, so 0x20 grey stands on 0x30 grey
    // and would be replaced if it were not marked as chosen.
    w.label->SetColor(clNone);
    EXPECT_EQ(w.label->textColor(), QColor(0x20, 0x20, 0x20));
}

TEST(TPanel, WithAnActionItTakesTheKeyboardAndReturnSpaceF2OrAReaderClickIt)
{
    Window w;
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    QSignalSpy clicks(w.panel, &TPanel::clicked);
    EXPECT_EQ(w.panel->focusPolicy(), Qt::NoFocus) << "a panel without an action is no control";
    // QTest sends the key straight to the panel, focus or not, so this checks that the key
    // handling itself ignores a panel without an action.
    QTest::keyClick(w.panel, Qt::Key_Return);
    w.panel->activate();
    EXPECT_EQ(clicks.count(), 0);

    w.panel->setAction("Choose zone");
    w.panel->setFocus();
    EXPECT_TRUE(w.panel->hasFocus());
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_F2})
        QTest::keyClick(w.panel, key);
    EXPECT_EQ(clicks.count(), 4);
    QTest::keyClick(w.panel, Qt::Key_A);
    QTest::keyClick(w.panel, Qt::Key_Return, Qt::ControlModifier);
    // The last argument marks the event as an auto-repeat, which keyClick cannot produce.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(w.panel, &held);
    EXPECT_EQ(clicks.count(), 4) << "other keys, and a key held down, do nothing";

    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(w.panel);
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->state().focusable);
    EXPECT_TRUE(reader->state().focused);
    QAccessibleActionInterface *actions = reader->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(actions->localizedActionName(QAccessibleActionInterface::pressAction()), "Choose zone");
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 5);
}

TEST(TPanel, FocusShowsAsAMarkAlongItsEdgesInAColourThatStandsOut)
{
    Window w;
    // A second panel that can take the focus, so that the first one can be grabbed without it.
    auto *other = new TPanel(w.form.get(), "Panel2", 8, 88, 241, 73, cl3DLight);
    for (TPanel *p : {w.panel, other})
        p->setAction("Choose zone");
    w.form->resize(260, 170);
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    for (TColor panelColour : {TColor(0x00E8E8E8), TColor(0x00202020)}) {
        w.panel->SetColor(panelColour);
        other->setFocus();
        const QImage unfocused = w.panel->grab().toImage();
        w.panel->setFocus();
        const QImage focused = w.panel->grab().toImage();
        // The points follow from the 241 by 73 panel: (120, 1) is on the top edge, (1, 36) on the
        // left edge and (120, 36) in the centre, just above the label at y = 40.
        const QColor inside = unfocused.pixelColor(120, 1);
        const QColor mark = focused.pixelColor(120, 1);
        EXPECT_NE(mark, inside);
        EXPECT_GE(contrastRatio(mark, inside), 3.0) << "against " << inside.name().toStdString();
        EXPECT_EQ(focused.pixelColor(1, 36), mark) << "the left edge too";
        EXPECT_EQ(focused.pixelColor(120, 36), unfocused.pixelColor(120, 36)) << "the middle is untouched";
    }
}

TEST(TPanel, TooltipAndDescriptionAreMadeOnlyWhenAsked)
{
    Window w;
    w.form->show();
    int made = 0;
    // The source is a callback and its result is not kept: each request runs it again, so the text
    // can depend on the current time. The counter shows this, at 0 after setting, 1 after the
    // reader and 2 after the tooltip.
    w.panel->setDescriptionSource([&made] {
        ++made;
        return QStringLiteral("9 hours ahead of you, today, no summer time");
    });
    EXPECT_EQ(made, 0);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(w.panel);
    EXPECT_EQ(reader->text(QAccessible::Description), "9 hours ahead of you, today, no summer time");
    EXPECT_EQ(made, 1);

    QHelpEvent tip(QEvent::ToolTip, QPoint(200, 60), w.panel->mapToGlobal(QPoint(200, 60)));
    QApplication::sendEvent(w.panel, &tip);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(QToolTip::text(), "9 hours ahead of you, today, no summer time");
    QToolTip::hideText();
}

TEST(Widgets, ScaleFitsTheAreaBothWaysAndNeverShrinks)
{
    const QSize design(258, 368);
    EXPECT_DOUBLE_EQ(fitScale(design, design), 1.0);
    EXPECT_DOUBLE_EQ(fitScale({516, 736}, design), 2.0);
    // The width alone would allow 1000 / 258 = 3.87, but the height only 736 / 368 = 2.
    EXPECT_DOUBLE_EQ(fitScale({1000, 736}, design), 2.0) << "the narrower way decides";
    EXPECT_DOUBLE_EQ(fitScale({200, 300}, design), 1.0);
    // Neighbours stay flush: the right edge of one is where the next begins.
    EXPECT_EQ(scaledRect({8, 8, 241, 73}, 1.5), QRect(12, 12, 362, 110));
    // Holds at a fraction too: the edge at 8 + 241 = 249 scales to 373.5 and rounds to 374, the
    // same as 12 + 362. The 1 is added because QRect::right() is the last column inside.
    EXPECT_EQ(scaledRect({8, 8, 241, 73}, 1.5).right() + 1, scaledRect({249, 8, 1, 1}, 1.5).left());
}
