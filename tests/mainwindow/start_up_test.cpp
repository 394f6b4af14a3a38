// Start-up: the window's controls, the settings file and the four slots.
#include "main_window_support.h"

#include "toolkit/widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <sys/stat.h>

using namespace mainwindow_test;

namespace {

// Slot order is kept, so position n is panel n + 1. An empty string stands for a slot without a
// zone, and expectedLabelTexts() relies on that.
std::vector<std::string> slotNames(const TForm1 &f)
{
    std::vector<std::string> names;
    for (const auto &slot : f.Slots)
        names.push_back(slot.DisplayName);
    return names;
}

// Reads the text on screen rather than the slots. Comparing it with slotNames() position by
// position therefore also checks that each label belongs to the right slot.
std::vector<std::string> nameLabelTexts(const TForm1 &f)
{
    std::vector<std::string> texts;
    for (TLabel *label : f.nameLabels())
        texts.push_back(label->text().toStdString());
    return texts;
}

// The name a slot's label should show: its zone's, or for a slot without one, a
// plain word that no zone is chosen.
std::vector<std::string> expectedLabelTexts(const std::vector<std::string> &slotNames)
{
    // The names {"A", ""} become {"A", "No zone chosen"}; a name that is set passes through
    // unchanged.
    std::vector<std::string> texts;
    for (const auto &name : slotNames)
        texts.push_back(name.empty() ? "No zone chosen" : name);
    return texts;
}

// Bias follows the Windows rule UTC = local time + bias, in minutes, so a zone five hours ahead of
// UTC gives -300. A slot without a zone also reads 0, the same as zone 0, so the biases need the
// names beside them to tell the two apart.
std::vector<win::LONG> slotBiases(const TForm1 &f)
{
    std::vector<win::LONG> biases;
    for (const auto &slot : f.Slots)
        biases.push_back(slot.ZoneInfo.Bias);
    return biases;
}

} // namespace

// The first size's places are what every larger size is scaled from (window size
// tests), and the controls' names are how the tests, the end-to-end scripts and a
// reader of the code find them; a control moved, renamed or given another parent
// fails here first. The menu items are checked by what the user reads on them.
TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThem)
{
    TForm1 &f = start();
    EXPECT_EQ(f.windowTitle(), "Horizel");
    EXPECT_EQ(f.pos(), QPoint(251, 72));
    EXPECT_EQ(f.ClientArea->size(), QSize(258, 368));

    // Positions are relative to the parent. The four clock panels are 73 high and start 80 apart,
    // which leaves a gap of 7. ListBox1 has the same corner as Panel1 and reaches down to 209,
    // over Panel2 and part of panel3, so it has to start hidden.
    struct Place {
        const char *name;
        QRect rect; // size 0: the label sizes itself
        QWidget *parent;
    } places[] = {
        {"Panel1", {8, 8, 241, 73}, f.ClientArea},    {"Panel2", {8, 88, 241, 73}, f.ClientArea},
        {"panel3", {8, 168, 241, 73}, f.ClientArea},  {"panel4", {8, 248, 241, 73}, f.ClientArea},
        {"Panel5", {8, 328, 241, 25}, f.ClientArea},  {"ListBox1", {8, 8, 241, 201}, f.ClientArea},
        {"Label12", {8, 0, 0, 0}, f.Panel1},          {"Label23", {8, 24, 0, 0}, f.Panel1},
        {"Label6", {80, 24, 0, 0}, f.Panel1},         {"Label7", {8, 40, 0, 0}, f.Panel1},
        {"Label13", {8, 0, 0, 0}, f.Panel2},          {"Label8", {8, 40, 0, 0}, f.Panel2},
        {"Label18", {8, 0, 0, 0}, f.panel3},          {"Label16", {8, 40, 0, 0}, f.panel3},
        {"Label10", {8, 0, 0, 0}, f.panel4},          {"Label9", {8, 40, 0, 0}, f.panel4},
        {"Label26", {8, 24, 0, 0}, f.panel4},         {"Label11", {80, 24, 0, 0}, f.panel4},
        {"Label15", {0, 4, 0, 0}, f.Panel5},          {"Label17", {40, 4, 0, 0}, f.Panel5},
        {"Label20", {104, 4, 0, 0}, f.Panel5},
    };
    for (const auto &p : places) {
        // findChild() searches the whole tree under the form, so finding the name does not prove
        // where the control sits; the parent is compared separately below.
        auto *w = f.findChild<QWidget *>(QString::fromLatin1(p.name));
        // Ends the test here on a missing control, because the lines below dereference the
        // pointer.
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->parentWidget(), p.parent) << p.name;
        EXPECT_EQ(w->pos(), p.rect.topLeft()) << p.name;
        if (!p.rect.size().isEmpty()) {
            EXPECT_EQ(w->size(), p.rect.size()) << p.name;
        }
    }

    EXPECT_EQ(f.Label15->text(), "GMT: ");
    // A negative height gives the size of the characters themselves, without the extra leading of
    // the line; -13 comes out as a 13 pixel font.
    EXPECT_EQ(f.Label12->Font().Height(), -13);
    EXPECT_EQ(f.Label7->Font().Height(), -16);
    EXPECT_EQ(f.Label7->Color(), clNone);
    EXPECT_EQ(f.Panel1->Color(), cl3DLight);
    EXPECT_EQ(f.Panel5->Color(), clInactiveBorder);
    EXPECT_EQ(f.Color(), clBtnFace);
    // isVisible() is false for every child of a window that is not on screen, so it would prove
    // nothing there. isVisibleTo() tells whether the list itself is hidden within the form.
    EXPECT_FALSE(f.ListBox1->isVisibleTo(&f));
    EXPECT_EQ(f.ListBox1->toolTip(), "Double-click to change to this zone");
    // Row 1 must exist before its rectangle is asked for. Its top is where row 0 ends, so 13 is
    // the height of one row.
    ASSERT_GT(f.ListBox1->count(), 1);
    EXPECT_EQ(f.ListBox1->visualItemRect(f.ListBox1->item(1)).top(), 13);
    EXPECT_TRUE(f.Timer1->isActive());
    // At 450 ms the timer fires about twice in each second, so a clock is at most about half a
    // second late in showing a new one.
    EXPECT_EQ(f.Timer1->interval(), 450);

    // Each pair is the action's object name, used to find it, and the text the user reads.
    const char *items[][2] = {{"Panelcolor1", "Panel Color"},   {"Backgroundcolor1", "Background Color"},
                              {"LabelColor1", "Label Color"},   {"DefaultColors1", "Default Colors"},
                              {"Exit1", "Exit"},                {"HelpIndex1", "Help Index"},
                              {"About1", "About"}};
    for (const auto &item : items) {
        auto *action = f.findChild<QAction *>(QString::fromLatin1(item[0]));
        ASSERT_NE(action, nullptr) << item[0];
        // The & marks the letter that picks the item from the keyboard.
        EXPECT_EQ(action->text().remove(u'&'), item[1]);
    }
    EXPECT_EQ(f.File1->title().remove(u'&'), "File");
    EXPECT_EQ(f.Help1->title().remove(u'&'), "Help");
}

// What each settings line binds, told by the stated offsets of the stand-in zones.
class StartUpSettings : public StandInCatalogueTest {};

// No settings file is put in place before start(), so the one read back was written by start-up
// itself. Line n holds the catalogue index for slot n, and the last line ends in CR LF too.
TEST_F(StartUpSettings, FirstStartWritesTheDefaultFileAndBindsZonesZeroToThree)
{
    TForm1 &f = start();
    EXPECT_EQ(readFile(settingsPath()), "0\r\n1\r\n2\r\n3\r\n");
    EXPECT_EQ(f.ProgramDir, dir);
    EXPECT_EQ(slotNames(f), (std::vector<std::string>{zoneName(0), zoneName(1), zoneName(2), zoneName(3)}));
    EXPECT_EQ(nameLabelTexts(f), slotNames(f));
    // A shorter list would make item(i) null in the loop below, so a wrong count ends the test.
    ASSERT_EQ(f.ListBox1->count(), zoneCount());
    for (int i = 0; i < zoneCount(); ++i)
        EXPECT_EQ(f.ListBox1->item(i)->text().toStdString(), zoneName(i));
    EXPECT_TRUE(errors().empty());
}

TEST_F(StartUpSettings, SettingsFilesThatReadWell)
{
    // The UTF-16 cases pass their length because the text contains zero bytes, at which a plain
    // literal would be cut off: 2 bytes of mark plus 12 units of 2 make 26, and 2 plus 7 units of
    // 2 make 16. The literals are split before digits because "\0" followed by "3" in one literal
    // would be read as a single octal escape, and a \x escape would likewise swallow the digit.
    struct Case {
        const char *what;
        std::string bytes;
        std::vector<win::LONG> biases;
        std::vector<std::string> names;
    } cases[] = {
        {"four fives, the last without a line end",
         "5\r\n5\r\n5\r\n5",
         {-300, -300, -300, -300},
         {zoneName(5), zoneName(5), zoneName(5), zoneName(5)}},
        {"lone LF",
         "3\n2\n1\n0\n",
         {-180, -120, -60, 0},
         {zoneName(3), zoneName(2), zoneName(1), zoneName(0)}},
        {"blank, plus, hex, minus zero",
         " 7\r\n+2\r\n$A\r\n-0\r\n",
         {-420, -120, -600, 0},
         {zoneName(7), zoneName(2), zoneName(10), zoneName(0)}},
        {"six lines: the last two mean nothing",
         "1\r\n2\r\n3\r\n4\r\nx\r\n\r\n",
         {-60, -120, -180, -240},
         {zoneName(1), zoneName(2), zoneName(3), zoneName(4)}},
        {"indexes outside the catalogue: no zone, no message",
         "-1\r\n12\r\n$FFFFFFFF\r\n11\r\n",
         {0, 0, 0, -330},
         {"", "", "", zoneName(11)}},
        {"far outside, negative, hex past the end",
         "5000\r\n-5\r\n$ff\r\n139\r\n",
         {0, 0, 0, 0},
         {"", "", "", ""}},
        // Files from other editors: the same zones as the plain file "3 2 1 0".
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "3\r\n2\r\n1\r\n0\r\n",
         {-180, -120, -60, 0},
         {zoneName(3), zoneName(2), zoneName(1), zoneName(0)}},
        {"UTF-16 LE with its mark",
         std::string("\xFF\xFE"
                     "3\0\r\0\n\0"
                     "2\0\r\0\n\0"
                     "1\0\r\0\n\0"
                     "0\0\r\0\n\0",
                     26),
         {-180, -120, -60, 0},
         {zoneName(3), zoneName(2), zoneName(1), zoneName(0)}},
        {"UTF-16 BE with its mark, lone LF",
         std::string("\xFE\xFF"
                     "\0"
                     "3\0\n\0"
                     "2\0\n\0"
                     "1\0\n\0"
                     "0",
                     16),
         {-180, -120, -60, 0},
         {zoneName(3), zoneName(2), zoneName(1), zoneName(0)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(settingsPath(), c.bytes);
        // The fixture lives through all the cases, so messages recorded in one would otherwise
        // count against the next.
        dialogs.clearCalls();
        TForm1 &f = start();
        EXPECT_EQ(slotBiases(f), c.biases);
        EXPECT_EQ(slotNames(f), c.names);
        EXPECT_EQ(nameLabelTexts(f), expectedLabelTexts(c.names));
        // A slot without a zone shows no date, time or weekday: no UTC posing as a zone.
        f.Timer1Timer();
        for (int n = 0; n < 4; ++n) {
            // The comparisons work both ways: a slot without a zone must show nothing, and a slot
            // with one must show something in all three labels.
            const bool blank = c.names[n].empty();
            EXPECT_EQ(f.dateLabels()[n]->text().isEmpty(), blank) << n;
            EXPECT_EQ(f.timeLabels()[n]->text().isEmpty(), blank) << n;
            EXPECT_EQ(f.weekdayLabels()[n]->text().isEmpty(), blank) << n;
        }
        EXPECT_EQ(f.ListBox1->count(), zoneCount());
        EXPECT_TRUE(errors().empty());
        // Reading must not rewrite the file, so a byte order mark, a missing line end and extra
        // lines are all still there.
        EXPECT_EQ(readFile(settingsPath()), c.bytes);
    }
}

// An unusable file is reported once; the slots whose own lines are good still get
// their zones, the others none, and the rest of start-up runs. The file stays as it
// was until the next binding.
TEST_F(StartUpSettings, UnusableSettingsFilesAreReportedOnceAndDoNotStopStartUp)
{
    // The message joins the error of the first bad line with every panel that was reset, counted
    // from 1. For "x", "1", "y" and no fourth line, it quotes 'x' and names panels 1, 3 and 4. A
    // blank after the number makes a line bad, though one before it is accepted.
    struct Case {
        const char *what;
        std::string bytes;
        std::string error;
        // The list as held in memory, with -1 in place of each bad or absent line. Since -1 reads
        // as "no zone" without a message, saving this list gives a file that loads cleanly.
        std::vector<std::string> lines;
        std::vector<win::LONG> biases;
    } cases[] = {
        {"blank after the number", "7 \r\n1\r\n2\r\n3\r\n", "'7 ' is not a valid integer value. settings.hzl: panel 1 was reset; choose its zone again.",
         {"-1", "1", "2", "3"}, {0, -60, -120, -180}},
        {"empty line among the first four", "0\r\n\r\n2\r\n3\r\n", "'' is not a valid integer value. settings.hzl: panel 2 was reset; choose its zone again.",
         {"0", "-1", "2", "3"}, {0, 0, -120, -180}},
        {"three lines", "4\r\n5\r\n6\r\n",
         "List index out of bounds. settings.hzl: panel 4 was reset; choose its zone again.", {"4", "5", "6", "-1"},
         {-240, -300, -360, 0}},
        {"several bad lines: the first is reported", "x\r\n1\r\ny\r\n", 
         "'x' is not a valid integer value. settings.hzl: panels 1, 3, 4 were reset; choose their zones again.",
         {"-1", "1", "-1", "-1"}, {0, -60, 0, 0}},
        {"empty file", "",
         "List index out of bounds. settings.hzl: panels 1, 2, 3, 4 were reset; choose their zones again.", {"-1", "-1", "-1", "-1"}, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(settingsPath(), c.bytes);
        dialogs.clearCalls();
        TForm1 &f = start();
        // Comparing the whole vector also fails on a second message, which is how "reported once"
        // is checked.
        EXPECT_EQ(errors(), std::vector<std::string>{c.error});
        EXPECT_EQ(f.ListBox2, c.lines);
        EXPECT_EQ(slotBiases(f), c.biases);
        EXPECT_EQ(nameLabelTexts(f), expectedLabelTexts(slotNames(f)));
        EXPECT_EQ(f.ListBox1->count(), zoneCount());
        // Memory and disk differ at this point: ListBox2 holds the repaired lines while the file
        // keeps its original bytes.
        EXPECT_EQ(readFile(settingsPath()), c.bytes);
    }
}

TEST_F(StartUpSettings, UnreadableSettingsFileLeavesEverySlotWithoutAZone)
{
    // All four lines are good, so empty slots can come only from the failure to open the file.
    writeFile(settingsPath(), "4\r\n5\r\n6\r\n7\r\n");
    ::chmod(settingsPath().c_str(), 0);
    // The folder must stay reachable for "nobody".
    ::chmod(dir.c_str(), 0755);
    {
        // Root is not held back by permission bits, so start() has to run inside this scope; where
        // the bits still have no effect, the test is skipped.
        ActAsUnprivileged nobody;
        if (!nobody.permissionsApply())
            GTEST_SKIP() << "file permissions cannot be met here";
        start();
    }
    EXPECT_EQ(errors(), std::vector<std::string>{"Cannot open file " + settingsPath()
                                                 + ". The panels start without their zones, and the file is not "
                                                   "written over while it cannot be read."});
    // Unlike a file with some bad lines, one that cannot be opened gives no slot its zone.
    EXPECT_EQ(form->ListBox2, (std::vector<std::string>{"-1", "-1", "-1", "-1"}));
    EXPECT_EQ(slotNames(*form), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(form->ListBox1->count(), zoneCount());
}

TEST_F(MainWindowTest, ExitAsksTheEventLoopToEndAndWritesNothing)
{
    TForm1 &f = start();
    // start() has already written the default file, so there is content to compare with after the
    // exit.
    const std::string before = readFile(settingsPath()).value();
    // Should the request be lost, the loop ends anyway, with another code.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    // A lost request makes exec() return 2 after five seconds, so the test fails instead of
    // hanging.
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    safetyNet.start(5000);
    // The loop is not running yet, and Qt ignores a quit() called before exec(). The action must
    // therefore leave its request queued for the loop to pick up once it starts.
    f.Exit1->trigger();
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(readFile(settingsPath()), before);
}
