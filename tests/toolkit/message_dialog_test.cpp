/*
 * Checks the message box: which buttons it shows and in what order, its caption, which button
 * Enter and Esc press, and the result each way of closing gives. Tests of looks build a box and
 * read it directly. Tests of behaviour go through run(), which queues an action with whenModal and
 * then blocks in exec() until that action, or the driver's timeout, ends the box. The last test
 * takes the same path through MessageDlg instead of building the box itself.
 */
#include "toolkit/message_dialog.h"

#include "modal_driver.h"
#include "toolkit/application.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

QStringList buttonOrder(const MessageDialog &box)
{
    QStringList names;
    // Left to right as laid out.
    auto buttons = box.findChildren<QPushButton *>();
    // findChildren follows the object tree, which need not match the screen, so the buttons are
    // sorted by their x position.
    std::sort(buttons.begin(), buttons.end(),
              [](auto *a, auto *b) { return a->x() < b->x(); });
    for (auto *b : buttons)
        names << b->objectName() + "=" + b->text();
    return names;
}

QPushButton *button(QWidget *box, const char *name)
{
    // A button the box does not hold gives nullptr. The default and Esc test uses only names that
    // should exist, and the actions click the result at once, so they must name a button of their
    // set.
    return box->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Shows the box and lets `action` play the user on it; gives exec()'s result.
int run(TMsgDlgButtons buttons, std::function<void(MessageDialog *)> action,
        TMsgDlgType type = mtConfirmation, int helpContext = 0)
{
    MessageDialog box("Question?", type, buttons, helpContext);
    // The action has to be queued before exec(), which does not return until the box closes; the
    // zero timer then fires inside the box's own event loop.
    whenModal<MessageDialog>(std::move(action));
    return box.exec();
}

} // namespace

TEST(MessageDlg, ButtonsStandInFixedOrderWithTheirCaptions)
{
    // Nine low bits, one for each of the nine buttons named below.
    const TMsgDlgButtons all = 0x1FF;
    MessageDialog box("x", mtConfirmation, all, 0);
    // The buttons get their places from the layout when the box is shown, and buttonOrder reads
    // those places.
    box.show();
    EXPECT_EQ(buttonOrder(box).join(","),
              "Yes=&Yes,No=&No,OK=OK,Cancel=Cancel,Abort=&Abort,Retry=&Retry,"
              "Ignore=&Ignore,All=&All,Help=&Help");

    // The order does not depend on the order the set was built in.
    MessageDialog some("x", mtConfirmation, btn(mbHelp) | btn(mbCancel) | btn(mbYes), 0);
    some.show();
    EXPECT_EQ(buttonOrder(some).join(","), "Yes=&Yes,Cancel=Cancel,Help=&Help");
}

TEST(MessageDlg, CaptionFollowsTheKind)
{
    const std::pair<TMsgDlgType, QString> cases[] = {
        {mtWarning, "Warning"},         {mtError, "Error"},
        {mtInformation, "Information"}, {mtConfirmation, "Confirm"},
        {mtCustom, QString::fromStdString(applicationTitle())},
    };
    for (const auto &[type, caption] : cases) {
        MessageDialog box("x", type, btn(mbOK), 0);
        EXPECT_EQ(box.windowTitle(), caption);
    }
}

TEST(MessageDlg, DefaultAndEscapeButtons)
{
    struct Case {
        TMsgDlgButtons buttons;
        const char *enter; // object name of the default button, or nullptr
        const char *esc;   // object name of the button Esc presses, or nullptr
    };
    // Together the cases show an order of preference. Enter goes to OK before Yes, and to Retry
    // where neither is present; Esc goes to Cancel, then No, then OK. With Yes, No and OK that
    // makes OK the default while Esc presses No.
    const Case cases[] = {
        {mbOKCancel, "OK", "Cancel"},
        {mbYesNo, "Yes", "No"},
        {mbYesNo | btn(mbCancel), "Yes", "Cancel"},
        {btn(mbYes) | btn(mbNo) | btn(mbOK), "OK", "No"},
        {btn(mbOK), "OK", "OK"},
        {btn(mbAbort) | btn(mbRetry) | btn(mbIgnore), "Retry", nullptr},
        {btn(mbAll) | btn(mbIgnore), nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.buttons);
        MessageDialog box("x", mtConfirmation, c.buttons, 0);
        EXPECT_EQ(box.defaultButton(), c.enter ? button(&box, c.enter) : nullptr);
        EXPECT_EQ(box.escapeButton(), c.esc ? button(&box, c.esc) : nullptr);
    }
}

TEST(MessageDlg, EnterAndEscPressTheirButtons)
{
    // The returned action runs after this call has ended, so the key is captured by value.
    auto key = [](Qt::Key k) {
        return [k](MessageDialog *box) { QTest::keyClick(box, k); };
    };
    EXPECT_EQ(run(mbYesNo | btn(mbCancel), key(Qt::Key_Return)), mrYes);
    EXPECT_EQ(run(mbYesNo | btn(mbCancel), key(Qt::Key_Escape)), mrCancel);
    EXPECT_EQ(run(mbYesNo, key(Qt::Key_Escape)), mrNo);
    // Esc presses the OK button here, so the result is mrOk and not mrCancel.
    EXPECT_EQ(run(btn(mbOK), key(Qt::Key_Escape)), mrOk);
    EXPECT_EQ(run(btn(mbAbort) | btn(mbRetry) | btn(mbIgnore), key(Qt::Key_Return)), mrRetry);
}

TEST(MessageDlg, EscWithoutCancelNoOrOkLeavesTheBoxOpen)
{
    bool stillOpen = false;
    const int result = run(btn(mbAbort) | btn(mbRetry) | btn(mbIgnore), [&](MessageDialog *box) {
        QTest::keyClick(box, Qt::Key_Escape);
        stillOpen = box->isVisible();
        // Esc has left the box open, so the action must close it itself; otherwise the driver
        // would end it after five seconds with kStuckResult.
        button(box, "Abort")->click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, mrAbort);
}

TEST(MessageDlg, EachButtonGivesItsModalResult)
{
    // Help is left out because it does not close the box and so has no modal result.
    const std::pair<const char *, int> cases[] = {
        {"Yes", mrYes},       {"No", mrNo},         {"OK", mrOk},
        {"Cancel", mrCancel}, {"Abort", mrAbort},   {"Retry", mrRetry},
        {"Ignore", mrIgnore}, {"All", mrAll},
    };
    for (const auto &[name, result] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run(0x1FF, [name](MessageDialog *box) { button(box, name)->click(); }), result);
    }
}

TEST(MessageDlg, HelpCallsTheApplicationHelpAndLeavesTheBoxOpen)
{
    std::vector<int> contexts;
    setApplicationHelp([&](int context) { contexts.push_back(context); });
    bool stillOpen = false;
    const int result = run(
        btn(mbOK) | btn(mbHelp),
        [&](MessageDialog *box) {
            button(box, "Help")->click();
            stillOpen = box->isVisible();
            button(box, "OK")->click();
        },
        mtInformation, 1234);
    // The handler is kept outside this test and refers to the local vector, so it is removed
    // before the vector goes away.
    setApplicationHelp(nullptr);
    EXPECT_TRUE(stillOpen);
    // One click gives exactly one call, with the context number the box was built with.
    EXPECT_EQ(contexts, std::vector<int>{1234});
    EXPECT_EQ(result, mrOk);
}

TEST(MessageDlg, ClosingByTheFrameGivesCancel)
{
    // The frame is not the same as Esc: with Yes and No, Esc presses No and gives mrNo, while
    // closing the window gives mrCancel.
    EXPECT_EQ(run(mbYesNo, [](MessageDialog *box) { box->close(); }), mrCancel);
    // A box without buttons can only be closed by its frame.
    EXPECT_EQ(run(0, [](MessageDialog *box) { box->close(); }), mrCancel);
}

TEST(MessageDlg, RealServiceShowsTheBox)
{
    // With no service set, MessageDlg puts up a real MessageDialog, which is what the driver below
    // looks for.
    setDialogService(nullptr);
    QString caption;
    whenModal<MessageDialog>([&](MessageDialog *box) {
        // MessageDlg returns only the result, so the caption has to be read while the box is still
        // up.
        caption = box->windowTitle();
        button(box, "No")->click();
    });
    EXPECT_EQ(MessageDlg("Create it now?", mtWarning, mbYesNo, 0), mrNo);
    EXPECT_EQ(caption, "Warning");
}
