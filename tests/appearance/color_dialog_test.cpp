// The persisted colour dialog: file naming, the 4-byte file, prompts and answers.
#include "appearance_support.h"

#include "base/errors.h"
#include "os/files.h"
#include "support/scripted_dialogs.h"

#include <QColor>
#include <QColorDialog>
#include <QSettings>

using namespace appearance_test;

namespace {

// Drives the colour dialog while scripted answers stand in for the message boxes and pickers it
// would open. A colour can land in the file, in the shared ColorRecord and in the instance's own
// Color and LoadedColor, and the tests check these separately because a load and a save touch
// different ones. Answers are given before the call that uses them; the recorded calls then show
// what was asked and which colour a picker opened on. The fixture's name still carries its
// extension, so the dialog has to normalise it before a path can come out right.
class ColorDialog : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        dlg.SetPath(dir);
        dlg.SetFilename("color1.#");
    }
    // Tests compare the whole text, so a prompt that names another path fails as well as a
    // reworded one.
    std::string missingText(const std::string &path) const
    {
        return "The color file \"" + path + "\" does not exist. Create it now?";
    }
    std::string corruptText(const std::string &path) const
    {
        return "The color file \"" + path + "\" is corrupt. Recreate it now?";
    }

    // Declared before dlg, which is built with its address: members go in reverse order, so the
    // owner outlives the dialog. The same holds for script and the scope bound to it.
    QObject owner;
    TscolorDialog dlg{&owner};
    ScriptedDialogs script;
    ScriptedDialogs::Scope scope{script};
};

TEST_F(ColorDialog, FileNamesFollowTheNamingRules)
{
    // The test folder less its last character, the separator, which the dialog has to put back.
    const std::string bare = dir.substr(0, dir.size() - 1);
    struct Case {
        const char *what;
        std::string filename, path;
        std::string wantFilename, wantPath;
    } cases[] = {
        {"extension cut off", "color2.#", dir, "color2", dir},
        {"cut before the first point", "a.b.c", dir, "a", dir},
        {"only an extension", ".#", dir, "color", dir},
        {"empty name", "", dir, "color", dir},
        {"blanks only", "   ", dir, "color", dir},
        {"control characters only", "\t\r\n\x01", dir, "color", dir},
        {"blanks around a letter are kept", " x ", dir, " x ", dir},
        {"folder without its separator", "color3", bare, "color3", dir},
        {"current folder", "color", ".", "color", "./"},
        {"empty path", "color", "", "color", files::programDir()},
        {"missing folder", "color", dir + "nowhere", "color", files::programDir()},
        {"a file, not a folder", "color", dir + "plain", "color", files::programDir()},
#ifdef _WIN32
        {"folder ending in a backslash", "color", bare + "\\", "color", bare + "\\"},
#endif
    };
    // Must exist as a regular file before the loop; otherwise the "a file, not a folder" row would
    // only repeat the missing-folder one.
    writeFile(file("plain"), "x");
    // One dialog runs through all rows, so each row sets both values afresh and nothing normalised
    // by the row before leaks in. For "a.b.c" the name is cut to "a" and the full name becomes dir
    // + "a.#".
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dlg.SetFilename(c.filename);
        dlg.SetPath(c.path);
        dlg.BuildFileName();
        EXPECT_EQ(dlg.Filename(), c.wantFilename);
        EXPECT_EQ(dlg.Path(), c.wantPath);
        EXPECT_EQ(dlg.FullFileName(), c.wantPath + c.wantFilename + ".#");
    }
    // The fallback rows compare against programDir() itself and would pass even if it were empty
    // or lacked its separator, so both are checked here.
    EXPECT_FALSE(files::programDir().empty());
    EXPECT_EQ(files::folderOf(files::programDir()), files::programDir()) << "ends in its separator";
}

TEST_F(ColorDialog, ConfirmedColourIsWrittenAsFourLittleEndianBytes)
{
    // Three different channel bytes make the order visible: 0x00336699 goes out lowest byte first,
    // as 99 66 33 00.
    script.answerColor(TColor(0x00336699));
    auto got = dlg.ChooseAndSave();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, TColor(0x00336699));
    EXPECT_EQ(dlg.Color(), TColor(0x00336699));
    EXPECT_EQ(readFile(file("color1.#")), bytesOf({0x99, 0x66, 0x33, 0x00}));
    // The save normalised the name: the fixture set "color1.#".
    EXPECT_EQ(dlg.Filename(), "color1");

    // The picker opens on the last confirmed colour, and the custom colours stay.
    script.answerColor(std::nullopt);
    dlg.ChooseAndSave();
    auto pickers = script.callsOf(ScriptedDialogs::Call::Color);
    ASSERT_EQ(pickers.size(), 2u);
    EXPECT_EQ(pickers[0].colorIn, clBlack);
    EXPECT_EQ(pickers[1].colorIn, TColor(0x00336699));
}

TEST_F(ColorDialog, CancelledPickerChangesNothing)
{
    // The dialog's colour and the shared record get different values, so copying one over the
    // other would show.
    dlg.SetColor(TColor(0x00010203));
    ColorRecord = 0x00445566;
    script.answerColor(std::nullopt);
    EXPECT_FALSE(dlg.ChooseAndSave());
    EXPECT_EQ(dlg.Color(), TColor(0x00010203));
    EXPECT_EQ(ColorRecord, TColor(0x00445566));
    EXPECT_FALSE(files::fileExists(file("color1.#")));
    EXPECT_EQ(dlg.Filename(), "color1.#"); // the name is not even normalised
}

TEST_F(ColorDialog, SystemColourOpensThePickerAsItsRgbValue)
{
    // clBtnFace is 0x8000000F, a system colour index and not an RGB value, so it has to be
    // resolved before a picker can show it. The expected value comes from the same conversion
    // functions instead of a fixed number.
    dlg.SetColor(clBtnFace);
    script.answerColor(std::nullopt);
    dlg.ChooseAndSave();
    auto pickers = script.callsOf(ScriptedDialogs::Call::Color);
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_FALSE(isSystemColor(pickers[0].colorIn));
    EXPECT_EQ(pickers[0].colorIn, fromQColor(toQColor(clBtnFace)));
}

TEST_F(ColorDialog, WholeFilesLoadWithoutAQuestion)
{
    // Bytes are read lowest first: 0F 00 00 80 gives 0x8000000F, which stays an index and is not
    // resolved, and 01 02 03 00 gives 0x00030201 whatever follows.
    struct Case {
        const char *what;
        std::string bytes;
        TColor want;
    } cases[] = {
        {"system colour kept as stored", bytesOf({0x0F, 0, 0, 0x80}), clBtnFace},
        {"plain RGB", bytesOf({0xFF, 0x00, 0x00, 0x00}), clRed},
        {"a fifth byte is ignored", bytesOf({0x01, 0x02, 0x03, 0x00, 0x7F}), TColor(0x00030201)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(file("color1.#"), c.bytes);
        auto got = dlg.LoadColor();
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.want);
        EXPECT_EQ(dlg.LoadedColor(), c.want);
        EXPECT_EQ(ColorRecord, c.want);
    }
    EXPECT_TRUE(script.calls().empty());
    EXPECT_EQ(dlg.Color(), clBlack); // loading never touches the picker's colour
}

TEST_F(ColorDialog, ShortFileIsCorruptAndNeverHalfApplied)
{
    // Lengths 0, 2 and 3 all fall short of the four bytes needed. The record is preset because a
    // partial copy of AA BB would turn 0x00C0FFEE into 0x00C0BBAA.
    for (std::string bytes : {std::string(), bytesOf({0xAA, 0xBB}), bytesOf({1, 2, 3})}) {
        SCOPED_TRACE(bytes.size());
        ColorRecord = 0x00C0FFEE;
        writeFile(file("color1.#"), bytes);
        // Drops the calls of the previous length, so that exactly one box is counted for this one.
        script.clearCalls();
        script.answerMessage(mrNo);
        EXPECT_FALSE(dlg.LoadColor());
        EXPECT_EQ(ColorRecord, TColor(0x00C0FFEE));
        ASSERT_EQ(script.calls().size(), 1u);
        const auto &box = script.calls()[0];
        EXPECT_EQ(box.kind, ScriptedDialogs::Call::Message);
        EXPECT_EQ(box.text, corruptText(file("color1.#")));
        EXPECT_EQ(box.type, mtInformation);
        EXPECT_EQ(box.buttons, mbYesNo);
        EXPECT_EQ(box.helpContext, 0);
        EXPECT_EQ(readFile(file("color1.#")), bytes); // the damaged file is left alone
    }
}

TEST_F(ColorDialog, CorruptFileRecreatedOnYes)
{
    // Yes leads on to the picker, and the confirmed colour is both saved over the damaged file and
    // returned as if loaded, so LoadedColor follows too.
    writeFile(file("color1.#"), bytesOf({0xAA}));
    script.answerMessage(mrYes);
    script.answerColor(TColor(0x0000FF00));
    EXPECT_EQ(dlg.LoadColor(), TColor(0x0000FF00));
    EXPECT_EQ(readFile(file("color1.#")), bytesOf({0x00, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(dlg.LoadedColor(), TColor(0x0000FF00));
}

TEST_F(ColorDialog, MissingFileAnswers)
{
    const std::string path = file("color1.#");

    script.answerMessage(mrNo);
    EXPECT_FALSE(dlg.LoadColor());
    ASSERT_EQ(script.calls().size(), 1u);
    EXPECT_EQ(script.calls()[0].text, missingText(path));

    // Any answer but Yes counts as No, closing the box included.
    script.answerMessage(mrCancel);
    EXPECT_FALSE(dlg.LoadColor());

    // Yes only opens the picker. Cancelling there ends the load with no colour and no file; the
    // file appears once a colour is confirmed, in the last round.
    script.answerMessage(mrYes);
    script.answerColor(std::nullopt);
    EXPECT_FALSE(dlg.LoadColor());
    EXPECT_FALSE(files::fileExists(path));

    script.answerMessage(mrYes);
    script.answerColor(clRed);
    EXPECT_EQ(dlg.LoadColor(), clRed);
    EXPECT_EQ(readFile(path), bytesOf({0xFF, 0, 0, 0}));
}

// A load that also asked for write access would fail on mode 0444. No skip is needed, since the
// load must succeed whether or not permissions bind the process.
TEST_F(ColorDialog, ReadOnlyFileLoads)
{
    writeFile(file("color1.#"), bytesOf({0x11, 0x22, 0x33, 0x00}));
    ::chmod(file("color1.#").c_str(), 0444);
    ActAsUnprivileged nobody;
    EXPECT_EQ(dlg.LoadColor(), TColor(0x00332211));
}

// A file that cannot be read must not pass for a corrupt one: that would offer to recreate it and
// could replace a good colour. So an exception is expected and no box at all.
TEST_F(ColorDialog, UnreadableFileIsAnAccessError)
{
    writeFile(file("color1.#"), bytesOf({0x11, 0x22, 0x33, 0x00}));
    ::chmod(file("color1.#").c_str(), 0);
    ActAsUnprivileged nobody;
    // Where permission bits do not bind the process, mode 0 would not stop the read and there
    // would be no error to check.
    if (!nobody.permissionsApply())
        GTEST_SKIP() << "file permissions do not apply here";
    // A try block instead of EXPECT_THROW, because the message is compared too. FAIL returns from
    // the test, so the lines after the block are reached only through the catch.
    try {
        dlg.LoadColor();
        FAIL() << "no error";
    } catch (const EInOutError &e) {
        EXPECT_EQ(e.what(), "File access denied. You may not read " + file("color1.#")
                                + ", so what it holds is not used; the file is left as it is");
    }
    EXPECT_TRUE(script.calls().empty());
}

TEST_F(ColorDialog, FailedSaveKeepsTheOldFile)
{
    // Written before the folder becomes read-only, as mode 0555 lets no new file be created in it.
    writeFile(file("color1.#"), bytesOf({0x11, 0x22, 0x33, 0x00}));
    ::chmod(dir.c_str(), 0555);
    ActAsUnprivileged nobody;
    if (!nobody.permissionsApply())
        GTEST_SKIP() << "file permissions do not apply here";
    script.answerColor(clRed);
    try {
        dlg.ChooseAndSave();
        FAIL() << "no error";
    } catch (const EFCreateError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + file("color1.#"));
    }
    // The failed save must leave the earlier bytes whole, neither emptied nor partly overwritten.
    EXPECT_EQ(readFile(file("color1.#")), bytesOf({0x11, 0x22, 0x33, 0x00}));
}

// The main window keeps its folder of the user's files: when that folder cannot be
// made, a save must name the file it tried there, not write beside the program.
TEST_F(ColorDialog, AKeptPathIsNeverSwappedForTheProgramsFolder)
{
    // A regular file cannot hold a folder, so the path below it cannot be made by any user; that
    // is why this test needs no change of privileges.
    writeFile(file("blocker"), "a file where a folder should be");
    const std::string unmakeable = file("blocker/horizel/");
    // Without this setting a missing folder falls back to the program's own, as the naming test
    // expects.
    dlg.SetKeepsPath(true);
    dlg.SetPath(unmakeable.substr(0, unmakeable.size() - 1)); // the separator is added
    dlg.BuildFileName();
    EXPECT_EQ(dlg.FullFileName(), unmakeable + "color1.#");
    script.answerColor(clRed);
    try {
        dlg.ChooseAndSave();
        FAIL() << "no error";
    } catch (const EFCreateError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + unmakeable + "color1.#");
    }
    // An empty path names no folder at all: it still means the program's own.
    dlg.SetPath("");
    dlg.BuildFileName();
    EXPECT_EQ(dlg.Path(), files::programDir());
}

TEST_F(ColorDialog, RecordIsSharedBetweenInstances)
{
    writeFile(file("color1.#"), bytesOf({0x44, 0x33, 0x22, 0x00}));
    TscolorDialog other(&owner);
    other.SetPath(dir);
    // Given without the extension, yet it leads to the same color1.# file.
    other.SetFilename("color1");
    ASSERT_TRUE(other.LoadColor());
    EXPECT_EQ(ColorRecord, TColor(0x00223344));
    EXPECT_EQ(dlg.LoadedColor(), clBlack); // each instance keeps its own last load
}

} // namespace

namespace {

// Qt's picker would save its custom colours in the toolkit's own settings file in
// ~/.config when it closes; with a colour dialog about, those settings go nowhere.
TEST_F(ColorDialog, ThePickersCustomColoursAreWrittenNowhere)
{
    // Gives the toolkit a custom colour to save, so that finding none afterwards means something.
    QColorDialog::setCustomColor(0, QColor(10, 20, 30));
    delete new QColorDialog; // where Qt would write them
    QSettings toolkit(QSettings::UserScope, QStringLiteral("QtProject"));
    // /dev/null is a device and not a folder, so no settings file can ever be created beneath it.
    EXPECT_TRUE(toolkit.fileName().startsWith(QStringLiteral("/dev/null/"))) << toolkit.fileName().toStdString();
    EXPECT_FALSE(toolkit.contains(QStringLiteral("Qt/customColors/0")));
    toolkit.setValue(QStringLiteral("Qt/customColors/0"), 1u);
    // setValue only changes the copy in memory; sync attempts the write, and status then reports
    // its failure.
    toolkit.sync();
    EXPECT_EQ(toolkit.status(), QSettings::AccessError);
}

} // namespace
