// The quick message box component: its properties as created and set by name, the
// buttons the box shows, and the number it gives for each button, against the real
// message box and through a scripted one.
#include "help/quick_message_dialog.h"
#include "toolkit/message_dialog.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A form or a script sets the component's properties by name: each name must reach
// the box it shows. The order is the one the header promises for listing and storing
// them, so that a property added in the wrong place is caught here.
TEST(QMDlg, PropertiesSetByNameReachTheBox)
{
    // The component is made with new and not deleted in the test: its parent, the owner, deletes
    // it when the scope ends.
    QObject owner;
    auto *dlg = new TQMDlg(&owner);
    EXPECT_EQ(dlg->parent(), &owner);

    // Starting at propertyOffset leaves out inherited properties, such as QObject's objectName, so
    // the list holds what the class itself declares, in the order of declaration.
    const QMetaObject *meta = dlg->metaObject();
    std::vector<std::string> names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names.push_back(meta->property(i).name());
    EXPECT_EQ(names, (std::vector<std::string>{"HelpCtx", "Msg", "Msgtype", "QYes", "QNo",
                                               "QOK", "QCancel", "QHelp", "QAbort", "QRetry",
                                               "QIgnore", "QAll"}));

    ScriptedDialogs dialogs;
    ScriptedDialogs::Scope scope(dialogs);
    dlg->Execute(); // as created
    // setProperty returns true only for a declared property that accepts the value. For an unknown
    // name Qt would add a dynamic property and return false, so a misspelt or missing name fails
    // here.
    EXPECT_TRUE(dlg->setProperty("HelpCtx", 7));
    EXPECT_TRUE(dlg->setProperty("Msg", QVariant::fromValue(std::string("Sure?"))));
    EXPECT_TRUE(dlg->setProperty("Msgtype", QVariant::fromValue(mtWarning)));
    EXPECT_TRUE(dlg->setProperty("QOK", false));
    for (const char *button : {"QYes", "QNo", "QCancel", "QHelp", "QAbort", "QRetry", "QIgnore", "QAll"})
        EXPECT_TRUE(dlg->setProperty(button, true)) << button;
    dlg->Execute();

    const auto boxes = dialogs.callsOf(ScriptedDialogs::Call::Message);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Quick MessageDialog");
    EXPECT_EQ(boxes[0].type, mtInformation);
    EXPECT_EQ(boxes[0].buttons, btn(mbOK));
    EXPECT_EQ(boxes[0].helpContext, 0);
    EXPECT_EQ(boxes[1].text, "Sure?");
    EXPECT_EQ(boxes[1].type, mtWarning);
    // 0x1FF has nine bits set, one for each button property. Taking out the bit of OK leaves the
    // eight that the loop switched on.
    EXPECT_EQ(boxes[1].buttons, TMsgDlgButtons(0x1FF & ~btn(mbOK)));
    EXPECT_EQ(boxes[1].helpContext, 7);
}

// Every case gets its own scripted dialogs and its own component, so calls()[0] is the box of that
// case and no answer carries over to the next.
TEST(QMDlg, ExecutePassesItsPropertiesAndTranslatesEveryModalResult)
{
    struct Case {
        int modalResult;
        int given;
    };
    // The numbers run from 0 to 7 as Yes, No, OK, Cancel, Abort, Retry, Ignore, All: the order of
    // the properties with Help left out. A result that belongs to none of these buttons, such as
    // mrNone, 9 or -1, gives 255.
    const Case cases[] = {
        {mrOk, 2},     {mrCancel, 3}, {mrAbort, 4}, {mrRetry, 5}, {mrIgnore, 6},
        {mrYes, 0},    {mrNo, 1},     {mrAll, 7},   {mrNone, 255}, {9, 255},
        {-1, 255},
    };
    for (const auto &c : cases) {
        ScriptedDialogs dialogs;
        ScriptedDialogs::Scope scope(dialogs);
        TQMDlg dlg(nullptr);
        dlg.SetMsg("Really?");
        dlg.SetMsgtype(mtConfirmation);
        dlg.SetHelpCtx(42);
        dlg.SetQYes(true);
        dlg.SetQNo(true);
        dlg.SetQHelp(true);
        dialogs.answerMessage(c.modalResult);
        EXPECT_EQ(dlg.Execute(), c.given) << "modal result " << c.modalResult;
        ASSERT_EQ(dialogs.calls().size(), 1u);
        const auto &call = dialogs.calls()[0];
        EXPECT_EQ(call.text, "Really?");
        EXPECT_EQ(call.type, mtConfirmation);
        // OK is expected although the test does not switch it on: a new component starts with it
        // on, and the three setters add to it.
        EXPECT_EQ(call.buttons, btn(mbYes) | btn(mbNo) | btn(mbOK) | btn(mbHelp));
        EXPECT_EQ(call.helpContext, 42);
    }
}

// Plays the user on the real message box once its modal loop runs. A box left
// open is closed after a while, so that a fault fails the test instead of hanging it.
class RealBox : public ::testing::Test {
protected:
    // With no dialog service set, Execute shows the real box, which the queued callback can then
    // find as the active modal widget.
    void SetUp() override { setDialogService(nullptr); }
    // A help handler set by a test may capture that test's locals by reference, so it must not
    // outlive the test.
    void TearDown() override { setApplicationHelp(nullptr); }

    // Execute blocks until the box closes, so the user's part is queued first: the zero timer
    // fires when the modal loop starts handling events. The callback has to end the box itself.
    // Otherwise the watchdog does so after five seconds and Execute gives 255, a number none of
    // these tests expects.
    int execute(TQMDlg &dlg, std::function<void(MessageDialog *)> user)
    {
        // The timer is local, so it dies with this call and cannot close a box opened by a later
        // one.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                box->done(kStuck);
        });
        watchdog.start(5000);
        QTimer::singleShot(0, [this, user] {
            m_box = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
            // If the active modal widget is not a MessageDialog the callback is skipped, and the
            // watchdog ends the wait.
            if (m_box)
                user(m_box);
        });
        return dlg.Execute();
    }

    // Looks a button up by its object name, as the caption may carry an accelerator mark, such as
    // "&Yes". Gives null when the box has no such button.
    static QPushButton *button(MessageDialog *box, const char *name)
    {
        return box->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    static constexpr int kStuck = 99; // not a modal result: Execute gives 255
    MessageDialog *m_box = nullptr;
};

TEST_F(RealBox, FreshComponentIsAnInformationBoxWithOkAloneAndOkGivesTwo)
{
    TQMDlg dlg(nullptr);
    QString caption, text;
    std::vector<QString> buttons;
    // What the box shows is copied out here and checked after Execute returns, since the box is
    // only sure to exist while its loop runs. The click comes last because it ends that loop.
    const int result = execute(dlg, [&](MessageDialog *box) {
        caption = box->windowTitle();
        text = box->findChild<QLabel *>(QStringLiteral("message"))->text();
        for (auto *b : box->findChildren<QPushButton *>())
            buttons.push_back(b->objectName());
        button(box, "OK")->click();
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(caption, "Information");
    EXPECT_EQ(text, "Quick MessageDialog");
    EXPECT_EQ(buttons, std::vector<QString>{"OK"});
}

// Each button property shows its own button on the real box, with the caption the
// user reads; Help stands last whatever the order of the properties.
TEST_F(RealBox, EachButtonPropertyShowsItsButton)
{
    struct Case {
        std::function<void(TQMDlg &)> setUp;
        QStringList shown; // left to right, "objectName=caption"
    };
    const Case cases[] = {
        {[](TQMDlg &d) { d.SetQYes(true); }, {"Yes=&Yes"}},
        {[](TQMDlg &d) { d.SetQNo(true); }, {"No=&No"}},
        {[](TQMDlg &d) { d.SetQOK(true); }, {"OK=OK"}},
        {[](TQMDlg &d) { d.SetQCancel(true); }, {"Cancel=Cancel"}},
        {[](TQMDlg &d) { d.SetQAbort(true); }, {"Abort=&Abort"}},
        {[](TQMDlg &d) { d.SetQRetry(true); }, {"Retry=&Retry"}},
        {[](TQMDlg &d) { d.SetQIgnore(true); }, {"Ignore=&Ignore"}},
        {[](TQMDlg &d) { d.SetQAll(true); }, {"All=&All"}},
        {[](TQMDlg &d) { d.SetQHelp(true); }, {"Help=&Help"}},
        {[](TQMDlg &d) { d.SetQHelp(true), d.SetQAll(true), d.SetQYes(true); },
         {"Yes=&Yes", "All=&All", "Help=&Help"}},
    };
    for (const auto &c : cases) {
        TQMDlg dlg(nullptr);
        // OK is on by default and would show up in every case, so it is switched off before the
        // case sets its own buttons.
        dlg.SetQOK(false);
        c.setUp(dlg);
        QStringList shown;
        execute(dlg, [&](MessageDialog *box) {
            auto buttons = box->findChildren<QPushButton *>();
            // findChildren does not promise the order on screen, so the buttons are sorted by
            // their x position.
            std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
            for (auto *b : buttons)
                shown << b->objectName() + "=" + b->text();
            box->close();
        });
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(RealBox, ButtonsGiveTheirPlaceInTheBox)
{
    struct Case {
        std::function<void(TQMDlg &)> setUp;
        const char *press;
        int given;
    };
    // The number belongs to the button, not to its position among those shown: Retry stands among
    // three buttons and still gives 5, and All gives 7 with only OK beside it.
    const Case cases[] = {
        {[](TQMDlg &d) { d.SetQOK(false), d.SetQYes(true), d.SetQNo(true); }, "Yes", 0},
        {[](TQMDlg &d) { d.SetQOK(false), d.SetQYes(true), d.SetQNo(true); }, "No", 1},
        {[](TQMDlg &d) {
             d.SetQOK(false), d.SetQAbort(true), d.SetQRetry(true), d.SetQIgnore(true);
         },
         "Retry", 5},
        {[](TQMDlg &d) { d.SetQAll(true); }, "All", 7},
        {[](TQMDlg &d) { d.SetQCancel(true); }, "Cancel", 3},
    };
    for (const auto &c : cases) {
        TQMDlg dlg(nullptr);
        c.setUp(dlg);
        const int result = execute(dlg, [&](MessageDialog *box) {
            // A failed ASSERT leaves only this lambda. The box then stays open until the watchdog
            // closes it, and the result check below fails as well.
            ASSERT_NE(button(box, c.press), nullptr);
            button(box, c.press)->click();
        });
        EXPECT_EQ(result, c.given) << c.press;
    }
}

TEST_F(RealBox, HelpHandsTheContextOverAndLeavesTheBoxOpen)
{
    std::vector<int> helped;
    setApplicationHelp([&](int ctx) { helped.push_back(ctx); });
    TQMDlg dlg(nullptr);
    dlg.SetQHelp(true);
    dlg.SetHelpCtx(1234);
    bool openAfterHelp = false;
    const int result = execute(dlg, [&](MessageDialog *box) {
        button(box, "Help")->click();
        // click() runs its handlers before it returns, so the state read here is the one right
        // after Help. OK then closes the box and supplies the result.
        openAfterHelp = box->isVisible() && QApplication::activeModalWidget() == box;
        button(box, "OK")->click();
    });
    EXPECT_EQ(helped, std::vector<int>{1234});
    EXPECT_TRUE(openAfterHelp);
    EXPECT_EQ(result, 2);
}

TEST_F(RealBox, ClosingByTheFrameGivesThree)
{
    TQMDlg dlg(nullptr);
    // Closing a dialog by its frame rejects it, which gives the number of Cancel even though this
    // box shows only OK.
    EXPECT_EQ(execute(dlg, [](MessageDialog *box) { box->close(); }), 3);
}

TEST_F(RealBox, BoxWithoutButtonsClosesOnlyByItsFrame)
{
    TQMDlg dlg(nullptr);
    dlg.SetQOK(false);
    // Starts at -1, so a callback that did not run cannot pass for a count of zero.
    int buttons = -1;
    const int result = execute(dlg, [&](MessageDialog *box) {
        buttons = int(box->findChildren<QPushButton *>().size());
        box->close();
    });
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(result, 3);
}

} // namespace
