// The window from the keyboard and for screen readers: focus among the panels, the
// keys and menu items that open a panel's zone list, the menus' letters, and what
// each panel tells of where its zone stands against the user's.
#include "main_window_support.h"

#include "help/help_window.h"
#include "support/pinned_tz.h"
#include "toolkit/widgets.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace mainwindow_test;

namespace {

// Adds to the shared fixture a window that is active, not only exposed, because hasFocus() holds
// only inside the active window. The checks in startActive and expectListFor are non-fatal, so a
// test runs on after one of them fails.
class Keyboard : public MainWindowTest {
protected:
    TForm1 &startActive()
    {
        TForm1 &f = startShown();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
    // The zone list is up for slot n and has the keyboard, in its find field.
    void expectListFor(TForm1 &f, int slot, const char *how)
    {
        // EditSlot counts from 0 while the panels' names count from 1: slot 2 is the third panel.
        EXPECT_EQ(f.EditSlot, slot) << how;
        EXPECT_TRUE(f.ListBox1->isVisible()) << how;
        EXPECT_TRUE(f.ListBox1->findField()->hasFocus()) << how;
    }
    // ASSERT_FALSE needs a function returning void, and on failure it leaves only this helper, not
    // the test that called it.
    void dismissList(TForm1 &f)
    {
        QTest::keyClick(f.ListBox1, Qt::Key_Escape);
        ASSERT_FALSE(f.ListBox1->isVisible());
    }
};

// Where a panel's relation to the machine's clock, told by stated offsets, is the point.
class KeyboardStandIn : public Keyboard {
protected:
    bool standInCatalogue() const override { return true; }
};

TEST_F(Keyboard, TabAndShiftTabGoRoundTheFourPanelsAndTheFocusShows)
{
    TForm1 &f = startActive();
    const auto panels = f.slotPanels();
    EXPECT_TRUE(f.Panel1->hasFocus()) << "the keyboard starts at the top panel";
    for (int step = 1; step <= 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The modulo closes the ring: steps 1, 2 and 3 land on panels 1, 2 and 3, and step 4 on 4
        // % 4 = 0, the start.
        EXPECT_TRUE(panels[step % 4]->hasFocus()) << "Tab " << step;
    }
    for (int step = 1; step <= 4; ++step) {
        // Qt reports Shift+Tab as its own key, Key_Backtab, so sending Key_Tab with the Shift
        // modifier would not be what a real keyboard delivers.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Going backwards from index 0, the steps give 3, 2, 1 and then 0.
        EXPECT_TRUE(panels[(4 - step) % 4]->hasFocus()) << "Shift+Tab " << step;
    }
    EXPECT_EQ(f.Panel5->focusPolicy(), Qt::NoFocus) << "the GMT bar is no control";

    // The focused panel is drawn with a mark along its edges; the others are not.
    const QImage focused = f.Panel1->grab().toImage();
    // Both rounds above end at the first panel, so that one is grabbed with the focus and this one
    // without it.
    const QImage unfocused = f.Panel2->grab().toImage();
    // The second pixel row from the top, halfway across. The point is taken from the image's own
    // width, and the two images are compared at the same spot.
    const QPoint edge(focused.width() / 2, 1);
    EXPECT_NE(focused.pixelColor(edge), unfocused.pixelColor(edge));
    // Differing from an unfocused panel is not enough: the mark must also stand out from the
    // cl3DLight colour by a ratio of at least 3.
    EXPECT_GE(contrastRatio(focused.pixelColor(edge), toQColor(cl3DLight)), 3.0);
}

TEST_F(Keyboard, ReturnSpaceOrF2OnAPanelOpensItsListAndEscGoesBackToThePanel)
{
    TForm1 &f = startActive();
    const auto panels = f.slotPanels();
    // Each key is tried on a different panel, so a key that opened some fixed panel's list would
    // fail on EditSlot. Key_Return is the main key and Key_Enter the one on the keypad; Qt tells
    // them apart, so both are tried.
    const struct {
        Qt::Key key;
        int slot;
    } cases[] = {{Qt::Key_Return, 0}, {Qt::Key_Space, 1}, {Qt::Key_F2, 2}, {Qt::Key_Enter, 3}};
    for (const auto &c : cases) {
        panels[c.slot]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(panels[c.slot], c.key);
        const std::string key = QKeySequence(c.key).toString().toStdString();
        expectListFor(f, c.slot, key.c_str());
        dismissList(f);
        EXPECT_TRUE(panels[c.slot]->hasFocus()) << "back where the user was";
    }
    // Opening and closing the lists must leave the clock's timer running.
    EXPECT_TRUE(f.Timer1->isActive());
}

TEST_F(Keyboard, ZoneMenuAndCtrlDigitsOpenAPanelsListTimeFontOpensThePicker)
{
    TForm1 &f = startActive();
    // Between File and Help, before View; the existing items as they were.
    const QList<QAction *> menus = f.MainMenu1->actions();
    // Fatal, because the lines below index the list up to 3.
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->menu(), f.File1);
    EXPECT_EQ(menus[1]->menu(), f.Zone1);
    EXPECT_EQ(menus[2]->menu(), f.View1);
    EXPECT_EQ(menus[3]->menu(), f.Help1);
    const std::array<QAction *, 4> items{f.ZonePanel1, f.ZonePanel2, f.ZonePanel3, f.ZonePanel4};
    for (int n = 0; n < 4; ++n) {
        // text() returns a copy, so removing the mnemonic's ampersand leaves the menu item itself
        // as it was.
        EXPECT_EQ(items[n]->text().remove(u'&'), QStringLiteral("Zone for Panel %1\u2026").arg(n + 1));
        // Qt's codes for the digit keys follow one another, so Key_1 + n is the digit n + 1: item
        // 2 expects Ctrl+3.
        EXPECT_EQ(items[n]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + n)));
        items[n]->trigger();
        expectListFor(f, n, "menu item");
        // The list is closed between the two ways of opening it; otherwise the check after
        // Ctrl+digit would pass on the list the menu item had left open.
        dismissList(f);
        // The key goes to the window and not to a panel, so it is the shortcut that has to pick
        // the slot, whichever panel has the focus.
        QTest::keyClick(&f, Qt::Key(Qt::Key_1 + n), Qt::ControlModifier);
        expectListFor(f, n, "Ctrl+digit");
        dismissList(f);
    }

    TFont chosen;
    chosen.SetSize(14);
    chosen.SetColor(clRed);
    // The answer is queued before the item is triggered, because the picker is asked for, and
    // answered, within trigger().
    dialogs.answerFont(chosen);
    EXPECT_EQ(f.TimeFont1->text().remove(u'&'), QStringLiteral("Time Font\u2026"));
    f.TimeFont1->trigger();
    const auto pickers = dialogs.callsOf(ScriptedDialogs::Call::Font);
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0].fontIn.Size(), 12) << "it opens on the time labels' font";
    for (TLabel *label : f.timeLabels())
        EXPECT_EQ(label->Font(), chosen);
}

TEST_F(Keyboard, AltAndALetterOpenEachMenuAndEveryItemHasALetterOfItsOwn)
{
    TForm1 &f = startActive();
    const struct {
        QMenu *menu;
        const char *title;
        Qt::Key letter;
    } menus[] = {{f.File1, "File", Qt::Key_F}, {f.Zone1, "Zone", Qt::Key_Z}, {f.Help1, "Help", Qt::Key_H}};
    for (const auto &m : menus) {
        EXPECT_EQ(m.menu->title().remove(u'&'), m.title) << "the title reads as before";
        // QKeySequence::mnemonic turns the letter after the ampersand into an Alt key, so a title
        // with the ampersand before F gives Alt+F.
        EXPECT_EQ(QKeySequence::mnemonic(m.menu->title()), QKeySequence(Qt::ALT | m.letter)) << m.title;
        // A new set for each menu: a letter may serve in two menus, but not twice in one.
        QSet<QKeyCombination> letters;
        for (QAction *item : m.menu->actions()) {
            // A separator has no text to choose it by, so it needs no letter.
            if (item->isSeparator())
                continue;
            const QKeySequence letter = QKeySequence::mnemonic(item->text());
            EXPECT_FALSE(letter.isEmpty()) << item->text().toStdString();
            EXPECT_FALSE(letters.contains(letter[0])) << item->text().toStdString();
            letters.insert(letter[0]);
        }
        QTest::keyClick(&f, m.letter, Qt::AltModifier);
        // The popup need not be up as soon as the key is sent, so the test waits up to a second
        // for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m.menu->isVisible(); }, 1000)) << m.title;
        // Esc closes the menu and leaves the menu bar, as the user would.
        QTest::keyClick(m.menu, Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(m.menu->isVisible());
        // The next round sends its Alt key to this window, so the window must be active again
        // before the loop goes on.
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }
}

TEST_F(Keyboard, ScreenReadersMeetPanelsThatTakeFocusAndOfferChooseZone)
{
    TForm1 &f = startActive();
    const auto panels = f.slotPanels();
    for (int n = 0; n < 4; ++n) {
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(panels[n]);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->role(), QAccessible::Grouping);
        EXPECT_TRUE(panel->state().focusable);
        QAccessibleActionInterface *actions = panel->actionInterface();
        ASSERT_NE(actions, nullptr);
        // The whole list is compared, so a second action on the panel would fail here as surely as
        // a missing one.
        ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_EQ(actions->localizedActionName(actions->actionNames()[0]), "Choose zone");
        // The action must lead to the same list as the keys do, with the same slot and the
        // keyboard in the find field.
        actions->doAction(QAccessibleActionInterface::pressAction());
        expectListFor(f, n, "reader's action");
        dismissList(f);
    }
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(f.Panel5);
    // Either no action interface or one that offers nothing will do. The null test comes first, so
    // the second half never reads through a null pointer.
    EXPECT_TRUE(bar->actionInterface() == nullptr || bar->actionInterface()->actionNames().isEmpty());
}

// Where a reader walking down from the window meets `object`, or null.
QAccessibleInterface *meetFromTheTop(QAccessibleInterface *node, const QObject *object, int depth = 0)
{
    // The depth limit ends the walk even if the tree led back into itself. The starting node has
    // depth 0, so nodes down to depth 12 are still looked at. A null child counts as a dead end.
    if (!node || depth > 12)
        return nullptr;
    if (node->object() == object)
        return node;
    // Goes down each branch before trying the next and hands the first match straight back up.
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *found = meetFromTheTop(node->child(i), object, depth + 1))
            return found;
    return nullptr;
}

TEST_F(Keyboard, ScreenReadersMeetTheFindFieldWithWhatWasTypedAndWhatItFound)
{
    TForm1 &f = startActive();
    emit f.Panel2->clicked();
    QLineEdit *field = f.ListBox1->findField();
    QAccessibleInterface *reader =
        meetFromTheTop(QAccessible::queryAccessibleInterface(&f), field);
    ASSERT_NE(reader, nullptr) << "the field is in the window's tree";
    ASSERT_NE(reader->parent(), nullptr);
    EXPECT_EQ(reader->parent()->child(reader->parent()->indexOfChild(reader)), reader);
    EXPECT_EQ(reader->role(), QAccessible::EditableText);
    EXPECT_EQ(reader->text(QAccessible::Name), "Find a zone for panel 2");
    EXPECT_TRUE(reader->state().focused);
    EXPECT_EQ(reader->text(QAccessible::Description), field->toolTip()) << "nothing typed: what to type";

    const struct {
        const char *typed;
        bool found;
    } cases[] = {{"time", true}, {"pacific time", true}, {"qqqqq", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        field->clear();
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(reader->text(QAccessible::Value), c.typed);
        ASSERT_NE(reader->textInterface(), nullptr);
        EXPECT_EQ(reader->textInterface()->text(0, reader->textInterface()->characterCount()), c.typed);
        const int rows = f.ListBox1->count();
        EXPECT_EQ(rows > 0, c.found);
        // What the list shows for no match, and the count it shows none for.
        const QString state = !c.found  ? f.ListBox1->noMatchLabel()->text()
                              : rows == 1 ? QStringLiteral("1 match")
                                          : QStringLiteral("%1 matches").arg(rows);
        EXPECT_EQ(reader->text(QAccessible::Description), state);
        EXPECT_EQ(f.ListBox1->noMatchLabel()->isVisible(), !c.found);
    }
    EXPECT_EQ(f.ListBox1->noMatchLabel()->text(), "No match");
}

// Help and About hide the window; leaving them, however the user leaves, gives the
// keyboard back to the control that had it, not to the next one.
TEST_F(Keyboard, LeavingHelpOrAboutGivesTheKeyboardBackWhereItWas)
{
    TForm1 &f = startActive();
    // Created once, before the loop; every case then opens and leaves the same Form2.
    CreateHelpWindow(&f);
    enum class Leave { Escape, Cancel, CloseBox };
    const struct {
        Qt::Key letter; // in the Help menu
        Leave leave;
        const char *what;
    } cases[] = {
        {Qt::Key_H, Leave::Escape, "Help, Esc"},    {Qt::Key_A, Leave::Escape, "About, Esc"},
        {Qt::Key_H, Leave::Cancel, "Help, Cancel"}, {Qt::Key_A, Leave::CloseBox, "About, close box"},
    };
    const auto panels = f.slotPanels();
    // Moved on before use, so the four cases start from slots 2, 3, 0 and 1. Focus that fell back
    // to one fixed panel would be noticed.
    int slot = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        slot = (slot + 1) % 4;
        panels[slot]->setFocus(Qt::TabFocusReason);
        // As the user opens them: Alt+H, then the item's letter.
        QTest::keyClick(&f, Qt::Key_H, Qt::AltModifier);
        // The item's letter is sent to the menu itself, so the menu has to be up first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Help1->isVisible(); }, 1000));
        QTest::keyClick(f.Help1, c.letter);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
        switch (c.leave) {
        case Leave::Escape: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
        case Leave::Cancel: QTest::mouseClick(Form2->Button1, Qt::LeftButton); break;
        case Leave::CloseBox: Form2->close(); break;
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // Lets events already posted on the window's return run before the focus is read.
        QCoreApplication::processEvents();
        const QWidget *focus = QApplication::focusWidget();
        EXPECT_EQ(focus, panels[slot]) << "focus on " << (focus ? focus->objectName().toStdString() : "nothing");
    }
}

// The machine three hours east of UTC, late on 4 March: the panels' zones lie behind
// it on the day before, level with it, and ahead of it.
class MachineThreeHoursEast : public FixedClock {
public:
    MachineThreeHoursEast() { now = EncodeDateTime(2024, 3, 4, 22, 30, 15); }
    TDateTime localNow() override { return now + 3.0 / 24; }
    win::TIME_ZONE_INFORMATION machineZone(Instant) override
    {
        win::TIME_ZONE_INFORMATION z{};
        z.Bias = -180;
        return z;
    }
};

// An hour east of UTC with summer time (an hour more) from January to December.
win::TIME_ZONE_INFORMATION summerAllSpring()
{
    win::TIME_ZONE_INFORMATION z{};
    z.Bias = -60;
    // Added to Bias while summer time is in force: -60 + -60 = -120, two hours east of UTC and so
    // one hour behind the machine.
    z.DaylightBias = -60;
    // With the year left at 0 these dates are a yearly rule in which wDay counts weeks and weekday
    // 0 is Sunday: from the first Sunday of January to the last (5) Sunday of December.
    z.DaylightDate.wMonth = 1;
    z.DaylightDate.wDay = 1;
    z.DaylightDate.wHour = 2;
    z.StandardDate.wMonth = 12;
    z.StandardDate.wDay = 5;
    z.StandardDate.wHour = 3;
    return z;
}

TEST_F(KeyboardStandIn, EachPanelTellsWhereItsZoneStandsInItsTooltipAndDescription)
{
    MachineThreeHoursEast machine;
    setClockSource(&machine);
    writeFile(settingsPath(), "0\r\n1\r\n3\r\n" + std::to_string(kIndiaZone) + "\r\n");
    TForm1 &f = startShown();
    f.Slots[1] = {};
    f.Slots[1].DisplayName = "Summer";
    f.Slots[1].ZoneInfo = summerAllSpring();
    f.Timer1Timer();
    const char *expected[] = {
        "3 hours behind you, yesterday, no summer time",
        "1 hour behind you, today, summer time in force",
        "Same time as you, today, no summer time",
        "2 hours 30 minutes ahead of you, today, no summer time",
    };
    const auto panels = f.slotPanels();
    for (int n = 0; n < 4; ++n) {
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(panels[n]);
        EXPECT_EQ(panel->text(QAccessible::Description).toStdString(), expected[n]) << "panel " << n + 1;
        // A point of the panel that no label covers.
        const QPoint spot(panels[n]->width() - 6, panels[n]->height() - 6);
        QHelpEvent tip(QEvent::ToolTip, spot, panels[n]->mapToGlobal(spot));
        QApplication::sendEvent(panels[n], &tip);
        EXPECT_EQ(QToolTip::text().toStdString(), expected[n]) << "panel " << n + 1;
        QToolTip::hideText();
    }
    // Asked again later, it speaks of that moment: the clock has gone past midnight UTC.
    machine.now = EncodeDateTime(2024, 3, 5, 0, 30, 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Panel1)->text(QAccessible::Description),
              "3 hours behind you, today, no summer time");
    form.reset();
    setClockSource(&clock);
}

// The machine's own zone, as the system gives it for the year the clock shows.
class MachineOnItsOwnZone : public FixedClock {
public:
    win::TIME_ZONE_INFORMATION machineZone(Instant at) override { return ClockSource::machineZone(at); }
};

TEST_F(KeyboardStandIn, APanelStandsAgainstTheMachinesZoneOfTheYearTheClockShows)
{
    // Almaty kept 6 hours east until March 2024 and keeps 5 since.
    const test_support::PinnedZones pinned;
    const test_support::ScopedEnvVar tz("TZ", "Asia/Almaty");
    MachineOnItsOwnZone machine;
    setClockSource(&machine);
    writeFile(settingsPath(), "6\r\n0\r\n0\r\n0\r\n"); // Zone 6: 6 hours east, all year
    TForm1 &f = start();
    const struct {
        TDateTime now;
        const char *relation;
    } cases[] = {
        {EncodeDateTime(2021, 6, 1, 12), "Same time as you, today, no summer time"},
        {EncodeDateTime(2031, 6, 1, 12), "1 hour ahead of you, today, no summer time"},
        {EncodeDateTime(2021, 1, 4, 12), "Same time as you, today, no summer time"}, // and back
    };
    for (const auto &c : cases) {
        machine.now = c.now;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Panel1)->text(QAccessible::Description).toStdString(),
                  c.relation)
            << DecodeDateTime(c.now).year;
    }
    form.reset();
    setClockSource(&clock);
}

} // namespace
