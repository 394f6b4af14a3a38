// The main window's colour and font commands, and what a restart brings back.
#include "main_window_support.h"

#include "appearance/color_dialog.h"
#include "appearance/font_dialog.h"
#include "os/files.h"
#include "os/user_dirs.h"
#include "toolkit/widgets.h"

#include <QAction>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>

using test_support::bytesOf;
using mainwindow_test::MainWindowTest;

namespace {

// The four bytes of a colour file, lowest first: 0x00203040 becomes 40 30 20 00. The top byte is
// written as well, so a system colour such as clBtnFace can be stored as itself.
std::string colorBytes(TColor c)
{
    return bytesOf({int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), int(c >> 24)});
}

// Builds the expected file with the program's own fontRecordFrom, so a comparison shows that the
// right font was saved but not that the layout is right.
// LargeFontIsKeptInTheFileButCappedOnTheLabels looks at the raw bytes for that.
std::string fontBytes(const TFont &f)
{
    // size() serves as the byte count, which holds only while the record's elements are one byte
    // each.
    const TFontFileRecord r = appearance::fontRecordFrom(f);
    return std::string(reinterpret_cast<const char *>(r.data()), r.size());
}

// Only the size varies, so that tests can pick either side of the 24 point cap on the labels: 14
// and 20 are shown as they are, 30 and 36 as 24.
TFont boldRed(int points)
{
    TFont f;
    f.SetName("DejaVu Sans");
    f.SetSize(points);
    f.SetStyle(fsBold);
    f.SetColor(clRed);
    return f;
}

// The colours of one group, in the order the commands set them.
using GroupColors = std::vector<TColor>;

GroupColors background(const TForm1 &f) { return {f.Color()}; }
// Panel5 comes last, matching kDesignPanels, where the fifth colour differs from the other four.
GroupColors panels(const TForm1 &f)
{
    return {f.Panel1->Color(), f.Panel2->Color(), f.panel3->Color(), f.panel4->Color(),
            f.Panel5->Color()};
}
GroupColors timeLabelColors(const TForm1 &f)
{
    GroupColors colors;
    for (TLabel *label : f.timeLabels())
        colors.push_back(label->Color());
    return colors;
}
// Returns a font for each label, so comparing with a vector of four checks the number of labels
// too.
std::vector<TFont> timeLabelFonts(const TForm1 &f)
{
    std::vector<TFont> fonts;
    for (TLabel *label : f.timeLabels())
        fonts.push_back(label->Font());
    return fonts;
}

const GroupColors kDesignBackground{clBtnFace};
const GroupColors kDesignPanels{cl3DLight, cl3DLight, cl3DLight, cl3DLight, clInactiveBorder};
// clNone means that a label paints no box and its panel shows through.
const GroupColors kDesignLabels{clNone, clNone, clNone, clNone};

TFont designTimeFont()
{
    TFont f;
    f.SetSize(12);
    f.SetColor(clBlack);
    return f;
}

// What a colour looks like on screen now, as the picker shows it.
TColor looks(TColor c) { return fromQColor(toQColor(c)); }

// One row for each colour command, so that the same steps run for all three. The command is a
// pointer to member because each restart builds a new form, and a plain QAction pointer would
// dangle.
struct ColorGroup {
    const char *name;
    QAction *TForm1::*command;
    const char *file;
    std::function<GroupColors(const TForm1 &)> colors;
    // Its length also tells how many controls the group has, which the tests use to build the
    // expected list after a change.
    GroupColors design;
    const char *pickerTitle;
    TColor pickerShows; // at the design colours; the time labels show the panel through
};

// Copies the kDesign lists when it is initialised, so it has to stay below them in this file.
const ColorGroup kGroups[] = {
    {"background", &TForm1::Backgroundcolor1, "color1.#", background, kDesignBackground,
     "Background Color", clBtnFace},
    {"panels", &TForm1::Panelcolor1, "color2.#", panels, kDesignPanels, "Panel Color",
     cl3DLight},
    {"time labels", &TForm1::LabelColor1, "color3.#", timeLabelColors, kDesignLabels,
     "Time Label Color", cl3DLight},
};

// Runs the colour and font commands against scripted dialogs and real files in the test's folder.
// A test queues the answers, triggers a command, then compares the controls, the file bytes and
// the recorded dialog calls, often again after a restart.
class AppearanceTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Both records are cleared so that each test begins from the same values, whatever ran
        // before it.
        ColorRecord = 0;
        FontRecord = {};
    }
    // Some tests leave the folder at mode 0555. Write permission has to come back before the base
    // class tears down, since no file can be removed from a folder without it.
    void TearDown() override
    {
        ::chmod(dir.c_str(), 0700);
        MainWindowTest::TearDown();
    }
    std::vector<ScriptedDialogs::Call> messages() const
    {
        return dialogs.callsOf(ScriptedDialogs::Call::Message);
    }
    // Destroys the form and starts a new one on the same files. References to the old form are
    // dead afterwards. The calls are cleared between the two steps, so the list then holds
    // whatever the new start-up asked.
    TForm1 &restart()
    {
        form.reset();
        dialogs.clearCalls();
        return start();
    }
};

TEST_F(AppearanceTest, ColourCommandConfirmedColoursTheGroupAndKeepsIt)
{
    // Each round ends by deleting the file it made, so the next group starts without one.
    for (const ColorGroup &g : kGroups) {
        SCOPED_TRACE(g.name);
        TForm1 &f = restart();
        dialogs.answerColor(TColor(0x00203040));
        (f.*g.command)->trigger();
        // The whole group takes the one colour, Panel5 included, although its design colour is
        // different.
        EXPECT_EQ(g.colors(f), GroupColors(g.design.size(), TColor(0x00203040)));
        EXPECT_EQ(mainwindow_test::readFile(file(g.file)), colorBytes(0x00203040));
        EXPECT_TRUE(errors().empty());

        TForm1 &again = restart();
        EXPECT_EQ(g.colors(again), GroupColors(g.design.size(), TColor(0x00203040)));
        // A file the program wrote itself must load without the corrupt-file prompt.
        EXPECT_TRUE(messages().empty());
        ::unlink(file(g.file).c_str());
    }
}

TEST_F(AppearanceTest, ColourCommandCancelledLeavesTheGroupAsItWas)
{
    for (const ColorGroup &g : kGroups) {
        SCOPED_TRACE(g.name);
        TForm1 &f = restart();
        // An empty answer stands for Cancel.
        dialogs.answerColor(std::nullopt);
        (f.*g.command)->trigger();
        EXPECT_EQ(g.colors(f), g.design);
        EXPECT_FALSE(files::fileExists(file(g.file)));
        // The picker opened on the group's own colour, as it looks, and named the group.
        auto pickers = dialogs.callsOf(ScriptedDialogs::Call::Color);
        // Stops the test here if no picker opened, since pickers[0] would then read past an empty
        // list.
        ASSERT_EQ(pickers.size(), 1u);
        EXPECT_EQ(pickers[0].colorIn, looks(g.pickerShows));
        EXPECT_EQ(pickers[0].title, g.pickerTitle);
    }
}

// OK on the colour the picker opened with changes nothing, now or after a restart:
// a system colour is not pinned to what it looks like today, the GMT bar keeps its
// own colour, and time labels without a colour stay without one.
TEST_F(AppearanceTest, ColourConfirmedUnchangedLeavesTheGroupAsItWas)
{
    for (const ColorGroup &g : kGroups) {
        SCOPED_TRACE(g.name);
        TForm1 &f = restart();
        // The answer is the plain colour the picker displayed, not the system colour constant
        // behind it. Comparing it directly with the stored value would take it for a change: the
        // panels would all become one colour and the labels would get boxes.
        dialogs.answerColor(looks(g.pickerShows));
        (f.*g.command)->trigger();
        EXPECT_EQ(g.colors(f), g.design);
        EXPECT_FALSE(files::fileExists(file(g.file)));
        EXPECT_TRUE(errors().empty());

        TForm1 &again = restart();
        EXPECT_EQ(g.colors(again), g.design);
    }
}

TEST_F(AppearanceTest, PickerOpensOnTheGroupsColourAfterAChange)
{
    // Only the panels have a file, so the background still opens its picker on clBtnFace.
    mainwindow_test::writeFile(file("color2.#"), colorBytes(0x00008000));
    TForm1 &f = start();
    dialogs.answerColor(clRed);
    f.Backgroundcolor1->trigger();
    dialogs.answerColor(std::nullopt);
    f.Panelcolor1->trigger();
    // The labels have no colour yet, so this picker opens on the panels' green. Confirming gives
    // them 0x00102030 of their own, and the next picker opens on that.
    dialogs.answerColor(TColor(0x00102030));
    f.LabelColor1->trigger();
    dialogs.answerColor(std::nullopt);
    f.LabelColor1->trigger();

    auto pickers = dialogs.callsOf(ScriptedDialogs::Call::Color);
    ASSERT_EQ(pickers.size(), 4u);
    EXPECT_EQ(pickers[0].colorIn, looks(clBtnFace));
    EXPECT_EQ(pickers[1].colorIn, TColor(0x00008000)) << "the panels' colour, not the red just chosen";
    EXPECT_EQ(pickers[2].colorIn, TColor(0x00008000)) << "the panels show through the time labels";
    EXPECT_EQ(pickers[3].colorIn, TColor(0x00102030));
}

TEST_F(AppearanceTest, CancelAfterAnotherGroupsColourKeepsThisGroup)
{
    TForm1 &f = start();
    dialogs.answerColor(clRed);
    f.Backgroundcolor1->trigger();
    // Without red on the background first, the cancel below would prove nothing about a colour
    // carried over from one group to another.
    ASSERT_EQ(f.Color(), clRed);

    dialogs.answerColor(std::nullopt);
    f.Panelcolor1->trigger();
    EXPECT_EQ(panels(f), kDesignPanels);
    EXPECT_FALSE(files::fileExists(file("color2.#")));
}

// The window as a first start draws it: the GMT bar in its own colour, the time
// labels without boxes.
TEST_F(AppearanceTest, DefaultColorsRemovesTheColourFilesAndDrawsTheWindowAsAFirstStart)
{
    // The second round finds no colour files, because the first one had them removed, so the
    // command must also cope with nothing to delete.
    for (bool withFiles : {true, false}) {
        SCOPED_TRACE(withFiles ? "with files" : "without files");
        if (withFiles) {
            for (const char *name : {"color1.#", "color2.#", "color3.#"})
                mainwindow_test::writeFile(file(name), colorBytes(0x00112233));
        }
        mainwindow_test::writeFile(file("font.#"), fontBytes(boldRed(14)));
        TForm1 &f = restart();
        f.scolorDialog1->SetColor(0x00ABCDEF);

        f.DefaultColors1->trigger();
        // Braces list the colours themselves, here a single one; parentheses, as in GroupColors(4,
        // clNone), give a count and a colour.
        EXPECT_EQ(background(f), GroupColors{clBtnFace});
        EXPECT_EQ(panels(f), kDesignPanels);
        EXPECT_EQ(timeLabelColors(f), GroupColors(4, clNone));
        for (const char *name : {"color1.#", "color2.#", "color3.#"})
            EXPECT_FALSE(files::fileExists(file(name))) << name;
        // The command acts at once: no confirmation, no picker and no error box.
        EXPECT_TRUE(dialogs.calls().empty());
        // Neither the font nor the picker's colour is part of it.
        EXPECT_EQ(mainwindow_test::readFile(file("font.#")), fontBytes(boldRed(14)));
        EXPECT_EQ(timeLabelFonts(f), std::vector<TFont>(4, boldRed(14)));
        EXPECT_EQ(f.scolorDialog1->Color(), TColor(0x00ABCDEF));

        // After a restart the window is back to its design colours.
        TForm1 &again = restart();
        EXPECT_EQ(panels(again), kDesignPanels);
        EXPECT_EQ(timeLabelColors(again), kDesignLabels);
    }
}

TEST_F(AppearanceTest, LargeFontIsKeptInTheFileButCappedOnTheLabels)
{
    TForm1 &f = start();
    dialogs.answerFont(boldRed(36));
    QTest::mouseClick(f.Label9, Qt::LeftButton);

    auto pickers = dialogs.callsOf(ScriptedDialogs::Call::Font);
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0].fontIn, designTimeFont()); // Label7's font, whichever was clicked
    // value() throws when the file does not exist, which fails the test at this point.
    const std::string bytes = mainwindow_test::readFile(file("font.#")).value();
    ASSERT_EQ(bytes.size(), 40u);
    // Byte 32 is 0x24, which is 36: the file keeps the size that was chosen, not the 24 shown on
    // the labels.
    EXPECT_EQ(bytes.substr(32, 3), bytesOf({0x24, 0x00, 0x01}));
    EXPECT_EQ(timeLabelFonts(f), std::vector<TFont>(4, boldRed(24)));

    TForm1 &again = restart();
    EXPECT_EQ(timeLabelFonts(again), std::vector<TFont>(4, boldRed(24)));
    EXPECT_TRUE(dialogs.calls().empty());
    // Loading must not write the capped size back, or the chosen 36 would be lost at the first
    // restart.
    EXPECT_EQ(mainwindow_test::readFile(file("font.#")), bytes);
}

TEST_F(AppearanceTest, CancelledFontPickerWritesNothing)
{
    TForm1 &f = start();
    dialogs.answerFont(std::nullopt);
    QTest::mouseClick(f.Label16, Qt::LeftButton);
    EXPECT_FALSE(files::fileExists(file("font.#")));
    EXPECT_EQ(timeLabelFonts(f), std::vector<TFont>(4, designTimeFont()));
}

TEST_F(AppearanceTest, RestartRestoresAllFourFiles)
{
    // Every file gets a different colour, so that one loaded into the wrong group would show.
    mainwindow_test::writeFile(file("color1.#"), colorBytes(0x00000080));
    mainwindow_test::writeFile(file("color2.#"), colorBytes(0x00008000));
    mainwindow_test::writeFile(file("color3.#"), colorBytes(clBtnFace));
    TFont italic = boldRed(18);
    // Two styles are combined and bold is dropped, while 18 points stay under the cap, so the
    // labels must show exactly this font.
    italic.SetStyle(fsItalic | fsUnderline);
    mainwindow_test::writeFile(file("font.#"), fontBytes(italic));

    TForm1 &f = start();
    EXPECT_EQ(background(f), GroupColors{0x00000080});
    EXPECT_EQ(panels(f), GroupColors(5, 0x00008000));
    EXPECT_EQ(timeLabelColors(f), GroupColors(4, clBtnFace)); // a system colour stays one
    EXPECT_EQ(timeLabelFonts(f), std::vector<TFont>(4, italic));
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(f.ListBox1->count(), mainwindow_test::zoneCount()); // start-up ran to its end
}

TEST_F(AppearanceTest, CorruptColourFileAtStartUp)
{
    struct Case {
        const char *what;
        int answer;                   // to the prompt
        std::optional<TColor> picked; // in the picker that Yes opens
        GroupColors panelsAfter;
        // An empty string means that the damaged file is still there and still empty, not that it
        // was deleted.
        std::string fileAfter;
    } cases[] = {
        {"No keeps the design colours", mrNo, std::nullopt, kDesignPanels, ""},
        {"Yes then Cancel keeps them too", mrYes, std::nullopt, kDesignPanels, ""},
        {"Yes then a colour recreates the file", mrYes, TColor(0x00445566),
         GroupColors(5, 0x00445566), colorBytes(0x00445566)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A good background file is read first; a damaged panel file must not take its colour.
        mainwindow_test::writeFile(file("color1.#"), colorBytes(0x00000080));
        // An empty file counts as corrupt, as it is too short to hold a colour's four bytes.
        mainwindow_test::writeFile(file("color2.#"), "");
        // The steps of restart() are written out because the prompt appears during start(): the
        // answers go in after the old calls are cleared and before the form is built.
        form.reset();
        dialogs.clearCalls();
        dialogs.answerMessage(c.answer);
        // A picker opens only after Yes, so only then is an answer queued for it.
        if (c.answer == mrYes)
            dialogs.answerColor(c.picked);
        TForm1 &f = start();

        auto boxes = messages();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
                  "The color file \"" + file("color2.#") + "\" is corrupt. Recreate it now?");
        if (c.answer == mrYes) {
            // The picker opens on the panels' design colour, not on the background's.
            auto pickers = dialogs.callsOf(ScriptedDialogs::Call::Color);
            ASSERT_EQ(pickers.size(), 1u);
            EXPECT_EQ(pickers[0].colorIn, looks(cl3DLight));
            EXPECT_EQ(pickers[0].title, "Panel Color");
        }
        EXPECT_EQ(boxes[0].type, mtInformation);
        EXPECT_EQ(boxes[0].buttons, mbYesNo);
        EXPECT_EQ(background(f), GroupColors{0x00000080});
        EXPECT_EQ(panels(f), c.panelsAfter);
        EXPECT_EQ(mainwindow_test::readFile(file("color2.#")), c.fileAfter);
        // Whatever the answer, start-up must go on and fill the zone list.
        EXPECT_EQ(f.ListBox1->count(), mainwindow_test::zoneCount());
    }
}

TEST_F(AppearanceTest, CorruptFontFileAtStartUp)
{
    // Ten bytes cannot be a font record, which takes 40.
    mainwindow_test::writeFile(file("font.#"), std::string(10, 'x'));
    dialogs.answerMessage(mrNo);
    TForm1 &f = start();
    auto boxes = messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "The font file \"" + file("font.#") + "\" is corrupt. Recreate the file now?");
    EXPECT_EQ(timeLabelFonts(f), std::vector<TFont>(4, designTimeFont()));
    // No leaves the damaged file untouched, so the next start asks again; the second half of the
    // test depends on that.
    EXPECT_EQ(mainwindow_test::readFile(file("font.#")), std::string(10, 'x'));

    form.reset();
    dialogs.answerMessage(mrYes);
    dialogs.answerFont(boldRed(30));
    TForm1 &again = start();
    EXPECT_EQ(timeLabelFonts(again), std::vector<TFont>(4, boldRed(24)));
    // The recreated file holds the 30 points picked, though the labels show 24.
    EXPECT_EQ(mainwindow_test::readFile(file("font.#")), fontBytes(boldRed(30)));
}

TEST_F(AppearanceTest, ReadOnlyFilesLoad)
{
    mainwindow_test::writeFile(file("settings.hzl"), "0\r\n1\r\n2\r\n3\r\n");
    mainwindow_test::writeFile(file("color2.#"), colorBytes(0x00008000));
    mainwindow_test::writeFile(file("font.#"), fontBytes(boldRed(14)));
    for (const char *name : {"settings.hzl", "color2.#", "font.#"})
        ::chmod(file(name).c_str(), 0444);
    ::chmod(dir.c_str(), 0555);

    // Mode bits do not hold back root, so the form is started with this in place; otherwise a run
    // as root would prove nothing about read-only files.
    mainwindow_test::ActAsUnprivileged nobody;
    TForm1 &f = start();
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(panels(f), GroupColors(5, 0x00008000));
    EXPECT_EQ(timeLabelFonts(f), std::vector<TFont>(4, boldRed(14)));
}

TEST_F(AppearanceTest, SaveInAReadOnlyFolderReportsAndKeepsTheOldFile)
{
    mainwindow_test::writeFile(file("color1.#"), colorBytes(0x00000080));
    mainwindow_test::writeFile(file("font.#"), fontBytes(boldRed(14)));
    // The form loads both files while the folder can still be written, so that only the saves
    // below meet the refusal.
    TForm1 &f = start();
    ::chmod(dir.c_str(), 0555);
    mainwindow_test::ActAsUnprivileged nobody;
    // Where permissions have no effect the saves would succeed, and the errors expected below
    // would never come.
    if (!nobody.permissionsApply())
        GTEST_SKIP() << "file permissions do not apply here";

    dialogs.answerColor(clRed);
    f.Backgroundcolor1->trigger();
    dialogs.answerFont(boldRed(20));
    QTest::mouseClick(f.Label7, Qt::LeftButton);

    const std::string cannotCreate = "Cannot create file ";
    EXPECT_EQ(errors(), (std::vector<std::string>{cannotCreate + file("color1.#") + ".",
                                                  cannotCreate + file("font.#") + "."}));
    // After a failed save the window keeps the old colour and font, so the screen and the files
    // still agree.
    EXPECT_EQ(background(f), GroupColors{0x00000080});
    EXPECT_EQ(timeLabelFonts(f), std::vector<TFont>(4, boldRed(14)));
    EXPECT_EQ(mainwindow_test::readFile(file("color1.#")), colorBytes(0x00000080));
    EXPECT_EQ(mainwindow_test::readFile(file("font.#")), fontBytes(boldRed(14)));
}

// An installed program whose folder of the user's files cannot be made (a file
// stands where the config folder should be): a save names the file it tried there,
// and nothing lands beside the program instead, where an earlier fallback wrote it
// and named it.
TEST_F(AppearanceTest, SaveWhereTheUserFolderCannotBeMadeNamesTheFileThere)
{
    namespace fs = std::filesystem;
    const std::string bin = dir + "prefix/bin/";
    fs::create_directories(bin);
    fs::create_directories(dir + "prefix/share/horizel");
    // A plain file takes the name of the config folder, so config/horizel/ cannot be created under
    // it.
    mainwindow_test::writeFile(file("config"), "not a folder");
    // Keeps a copy, since setenv may invalidate the pointer from getenv. The optional tells an
    // unset variable from an empty one, so that either state can be put back.
    std::optional<std::string> oldXdg;
    if (const char *value = std::getenv("XDG_CONFIG_HOME"))
        oldXdg = value;
    ::setenv("XDG_CONFIG_HOME", file("config").c_str(), 1);
    const std::string userFolder = userdirs::userFilesFolder(bin);
    // The variable is restored before the assertion below, which would leave the test early on
    // failure.
    if (oldXdg)
        ::setenv("XDG_CONFIG_HOME", oldXdg->c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(userFolder, file("config/horizel/"));

    // The test program's own folder is one the user may write: a save that fell back
    // to it would succeed there, silently.
    const std::string besideProgram = files::programDir();
    // These files may or may not exist already, so the test compares before with after instead of
    // expecting them to be absent.
    const auto colourBefore = mainwindow_test::readFile(besideProgram + "color1.#");
    const auto fontBefore = mainwindow_test::readFile(besideProgram + "font.#");

    // Builds the form directly, to hand it the user folder instead of the test's own.
    form = std::make_unique<TForm1>(userFolder);
    TForm1 &f = *form;
    dialogs.clearCalls();
    dialogs.answerColor(clRed);
    f.Backgroundcolor1->trigger();
    dialogs.answerFont(boldRed(20));
    QTest::mouseClick(f.Label7, Qt::LeftButton);

    const std::string cannotCreate = "Cannot create file " + userFolder;
    EXPECT_EQ(errors(), (std::vector<std::string>{cannotCreate + "color1.#.", cannotCreate + "font.#."}));
    // No save succeeded and there was nothing to load, so the window still has its design colours
    // and font.
    EXPECT_EQ(background(f), kDesignBackground);
    EXPECT_EQ(timeLabelFonts(f), std::vector<TFont>(4, designTimeFont()));
    EXPECT_EQ(mainwindow_test::readFile(besideProgram + "color1.#"), colourBefore);
    EXPECT_EQ(mainwindow_test::readFile(besideProgram + "font.#"), fontBefore);
}

} // namespace
