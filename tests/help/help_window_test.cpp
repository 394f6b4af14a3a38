// The help window and the Help menu: which window and control each command leaves
// shown, how the texts are read, and what a missing or oversized file does.
#include "help/help_text.h"
#include "help/help_window.h"
#include "mainwindow/main_window.h"
#include "toolkit/icon.h"
#include "support/scripted_dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

// Readable failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Binary mode keeps each CR, LF and NUL as given, which the line-break and character cases depend
// on. The stream is a temporary, so the file is flushed and closed when the statement ends and a
// topic opened next reads the full text. An existing file is replaced.
void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string kShippedHelp = HORIZEL_SOURCE_DIR "/resources/help/";

// The topics the program ships texts for: help0.hzl, help1.hzl, ... without a gap.
int shippedTopicCount()
{
    int n = 0;
    while (std::filesystem::exists(kShippedHelp + "help" + std::to_string(n) + ".hzl"))
        ++n;
    return n;
}

// What the user sees: each window and each of the help window's three controls
// that take turns, shown or hidden (a control counts as shown when it would show
// with its window).
struct Seen {
    // Cases fill this by position, so the order matters: Seen{true, false, true, false, true} is
    // the main window up, help hidden, and the list and Back set to show. Reordering the fields
    // would silently change the meaning of every such case.
    bool main, help, list, memo, back;
    bool operator==(const Seen &) const = default;
};

// Found by gtest when a comparison fails, so the report names the five flags instead of dumping
// bytes. The flags print as 0 and 1.
std::ostream &operator<<(std::ostream &os, const Seen &s)
{
    return os << "main " << s.main << " help " << s.help << " list " << s.list << " memo "
              << s.memo << " back " << s.back;
}

class HelpWindow : public ::testing::Test {
protected:
    // The files are written before the windows exist, and CreateHelpWindow must run before
    // anything reads Form2, the global the helpers below go through. Dialog calls recorded during
    // start-up are dropped last, so errors() reports just what the test itself provoked.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_programDir = m_dir.path().toStdString() + "/";
        for (int i = 0; i < 8; ++i)
            writeFile(path("help" + std::to_string(i) + ".hzl"),
                      "Topic " + std::to_string(i) + "\r\nsecond line\r\n");
        writeFile(path("about.hzl"), "About Horizel\r\n");
        m_form1 = std::make_unique<TForm1>(m_programDir);
        CreateHelpWindow(m_form1.get());
        m_form1->show();
        m_dialogs.clearCalls();
    }

    // Destroying the main window by hand, rather than leaving it to the fixture's members, lets
    // the check on Form2 run afterwards. A help window that outlived its owner would leave the
    // global set for the next test.
    void TearDown() override
    {
        m_form1.reset();
        EXPECT_EQ(Form2, nullptr) << "the help window lives as long as the main window";
    }

    std::string path(const std::string &name) const { return m_programDir + name; }

    // isHidden() is the widget's own flag, while isVisible() would also be false for a control
    // whose window is hidden. That is how the list can count as shown after Cancel, when the help
    // window itself is gone.
    Seen seen() const
    {
        return {!m_form1->isHidden(), !Form2->isHidden(), !Form2->ListBox1->isHidden(),
                !Form2->Memo1->isHidden(), !Form2->Button2->isHidden()};
    }
    // The plain text joins its lines with \n whatever breaks the file used, so "Topic 0\r\nsecond
    // line\r\n" is expected as "Topic 0\nsecond line".
    QString memo() const { return Form2->Memo1->toPlainText(); }

    // The user's gestures, through the same events the window receives.
    void helpIndex() { m_form1->HelpIndex1->trigger(); }
    // trigger() works on the action itself, so it fires even while the main window and its menu
    // are hidden; TheKeyboardIsOnWhatTheWindowShows calls it with the help window still up.
    void about() { m_form1->About1->trigger(); }
    void doubleClickTopic(int row)
    {
        QListWidget *list = Form2->ListBox1;
        // visualItemRect() answers in viewport coordinates, the same ones doubleClickAt() sends
        // its clicks in, so no mapping is needed.
        doubleClickAt(list->visualItemRect(list->item(row)).center());
    }
    // A double-click as the user makes it: its first click selects what it hits.
    void doubleClickAt(QPoint p)
    {
        // An item view gets its mouse events through its viewport; clicks sent to the list widget
        // itself would not hit the rows.
        QWidget *viewport = Form2->ListBox1->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, p);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, p);
    }
    void back() { QTest::mouseClick(Form2->Button2, Qt::LeftButton); }
    void cancel() { QTest::mouseClick(Form2->Button1, Qt::LeftButton); }
    void closeBox() { Form2->close(); }
    // The keyboard: arrows to a topic, Return; Esc wherever the keyboard is.
    void returnOnTopic(int row)
    {
        // Keyboard focus is granted only in an active window, so activation is awaited before
        // setFocus().
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form2));
        Form2->ListBox1->setFocus();
        // Making the row current also selects it, as arrow keys would, so Return acts on this
        // topic.
        Form2->ListBox1->setCurrentRow(row);
        QTest::keyClick(Form2->ListBox1, Qt::Key_Return);
    }
    void escape()
    {
        // Until a window is active there may be no focus widget at all, and keyClick() needs a
        // real one. Sending Esc to whichever control has focus also checks that the list and the
        // memo both let it reach the window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    // Holds the texts of error dialogs alone. An empty result therefore says that no error was
    // shown, not that no dialog of another kind was.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> out;
        for (const auto &c : m_dialogs.callsOf(ScriptedDialogs::Call::Error))
            out.push_back(c.text);
        return out;
    }

    // Members are destroyed in reverse order: the main window, already reset in TearDown, then the
    // dialog scope, the dialogs, and last the folder with its files. Keep m_dialogs above m_scope,
    // which is built from it.
    QTemporaryDir m_dir;
    // Ends in a slash, because path() and the program simply append file names to it.
    std::string m_programDir;
    ScriptedDialogs m_dialogs;
    ScriptedDialogs::Scope m_scope{m_dialogs};
    std::unique_ptr<TForm1> m_form1;
};

// The first size's places are what the larger sizes are scaled from
// (GrowsInProportionWithItsText), so a control moved here moves at every size. The
// topics are what the user reads to pick a text: one for each text shipped, and each
// must name the text it opens, whose title the shipped files carry
// (HelpText.ShippedTextsOpenWithTheirTopicsTitle), so that a reworded topic must be a
// change made on purpose, with its text.
TEST_F(HelpWindow, StartsHiddenWithItsLayoutTopicsAndIcon)
{
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(seen(), (Seen{true, false, true, false, false}));
    EXPECT_EQ(Form2->objectName(), "Form2");
    EXPECT_EQ(Form2->windowTitle(), "HZL HELP");
    EXPECT_FALSE(Form2->windowIcon().isNull());
    EXPECT_FALSE(programIcon().pixmap(32, 32).isNull());
    EXPECT_EQ(Form2->pos(), QPoint(156, 111));

    EXPECT_EQ(Form2->ListBox1->objectName(), "ListBox1");
    EXPECT_EQ(Form2->ListBox1->geometry(), QRect(24, 8, 241, 113));
    EXPECT_EQ(Form2->Button1->geometry(), QRect(192, 184, 57, 25));
    EXPECT_EQ(Form2->Button1->text(), "Cancel");
    EXPECT_EQ(Form2->Button2->geometry(), QRect(136, 184, 49, 25));
    EXPECT_EQ(Form2->Button2->text(), "Back");
    EXPECT_EQ(Form2->Memo1->geometry(), QRect(16, 8, 297, 153));
    EXPECT_TRUE(Form2->Memo1->isReadOnly());
    EXPECT_EQ(Form2->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Form2->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    ASSERT_EQ(Form2->ListBox1->count(), shippedTopicCount());
    for (int i = 0; i < Form2->ListBox1->count(); ++i) {
        const QString text = Form2->ListBox1->item(i)->text();
        EXPECT_TRUE(text.size() > 1 && text.front() == u' ' && text[1] != u' ') << text.toStdString();
        EXPECT_EQ(Form2->ListBox1->visualItemRect(Form2->ListBox1->item(i)).height(), 13);
    }
}

enum class Gesture { HelpIndex, About, Topic0, Topic2, Topic3, ReturnOnTopic2, Back, Cancel, Esc, CloseBox };

// The gestures are played in order on one window, so each starts from the state the one before it
// left. The expected state and memo text are compared once, after the last gesture.
struct VisibilityCase {
    const char *name;
    std::vector<Gesture> gestures;
    Seen expected;
    const char *memoText;
    // Without this, gtest would print the parameter as raw bytes; the case name is enough to find
    // it in the table.
    friend void PrintTo(const VisibilityCase &c, std::ostream *os) { *os << c.name; }
};

class HelpWindowVisibility : public HelpWindow,
                             public ::testing::WithParamInterface<VisibilityCase> {
protected:
    void play(Gesture g)
    {
        // There is no default, so a compiler that warns about unhandled enumerators points here
        // when a Gesture is added without its action.
        switch (g) {
        case Gesture::HelpIndex: helpIndex(); break;
        case Gesture::About: about(); break;
        case Gesture::Topic0: doubleClickTopic(0); break;
        case Gesture::Topic2: doubleClickTopic(2); break;
        case Gesture::Topic3: doubleClickTopic(3); break;
        case Gesture::Back: back(); break;
        case Gesture::Cancel: cancel(); break;
        case Gesture::ReturnOnTopic2: returnOnTopic(2); break;
        case Gesture::Esc: escape(); break;
        case Gesture::CloseBox: closeBox(); break;
        }
    }
};

TEST_P(HelpWindowVisibility, EachCommandLeavesOneOfListAndMemo)
{
    // A wrong step in the middle shows up only through what it leaves at the end, which is why the
    // table holds both short sequences and the longer ones that extend them.
    for (Gesture g : GetParam().gestures)
        play(g);
    EXPECT_EQ(seen(), GetParam().expected);
    EXPECT_EQ(memo(), QString::fromUtf8(GetParam().memoText));
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

using G = Gesture;
constexpr Seen kIndex{false, true, true, false, false};
// Reached when Cancel left a topic earlier: Cancel puts the list back but does not hide Back, so
// the next Help Index shows both. Pressing Back then leads to kIndex.
constexpr Seen kIndexWithBack{false, true, true, false, true};
constexpr Seen kTopic{false, true, false, true, true};

// Cancel and the close box differ. From topic 3 the close box leaves memo and Back as they were,
// {true, false, false, true, true}, and the next Help Index swaps the memo for the list; Cancel
// makes that swap at once. No gesture clears the memo, so its old text is expected even while it
// is hidden. The lambda turns case names into test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, HelpWindowVisibility,
    ::testing::Values(
        VisibilityCase{"HelpIndexShowsTheList", {G::HelpIndex}, kIndex, ""},
        VisibilityCase{"FirstTopicReadsHelp0", {G::HelpIndex, G::Topic0}, kTopic,
                       "Topic 0\nsecond line"},
        VisibilityCase{"FourthTopicReadsHelp3", {G::HelpIndex, G::Topic3}, kTopic,
                       "Topic 3\nsecond line"},
        VisibilityCase{"ReturnOpensTheTopicAtTheKeyboard", {G::HelpIndex, G::ReturnOnTopic2}, kTopic,
                       "Topic 2\nsecond line"},
        VisibilityCase{"EscFromATopicLeavesAsCancelDoes", {G::HelpIndex, G::ReturnOnTopic2, G::Esc},
                       Seen{true, false, true, false, true}, "Topic 2\nsecond line"},
        VisibilityCase{"EscFromTheListLeavesAsCancelDoes", {G::HelpIndex, G::Esc},
                       Seen{true, false, true, false, false}, ""},
        VisibilityCase{"BackReturnsToTheListAndKeepsTheText",
                       {G::HelpIndex, G::Topic3, G::Back}, kIndex, "Topic 3\nsecond line"},
        VisibilityCase{"CancelBringsBackTheMainWindowAndKeepsBack",
                       {G::HelpIndex, G::Topic2, G::Cancel},
                       Seen{true, false, true, false, true}, "Topic 2\nsecond line"},
        VisibilityCase{"HelpIndexAfterCancelShowsBack",
                       {G::HelpIndex, G::Topic2, G::Cancel, G::HelpIndex}, kIndexWithBack,
                       "Topic 2\nsecond line"},
        VisibilityCase{"BackThenHidesItselfAndLeavesTheList",
                       {G::HelpIndex, G::Topic2, G::Cancel, G::HelpIndex, G::Back}, kIndex,
                       "Topic 2\nsecond line"},
        VisibilityCase{"AboutFromTheMainWindow", {G::About},
                       Seen{false, true, false, true, false}, "About Horizel"},
        VisibilityCase{"AboutAfterATopicKeepsBack",
                       {G::HelpIndex, G::Topic2, G::Cancel, G::About}, kTopic,
                       "About Horizel"},
        VisibilityCase{"BackFromAboutReturnsToTheList",
                       {G::HelpIndex, G::Topic2, G::Cancel, G::About, G::Back}, kIndex,
                       "About Horizel"},
        VisibilityCase{"CancelFromAbout", {G::About, G::Cancel},
                       Seen{true, false, true, false, false}, "About Horizel"},
        VisibilityCase{"CloseBoxBringsBackTheMainWindowAndKeepsTheState",
                       {G::HelpIndex, G::Topic3, G::CloseBox},
                       Seen{true, false, false, true, true}, "Topic 3\nsecond line"},
        VisibilityCase{"HelpIndexAfterCloseBoxShowsTheList",
                       {G::HelpIndex, G::Topic3, G::CloseBox, G::HelpIndex}, kIndexWithBack,
                       "Topic 3\nsecond line"}),
    [](const auto &info) { return std::string(info.param.name); });

// Each step asks for the focus after a swap of list and memo, since the control that had it has
// just been hidden.
TEST_F(HelpWindow, TheKeyboardIsOnWhatTheWindowShows)
{
    helpIndex();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    EXPECT_TRUE(Form2->ListBox1->hasFocus()) << "the topics";
    returnOnTopic(1);
    EXPECT_TRUE(Form2->Memo1->hasFocus()) << "the topic's text";
    back();
    EXPECT_TRUE(Form2->ListBox1->hasFocus()) << "the topics again";
    about();
    EXPECT_TRUE(Form2->Memo1->hasFocus()) << "the about text";
}

TEST_F(HelpWindow, ScreenReadersMeetAWindowNamedControlsAndTopicsThatOpen)
{
    helpIndex();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Form2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "HZL HELP");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form2->Memo1)->text(QAccessible::Name), "Help text");

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(Form2->ListBox1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Help topics");
    ASSERT_EQ(list->childCount(), 8);
    QAccessibleInterface *topic = list->child(3);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic, list->child(3)) << "the same topic every time a reader asks";
    EXPECT_EQ(list->indexOfChild(topic), 3);
    EXPECT_EQ(topic->parent(), list);
    EXPECT_EQ(topic->role(), QAccessible::ListItem);
    // The spoken name lacks the leading space that the topic's text in the list carries.
    EXPECT_EQ(topic->text(QAccessible::Name), "How does HZL work ?");
    // Both rect() and childAt() use screen coordinates, so the centre of a topic must lead back to
    // the same topic.
    EXPECT_EQ(list->childAt(topic->rect().center().x(), topic->rect().center().y()), topic);

    // The reader's default action, the first it is offered, opens the topic.
    QAccessibleActionInterface *actions = topic->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    EXPECT_EQ(actions->actionNames().first(), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(actions->localizedActionName(actions->actionNames().first()), "Open topic");
    // Runs the reader's action with no mouse or key event, and must end where a double-click on
    // row 3 does: memo and Back shown, help3.hzl read.
    actions->doAction(actions->actionNames().first());
    EXPECT_EQ(seen(), (Seen{false, true, false, true, true}));
    EXPECT_EQ(memo(), "Topic 3\nsecond line");
    EXPECT_TRUE(errors().empty());
}

// Topic 2 is read first so that the memo has a text to keep. The failed topic 5 still switches to
// the memo with Back, so the user sees topic 2's text after the error and can return to the list.
TEST_F(HelpWindow, MissingTopicFileIsReportedWithItsPathAndTheMemoKeepsItsText)
{
    std::filesystem::remove(path("help5.hzl"));
    helpIndex();
    doubleClickTopic(2);
    back();
    doubleClickTopic(5);

    EXPECT_EQ(errors(), std::vector<std::string>{"Cannot open file " + path("help5.hzl") + "."});
    EXPECT_EQ(seen(), kTopic);
    EXPECT_EQ(memo(), "Topic 2\nsecond line");

    back();
    EXPECT_EQ(seen(), kIndex);
    cancel();
    // Back was pressed before Cancel here, so it is hidden, unlike after a Cancel straight from a
    // topic.
    EXPECT_EQ(seen(), (Seen{true, false, true, false, false}));
}

TEST_F(HelpWindow, MissingAboutFileIsReportedAndTheMemoStaysEmpty)
{
    std::filesystem::remove(path("about.hzl"));
    about();
    EXPECT_EQ(errors(), std::vector<std::string>{"Cannot open file " + path("about.hzl") + "."});
    // The window opens on an empty memo in spite of the error. Back stays hidden because no topic
    // was opened before.
    EXPECT_EQ(seen(), (Seen{false, true, false, true, false}));
    EXPECT_EQ(memo(), "");
}

// Blank space below the topics is no choice: nothing opens and nothing is reported,
// whether or not a topic read earlier is still selected.
TEST_F(HelpWindow, DoubleClickOnBlankSpaceDoesNothing)
{
    for (bool earlierTopic : {false, true}) {
        SCOPED_TRACE(earlierTopic ? "a topic still selected" : "nothing selected");
        helpIndex();
        QListWidget *list = Form2->ListBox1;
        if (earlierTopic) {
            doubleClickTopic(2);
            back();
            ASSERT_EQ(Form2->ListBox1ItemIndex(), 2);
        } else {
            list->clearSelection();
        }
        const QString memoBefore = memo();
        const Seen before = seen();
        // Below the last topic. Topics wider than the list (as on a platform without
        // fonts, which draws each letter as a box) bring a horizontal scroll bar that
        // takes that space: the list is then made taller to have some.
        const int topicsEnd = list->visualItemRect(list->item(list->count() - 1)).bottom() + 1;
        constexpr int kBlank = 4;
        if (list->viewport()->height() < topicsEnd + kBlank)
            list->resize(list->width(), list->height() + topicsEnd + kBlank - list->viewport()->height());
        const QPoint blank(10, list->viewport()->height() - 2);
        ASSERT_GE(blank.y(), topicsEnd);
        ASSERT_FALSE(list->indexAt(blank).isValid());
        doubleClickAt(blank);

        EXPECT_TRUE(errors().empty());
        EXPECT_EQ(seen(), before);
        EXPECT_EQ(memo(), memoBefore);
    }
    // The handler itself, with no topic selected, does nothing either.
    Form2->ListBox1->clearSelection();
    Form2->ListBox1DblClick();
    EXPECT_TRUE(errors().empty());
    EXPECT_TRUE(Form2->Memo1->isHidden());
}

// Enlarged, the window draws its controls and text larger in proportion, so that
// the texts keep their line breaks; it does not go below its first size.
TEST_F(HelpWindow, GrowsInProportionWithItsText)
{
    helpIndex();
    doubleClickTopic(3);
    const QSize first = Form2->size();
    // For a plain text edit the document's height is counted in lines, not pixels, so an equal
    // number after enlarging means that the text wraps as before.
    const int firstLines = Form2->Memo1->document()->documentLayout()->documentSize().height();
    Form2->resize(first * 2);
    // Lets pending resize and layout events run before the geometry is read.
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(Form2->scale(), 2.0);
    EXPECT_EQ(Form2->Memo1->geometry(), QRect(32, 16, 594, 306));
    EXPECT_EQ(Form2->ListBox1->geometry(), QRect(48, 16, 482, 226));
    EXPECT_EQ(Form2->Button1->geometry(), QRect(384, 368, 114, 50));
    EXPECT_EQ(Form2->Button2->geometry(), QRect(272, 368, 98, 50));
    EXPECT_EQ(Form2->Memo1->font().pixelSize(), 22);
    EXPECT_EQ(Form2->Button1->font().pixelSize(), 22);
    EXPECT_EQ(Form2->ListBox1->visualItemRect(Form2->ListBox1->item(1)).top(), 26);
    // As many lines as at the first size: none of them wraps anew.
    EXPECT_EQ(Form2->Memo1->document()->documentLayout()->documentSize().height(), firstLines);

    // Far below the first size, so the window must stop at that size and bring back the unscaled
    // places and the 11-pixel font.
    Form2->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form2->size(), first);
    EXPECT_EQ(Form2->Memo1->geometry(), QRect(16, 8, 297, 153));
    EXPECT_EQ(Form2->Memo1->font().pixelSize(), 11);
}

TEST_F(HelpWindow, ClocksKeepTickingWhileTheMainWindowIsHidden)
{
    helpIndex();
    ASSERT_TRUE(m_form1->isHidden());
    // The spy sees the main window's own timer. wait() returns true as soon as a tick arrives and
    // false after two seconds without one; the second wait repeats this with a topic open.
    QSignalSpy ticks(m_form1->Timer1, &QTimer::timeout);
    EXPECT_TRUE(ticks.wait(2000));
    doubleClickTopic(1);
    EXPECT_TRUE(ticks.wait(2000));
}

struct TextCase {
    const char *name;
    // A std::string rather than a C string, so that a case can hold a NUL byte.
    std::string bytes;
    const char *shown; // UTF-8
    friend void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }
};

class HelpWindowText : public HelpWindow, public ::testing::WithParamInterface<TextCase> {};

TEST_P(HelpWindowText, FileIsShownWithItsLineBreaksAndCharacters)
{
    // Replaces the text SetUp wrote. The file is read when the topic is opened, so writing it
    // after the window was created is early enough.
    writeFile(path("help0.hzl"), GetParam().bytes);
    helpIndex();
    doubleClickTopic(0);
    EXPECT_EQ(errors(), std::vector<std::string>{});
    EXPECT_EQ(memo(), QString::fromUtf8(GetParam().shown));
}

// One final line break is dropped and empty lines inside are kept. Bytes that are not valid UTF-8
// are read as Windows-1252: \xE9 before a space cannot be UTF-8, so it becomes é. The NUL case
// passes its length, 5+2+4+1+6 = 18, because a literal alone would end at the NUL. A hex escape
// takes in every hex digit after it, so take care with a letter a to f right behind one.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpWindowText,
    ::testing::Values(
        TextCase{"CrLf", "one\r\ntwo\r\n\r\nfour\r\n", "one\ntwo\n\nfour"},
        TextCase{"LoneLf", "one\ntwo\n\nfour\n", "one\ntwo\n\nfour"},
        TextCase{"LoneCr", "one\rtwo\r\rfour\r", "one\ntwo\n\nfour"},
        TextCase{"MixedAndNoFinalBreak", "one\rtwo\r\nthree\nfour", "one\ntwo\nthree\nfour"},
        TextCase{"Utf8", "caf\xC3\xA9 \xE2\x82\xAC 12\xC2\xB0", "caf\u00e9 \u20ac 12\u00b0"},
        TextCase{"Utf8ByteOrderMark", "\xEF\xBB\xBFtext", "text"},
        TextCase{"Windows1252",
                 "caf\xE9 \x80 \x93quoted\x94 \x85 \x8A\x9F \xC0\xFF",
                 "caf\u00e9 \u20ac \u201cquoted\u201d \u2026 \u0160\u0178 \u00c0\u00ff"},
        TextCase{"Windows1252UnassignedBytesKeepTheirNumber", "a\x81\x8D\x8F\x90\x9D",
                 "a\u0081\u008d\u008f\u0090\u009d"},
        TextCase{"NulEndsTheText", std::string("shown\r\nalso\0hidden", 18), "shown\nalso"},
        TextCase{"Empty", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HelpWindow, FileLargerThanTheMemoShowsItsFirstLinesAndSaysSo)
{
    helpIndex();
    doubleClickTopic(2);
    back();
    writeFile(path("help4.hzl"), "First line\r\nSecond line\r\n" + std::string(helptext::kMemoCapacityBytes, 'x'));
    doubleClickTopic(4);
    EXPECT_EQ(errors(), std::vector<std::string>{"Text exceeds memo capacity. " + path("help4.hzl")
                                                 + " is longer than the window holds: it shows the text's first lines."});
    EXPECT_EQ(memo(), "First line\nSecond line");
}

TEST_F(HelpWindow, FileOfExactlyTheCapacityIsShown)
{
    std::string text;
    while (text.size() < helptext::kMemoCapacityBytes)
        text += std::string(63, 'x') + "\n";
    // The text grows by 64 bytes at a time, so it lands on the capacity only if that is a multiple
    // of 64. A capacity that is not would stop the test here instead of testing a wrong size.
    ASSERT_EQ(text.size(), helptext::kMemoCapacityBytes);
    writeFile(path("help4.hzl"), text);
    helpIndex();
    doubleClickTopic(4);
    EXPECT_TRUE(errors().empty());
    // The line break at the very end adds no empty line.
    EXPECT_EQ(memo().size(), qsizetype(helptext::kMemoCapacityBytes - 1));
}

TEST(HelpText, ShippedTextsOpenWithTheirTopicsTitleAndKeepShortLines)
{
    QWidget main;
    TForm2 form(&main, kShippedHelp);
    const int topics = form.ListBox1->count();
    ASSERT_GT(topics, 0);
    for (int i = 0; i <= topics; ++i) {
        const std::string file = i < topics ? form.topicFile(i) : form.aboutFile();
        const QString text = helptext::memoText(helptext::readMemoFile(file));
        ASSERT_FALSE(text.isEmpty()) << file;
        const QStringList lines = text.split(u'\n');
        if (i < topics) {
            // " How does HZL work ?" opens its text as "HOW DOES HZL WORK ?".
            QString title = form.ListBox1->item(i)->text().trimmed();
            if (title.endsWith(u'.'))
                title.chop(1);
            EXPECT_EQ(lines.first(), title.toUpper()) << file;
        }
        for (const QString &line : lines)
            EXPECT_LE(line.size(), 70) << file << ": " << line.toStdString();
    }
}

TEST(HelpText, HugeFileIsRefusedAfterReadingOnePastTheCapacity)
{
    // Four gigabytes of nothing, of which only a bounded read comes back.
    QTemporaryDir dir;
    const std::string p = dir.path().toStdString() + "/help0.hzl";
    { std::ofstream create(p); }
    // Through the library's own 64-bit size: Windows' truncate takes a 32-bit one.
    constexpr std::uintmax_t kFourGigabytes = std::uintmax_t{1} << 32;
    std::filesystem::resize_file(p, kFourGigabytes);
    ASSERT_EQ(std::filesystem::file_size(p), kFourGigabytes);
    bool cut = false;
    EXPECT_EQ(helptext::readMemoFile(p, &cut, 1000), "");
    EXPECT_TRUE(cut);
}

TEST(HelpText, DeviceIsNeverRead)
{
    try {
        helptext::readMemoFile("/dev/zero", nullptr, 1000);
        FAIL() << "a device was read";
    } catch (const EFOpenError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file /dev/zero");
    }
}

// A language's folder beside the English files gives the topics and About it has;
// every other file, and a language with no folder, is the English one. The first of
// the user's languages that has a file wins, file by file.
TEST_F(HelpWindow, EachFileInTheFirstLanguageThatHasItElseEnglish)
{
    std::filesystem::create_directory(path("xx"));
    std::filesystem::create_directory(path("yy"));
    writeFile(path("xx/help1.hzl"), "Sujet 1\r\n");
    writeFile(path("xx/about.hzl"), "A propos\r\n");
    writeFile(path("yy/help1.hzl"), "Thema 1\r\n");
    writeFile(path("yy/help2.hzl"), "Thema 2\r\n");
    Form2->setLanguageFolders({"zz", "xx", "yy"});

    helpIndex();
    const struct {
        int topic;
        QString text;
    } cases[] = {
        {1, "Sujet 1"},                 // the first language with the file
        {2, "Thema 2"},                 // a later language where the first has none
        {0, "Topic 0\nsecond line"},    // English where no language has it
    };
    for (const auto &c : cases) {
        doubleClickTopic(c.topic);
        EXPECT_EQ(memo(), c.text) << "topic " << c.topic;
        back();
    }
    cancel();
    about();
    EXPECT_EQ(memo(), "A propos");
    EXPECT_TRUE(errors().empty());

    // A language is a folder's name, never a path out of the help folder.
    Form2->setLanguageFolders({"../" + m_dir.path().toStdString() + "/xx", "."});
    EXPECT_EQ(Form2->topicFile(1), path("help1.hzl"));
}

// On POSIX systems a folder can be opened for reading and only the read fails, so a successful
// open is not proof of a file. It must be reported as an open error, not shown as an empty text.
TEST(HelpText, FolderCannotBeOpened)
{
    QTemporaryDir dir;
    const std::string p = dir.path().toStdString();
    try {
        helptext::readMemoFile(p);
        FAIL() << "a folder was read";
    } catch (const EFOpenError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + p);
    }
}

TEST(HelpText, Windows1252IsTheCodePageOnEveryByte)
{
    // Told by ICU's table of the code page, where Qt has one (a Qt built without
    // ICU, as the Windows build's is, knows no Windows-1252).
    QStringDecoder codePage("windows-1252");
    if (!codePage.isValid())
        GTEST_SKIP() << "this Qt has no Windows-1252 decoder to compare with";
    std::string every;
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    const QString expected = codePage.decode(QByteArrayView(every.data(), qsizetype(every.size())));
    const QString decoded = helptext::fromWindows1252(every);
    ASSERT_EQ(expected.size(), 256);
    ASSERT_EQ(decoded.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(decoded[b].unicode(), expected[b].unicode()) << "byte " << b;
}

// \x9F is the last byte that Windows-1252 maps elsewhere, to U+0178. From \xA0 on the byte's value
// is the code point, so \xBF gives U+00BF and \xFF gives U+00FF.
TEST(HelpText, Windows1252AboveTheTableIsLatin1)
{
    // Checked on the text itself: the memo shows a no-break space as a blank.
    EXPECT_EQ(helptext::memoText("\x9F\xA0\xBF\xFF"), QString::fromUtf8("\u0178\u00a0\u00bf\u00ff"));
}

} // namespace
