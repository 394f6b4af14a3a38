// The persisted font dialog: the 40-byte record, file naming, prompts and answers.
#include "appearance_support.h"

#include "base/errors.h"
#include "os/files.h"
#include "support/scripted_dialogs.h"

using namespace appearance_test;

namespace {

// Checks the conversion between a TFont and its file record first, with no dialog involved, then
// the dialog that stores that record in font.# and loads it back. The early tests spell out bytes
// by hand, which lets the dialog tests state expected file contents through fontRecordFrom. Those
// give the scripted answers before the call that uses them, then look at the file, the shared
// FontRecord and the instance's own Font and LoadedFont. recordBytes and boldRed36 serve both
// halves.
std::string recordBytes(const TFontFileRecord &r)
{
    return std::string(reinterpret_cast<const char *>(r.data()), r.size());
}

// Input shorter than the record leaves zeros at the end, and longer input is cut at the record's
// size, so the copy never runs past the array.
TFontFileRecord recordOf(const std::string &bytes)
{
    TFontFileRecord r{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), r.size()), r.begin());
    return r;
}

// Size, style and colour all differ from those of a new font, so a field lost on the way cannot go
// unnoticed.
TFont boldRed36(const std::string &name)
{
    TFont f;
    f.SetName(name);
    f.SetSize(36);
    f.SetStyle(fsBold);
    f.SetColor(clRed);
    return f;
}

TEST(FontRecord, BoldRed36PointFontByteForByte)
{
    TFontFileRecord r = appearance::fontRecordFrom(boldRed36("Arial"));
    // Starts as 40 zero bytes, so the comparison also requires the unused name bytes and byte 35
    // to be zero. Byte 0 is the name's length, 1 to 31 the name, 32 and 33 the size with its low
    // byte first (36 is 0x24), 34 the style, and 36 to 39 the colour, also low byte first.
    std::string want(40, '\0');
    want[0] = 5;
    want.replace(1, 5, "Arial");
    want[32] = 0x24;
    want[33] = 0x00;
    want[34] = 0x01;
    want[36] = static_cast<char>(0xFF);
    EXPECT_EQ(recordBytes(r), want);

    // Applied to a new font, so whatever matches must have come from the record.
    TFont back;
    appearance::applyFontRecord(r, back);
    EXPECT_EQ(back, boldRed36("Arial"));
}

TEST(FontRecord, EveryStyleBitAndTheHighSizeByte)
{
    TFont f;
    f.SetName("X");
    // 300 is 0x012C, which needs both size bytes: 2C, then 01. The four styles together fill the
    // low four bits, giving 0x0F.
    f.SetSize(300);
    f.SetStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
    f.SetColor(0x80000008);
    TFontFileRecord r = appearance::fontRecordFrom(f);
    EXPECT_EQ(r[32], 0x2C);
    EXPECT_EQ(r[33], 0x01);
    EXPECT_EQ(r[34], 0x0F);
    EXPECT_EQ(r[35], 0x00);
    EXPECT_EQ(recordBytes(r).substr(36), bytesOf({0x08, 0, 0, 0x80}));
}

TEST(FontRecord, LongFaceNamesAreCutOnACharacterBoundary)
{
    // The name field holds 31 bytes. With 30 letters before a two-byte character, a plain cut
    // would keep its first byte alone, so the whole character goes and 30 bytes remain; with 29
    // letters it ends exactly at byte 31 and stays.
    struct Case {
        const char *what;
        std::string name, stored;
    } cases[] = {
        {"ASCII, 40 bytes", std::string(40, 'n'), std::string(31, 'n')},
        {"exactly 31 bytes", std::string(31, 'n'), std::string(31, 'n')},
        {"two-byte character across the cut", std::string(30, 'n') + "\xC3\xA9" + "z",
         std::string(30, 'n')},
        {"three-byte character across the cut", std::string(29, 'n') + "\xE2\x82\xAC",
         std::string(29, 'n')},
        {"character ending at the cut", std::string(29, 'n') + "\xC3\xA9" + "z",
         std::string(29, 'n') + "\xC3\xA9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TFont f;
        f.SetName(c.name);
        TFontFileRecord r = appearance::fontRecordFrom(f);
        // The stored length counts bytes, not characters, and is the length after the cut.
        EXPECT_EQ(r[0], c.stored.size());
        EXPECT_EQ(recordBytes(r).substr(1, c.stored.size()), c.stored);
    }
}

TEST(FontRecord, ReadingTheNameField)
{
    // The length byte is bounded by the 31-byte field, so 200 reads 31 bytes and not beyond. In
    // the last row the four bytes after the letters, C7 C7 E2 82, complete no character, and all
    // four go, leaving 27.
    struct Case {
        const char *what;
        int length;
        std::string field; // the 31 name bytes
        std::string face;
    } cases[] = {
        {"length 0 keeps the default face", 0, std::string(31, 'q'), "MS Sans Serif"},
        {"length 5 ignores what follows", 5, "Arial" + std::string(26, '#'), "Arial"},
        {"length above 31 gives the 31 bytes", 200, std::string(31, 'w'), std::string(31, 'w')},
        {"a cut character is dropped", 31, std::string(30, 'w') + "\xC3",
         std::string(30, 'w')},
        {"also when the length is above 31", 40, std::string(29, 'w') + "\xE2\x82",
         std::string(29, 'w')},
        {"a whole character at the end stays", 31, std::string(29, 'w') + "\xC3\xA9",
         std::string(29, 'w') + "\xC3\xA9"},
        // Found by fuzzing: one lead byte went per load, so a saved and reloaded
        // font's name kept changing.
        {"every cut character at the end is dropped", 31, std::string(27, 'w') + "\xC7\xC7\xE2\x82",
         std::string(27, 'w')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = bytesOf({c.length}) + c.field + bytesOf({12, 0, 0, 0, 0, 0, 0, 0});
        // 1 length byte, 31 name bytes and 8 for the rest; a row whose field is not 31 bytes would
        // shift the size and is caught here.
        ASSERT_EQ(bytes.size(), 40u);
        // New for each row, so the length 0 row finds the default face and not the name the row
        // before left.
        TFont f;
        appearance::applyFontRecord(recordOf(bytes), f);
        EXPECT_EQ(f.Name(), c.face);
        EXPECT_EQ(f.Size(), 12);
    }
}

class FontDialog : public ProgramFolder {
protected:
    // No file name is set, so the tests that use path() also rely on the dialog's default leading
    // to font.#.
    void SetUp() override
    {
        ProgramFolder::SetUp();
        dlg.SetPath(dir);
    }
    std::string path() const { return file("font.#"); }
    std::string missingText() const
    {
        return "The font file \"" + path() + "\" is not found. Create the file now?";
    }
    std::string corruptText() const
    {
        return "The font file \"" + path() + "\" is corrupt. Recreate the file now?";
    }

    QObject owner;
    TsfontDialog dlg{&owner};
    ScriptedDialogs script;
    ScriptedDialogs::Scope scope{script};
};

TEST_F(FontDialog, NamingRulesDefaultToFont)
{
    // An empty name, blanks, a bare extension and the full file name must all end up as the same
    // file.
    for (const char *name : {"", " \t", ".#", "font.#"}) {
        SCOPED_TRACE(name);
        dlg.SetFilename(name);
        dlg.BuildFileName();
        EXPECT_EQ(dlg.Filename(), "font");
        EXPECT_EQ(dlg.FullFileName(), path());
    }
}

TEST_F(FontDialog, ConfirmedFontIsWrittenAndLoadsBack)
{
    script.answerFont(boldRed36("Arial"));
    auto chosen = dlg.ChooseAndSave();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, boldRed36("Arial"));
    EXPECT_EQ(dlg.Font(), boldRed36("Arial"));
    auto bytes = readFile(path());
    // The file may be absent, so this must hold before the contents are dereferenced below.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, recordBytes(appearance::fontRecordFrom(boldRed36("Arial"))));

    // Clears what the save may have left in the shared record, so the second dialog's font has to
    // come from the file.
    FontRecord = {};
    TsfontDialog fresh(&owner);
    fresh.SetPath(dir);
    EXPECT_EQ(fresh.LoadFont(), boldRed36("Arial"));
    EXPECT_EQ(fresh.LoadedFont(), boldRed36("Arial"));
    EXPECT_EQ(fresh.Font(), TFont()); // loading never touches the picker's font
    EXPECT_EQ(script.callsOf(ScriptedDialogs::Call::Message).size(), 0u);
}

TEST_F(FontDialog, CancelledPickerChangesNothing)
{
    TFont start = boldRed36("Start");
    dlg.SetFont(start);
    // A mark in the shared record's first byte; a cancelled picker that still stored its font
    // would overwrite it.
    FontRecord[0] = 9;
    script.answerFont(std::nullopt);
    EXPECT_FALSE(dlg.ChooseAndSave());
    EXPECT_EQ(dlg.Font(), start);
    EXPECT_EQ(FontRecord[0], 9);
    EXPECT_FALSE(files::fileExists(path()));
    auto pickers = script.callsOf(ScriptedDialogs::Call::Font);
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0].fontIn, start);
}

TEST_F(FontDialog, LongerFileCountsItsFirst40Bytes)
{
    // 41 bytes in all: one too many is accepted without a question, while one too few counts as
    // corrupt.
    writeFile(path(), recordBytes(appearance::fontRecordFrom(boldRed36("Arial"))) + "!");
    EXPECT_EQ(dlg.LoadFont(), boldRed36("Arial"));
    EXPECT_TRUE(script.calls().empty());
}

TEST_F(FontDialog, ShortFileIsCorruptAndNeverHalfApplied)
{
    // A recognisable record to find unchanged. The filler byte 7 would read as a name length of 7
    // if any of the short file were applied.
    const TFontFileRecord before = appearance::fontRecordFrom(boldRed36("Before"));
    for (std::size_t size : {0u, 10u, 39u}) {
        SCOPED_TRACE(size);
        FontRecord = before;
        writeFile(path(), std::string(size, '\x07'));
        script.clearCalls();
        script.answerMessage(mrNo);
        EXPECT_FALSE(dlg.LoadFont());
        EXPECT_EQ(FontRecord, before);
        EXPECT_EQ(dlg.LoadedFont(), TFont());
        ASSERT_EQ(script.calls().size(), 1u);
        EXPECT_EQ(script.calls()[0].text, corruptText());
        EXPECT_EQ(script.calls()[0].type, mtInformation);
        EXPECT_EQ(script.calls()[0].buttons, mbYesNo);
        EXPECT_EQ(script.calls()[0].helpContext, 0);
        EXPECT_EQ(readFile(path()), std::string(size, '\x07'));
    }
}

TEST_F(FontDialog, CorruptFileAnsweredYes)
{
    writeFile(path(), std::string(10, 'x'));
    script.answerMessage(mrYes);
    // Yes and then a cancelled picker must leave the damaged bytes in place, so agreeing to the
    // prompt does not by itself empty the file. The second round confirms a font, and a full
    // record replaces them.
    script.answerFont(std::nullopt);
    EXPECT_FALSE(dlg.LoadFont());
    EXPECT_EQ(readFile(path()), std::string(10, 'x'));

    script.answerMessage(mrYes);
    script.answerFont(boldRed36("Arial"));
    EXPECT_EQ(dlg.LoadFont(), boldRed36("Arial"));
    EXPECT_EQ(readFile(path())->size(), 40u);
}

TEST_F(FontDialog, MissingFileAnswers)
{
    script.answerMessage(mrNo);
    EXPECT_FALSE(dlg.LoadFont());
    ASSERT_EQ(script.calls().size(), 1u);
    EXPECT_EQ(script.calls()[0].text, missingText());
    // Without a file, the font a new font has: 8-point "MS Sans Serif" in the window
    // text's colour, no style.
    EXPECT_EQ(dlg.LoadedFont().Name(), "MS Sans Serif");
    // 8 points at 96 dots per inch is 8 * 96 / 72 = 10.67, rounded to 11; the minus sign marks a
    // character height, as in Windows font heights.
    EXPECT_EQ(dlg.LoadedFont().Height(), -11);
    EXPECT_EQ(dlg.LoadedFont().Style(), 0);
    EXPECT_EQ(dlg.LoadedFont().Color(), clWindowText);

    // The first No left no file behind, so the same question comes again, and cancelling the
    // picker still creates nothing.
    script.answerMessage(mrYes);
    script.answerFont(std::nullopt);
    EXPECT_FALSE(dlg.LoadFont());
    EXPECT_FALSE(files::fileExists(path()));

    script.answerMessage(mrYes);
    script.answerFont(boldRed36("Arial"));
    EXPECT_EQ(dlg.LoadFont(), boldRed36("Arial"));
    EXPECT_TRUE(files::fileExists(path()));
}

// Needs no skip: the load must succeed whether or not the permission bits bind the process.
TEST_F(FontDialog, ReadOnlyFileLoads)
{
    writeFile(path(), recordBytes(appearance::fontRecordFrom(boldRed36("Arial"))));
    ::chmod(path().c_str(), 0444);
    ActAsUnprivileged nobody;
    EXPECT_EQ(dlg.LoadFont(), boldRed36("Arial"));
}

TEST_F(FontDialog, FailedSaveKeepsTheOldFile)
{
    const std::string old = recordBytes(appearance::fontRecordFrom(boldRed36("Old")));
    // Has to be written while the folder still accepts new files; mode 0555 bars that afterwards.
    writeFile(path(), old);
    ::chmod(dir.c_str(), 0555);
    ActAsUnprivileged nobody;
    if (!nobody.permissionsApply())
        GTEST_SKIP() << "file permissions do not apply here";
    script.answerFont(boldRed36("New"));
    EXPECT_THROW(dlg.ChooseAndSave(), EFCreateError);
    // The old record must be there in full, since a save that emptied the file before failing
    // would lose the user's font.
    EXPECT_EQ(readFile(path()), old);
}

} // namespace
