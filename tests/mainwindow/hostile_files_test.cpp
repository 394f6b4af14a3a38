// Something other than a good file where the program expects one of its files: a
// pipe, a device, a folder, a huge or sparse file, a file it may not read or not
// write, a symbolic link, a link to nowhere. Nothing waits on it, nothing reads more
// than its format holds, nothing is lost, and the user sees that file's own message.
#include "main_window_support.h"

#include "appearance/appearance_records.h"
#include "catalog/tz_database_fill.h"
#include "help/help_text.h"
#include "help/help_window.h"
#include "os/files.h"
#include "base/text_lines.h"
#include "toolkit/widgets.h"

#include <QAction>
#include <QPlainTextEdit>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace mainwindow_test;

namespace {

enum class Kind { Pipe, Device, Folder, Huge, Sparse, Unreadable, ReadOnly, Link, DanglingLink };

const char *nameOf(Kind k)
{
    switch (k) {
    case Kind::Pipe: return "named pipe";
    case Kind::Device: return "link to a device";
    case Kind::Folder: return "folder";
    case Kind::Huge: return "huge file";
    case Kind::Sparse: return "sparse 3 GB file";
    case Kind::Unreadable: return "unreadable file";
    case Kind::ReadOnly: return "read-only file";
    case Kind::Link: return "link to a good file";
    case Kind::DanglingLink: return "link to nowhere";
    }
    return "?";
}

bool needsPermissions(Kind k) { return k == Kind::Unreadable || k == Kind::ReadOnly; }

// Where a link leads: a folder of its own beside the program's files.
std::string elsewhere(const std::string &folder) { return folder + "elsewhere/"; }

// Puts the hostile thing at `path`. The kinds that are files start with `good`, a
// whole file of the format; a huge one goes on with `filler` up to `hugeBytes`.
void make(Kind kind, const std::string &path, const std::string &good, char filler,
          std::size_t hugeBytes)
{
    const std::string folder = files::folderOf(path);
    ::mkdir(elsewhere(folder).c_str(), 0777);
    ::chmod(elsewhere(folder).c_str(), 0777);
    auto plain = [&](const std::string &p, const std::string &bytes, mode_t mode) {
        writeFile(p, bytes);
        ::chmod(p.c_str(), mode);
    };
    switch (kind) {
    case Kind::Pipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
        ::chmod(path.c_str(), 0666);
        break;
    case Kind::Device:
        ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
        break;
    case Kind::Folder:
        ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
        break;
    case Kind::Huge:
        plain(path, good + std::string(hugeBytes - good.size(), filler), 0666);
        break;
    case Kind::Sparse:
        plain(path, good, 0666);
        ASSERT_EQ(::truncate(path.c_str(), off_t(3) << 30), 0);
        break;
    case Kind::Unreadable:
        plain(path, good, 0);
        break;
    case Kind::ReadOnly:
        plain(path, good, 0444);
        break;
    case Kind::Link:
        plain(elsewhere(folder) + "target", good, 0666);
        ASSERT_EQ(::symlink("elsewhere/target", path.c_str()), 0);
        break;
    case Kind::DanglingLink:
        ASSERT_EQ(::symlink("elsewhere/target", path.c_str()), 0);
        break;
    }
}

// What stands at a path, without following a link: its type, and its bytes when
// it is a regular file (a sparse one counts only its size).
std::string whatIsAt(const std::string &path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "nothing";
    if (S_ISFIFO(st.st_mode))
        return "pipe";
    if (S_ISDIR(st.st_mode))
        return "folder";
    if (S_ISLNK(st.st_mode)) {
        char buf[256];
        const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
        return "link to " + std::string(buf, n > 0 ? std::size_t(n) : 0);
    }
    if (st.st_size > 4096)
        return std::to_string(st.st_size) + " bytes";
    ::chmod(path.c_str(), st.st_mode | 0444);
    const std::string bytes = readFile(path).value_or("(unreadable)");
    ::chmod(path.c_str(), st.st_mode);
    return bytes;
}

// A file that should have been read whole but is waited on shows as a test that
// never ends; this ends it with a clear signal instead.
class Watchdog {
public:
    Watchdog() { ::alarm(30); }
    ~Watchdog() { ::alarm(0); }
};

class HostileFiles : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ::chmod(dir.c_str(), 0777);
    }

    // A program folder of its own for each row, that "nobody" may write to.
    std::string rowFolder(const std::string &file, Kind kind)
    {
        const std::string folder = dir + file + "-" + std::to_string(int(kind)) + "/";
        ::mkdir(folder.c_str(), 0777);
        ::chmod(folder.c_str(), 0777);
        return folder;
    }

    // Runs a row as "nobody" where that is possible, so that file permissions hold.
    // False when the row needs permissions and they cannot be met here.
    bool asUser(Kind kind, const std::function<void()> &steps)
    {
        ActAsUnprivileged nobody;
        if (needsPermissions(kind) && !nobody.permissionsApply())
            return false;
        Watchdog watchdog;
        steps();
        return true;
    }

    TForm1 &startIn(const std::string &folder)
    {
        form.reset();
        form = std::make_unique<TForm1>(folder);
        return *form;
    }

    // The texts the user was shown, questions and error boxes alike, in order; the
    // path of the row's file reads as P.
    std::vector<std::string> shown(const std::string &path)
    {
        std::vector<std::string> texts;
        for (const auto &call : dialogs.calls()) {
            if (call.kind != ScriptedDialogs::Call::Message && call.kind != ScriptedDialogs::Call::Error)
                continue;
            std::string text = call.text;
            for (std::size_t at; (at = text.find(path)) != std::string::npos;)
                text.replace(at, path.size(), "P");
            texts.push_back(text);
        }
        dialogs.clearCalls();
        return texts;
    }
};

using Texts = std::vector<std::string>;

} // namespace

// settings.hzl: read at start-up, written when a panel is bound to a zone.
TEST_F(HostileFiles, SettingsFile)
{
    const std::string good = "4\r\n5\r\n6\r\n7\r\n";
    const std::string unread = "Cannot open file P. The panels start without their zones, and the file is not written "
                               "over while it cannot be read.";
    const std::string unwritten = "Cannot open file P. The panel shows this zone until Horizel ends, and the file is "
                                  "not written over while it cannot be read.";
    struct Row {
        Kind kind;
        Texts atStart;
        std::string slot1;      // the zone panel 2 shows after start-up
        Texts onBinding;        // binding panel 2 to zone 9
        std::string fileAfter;  // what stands at the name afterwards
        std::string targetAfter = {}; // for links: the file they lead to
    } rows[] = {
        // Never read, so never written over: the choice holds for the run only.
        {Kind::Pipe, {unread}, "", {unwritten}, "pipe"},
        {Kind::Device, {unread}, "", {unwritten}, "link to /dev/zero"},
        {Kind::Folder, {"Cannot create file P."}, zoneName(1), {"Cannot create file P."}, "folder"},
        // Larger than a settings file: its first lines are read, and written back.
        {Kind::Huge, {}, zoneName(0), {}, std::to_string(textlines::kMaxSettingsBytes / 3 * 3) + " bytes"},
        {Kind::Sparse, {}, zoneName(5), {}, "4\r\n9\r\n6\r\n7\r\n"},
        {Kind::Unreadable, {unread}, "", {unwritten}, good},
        {Kind::ReadOnly, {}, zoneName(5), {"Cannot create file P."}, good},
        {Kind::Link, {}, zoneName(5), {}, "link to elsewhere/target", "4\r\n9\r\n6\r\n7\r\n"},
        {Kind::DanglingLink, {}, zoneName(1), {}, "link to elsewhere/target", "0\r\n9\r\n2\r\n3\r\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(nameOf(row.kind));
        const std::string folder = rowFolder("settings", row.kind);
        const std::string path = folder + "settings.hzl";
        std::string huge;
        for (std::size_t n = 0; n * 3 <= textlines::kMaxSettingsBytes; ++n)
            huge += "0\r\n";
        make(row.kind, path, row.kind == Kind::Huge ? huge : good, '\n', huge.size());
        if (HasFatalFailure())
            return;
        const bool ran = asUser(row.kind, [&] {
            TForm1 &f = startIn(folder);
            EXPECT_EQ(shown(path), row.atStart);
            EXPECT_EQ(f.Slots[1].DisplayName, row.slot1);
            EXPECT_EQ(f.ListBox1->count(), zoneCount());

            emit f.Panel2->clicked();
            f.ListBox1->setCurrentRow(9);
            emit f.ListBox1->dblClick();
            EXPECT_EQ(shown(path), row.onBinding);
            EXPECT_EQ(f.Slots[1].DisplayName, zoneName(9));
        });
        if (!ran)
            continue;
        EXPECT_EQ(whatIsAt(path), row.fileAfter);
        if (!row.targetAfter.empty()) {
            EXPECT_EQ(whatIsAt(elsewhere(folder) + "target"), row.targetAfter);
        }
    }
}

// color1.#: read at start-up when it exists, written by "Background Color", removed
// by "Default Colors".
TEST_F(HostileFiles, ColourFile)
{
    const std::string red = appearance::colorRecord(clRed);
    const std::string blue = appearance::colorRecord(0x00FF0000);
    const std::string corrupt = "The color file \"P\" is corrupt. Recreate it now?";
    const std::string denied = "File access denied. You may not read P, so what it holds is not used; the file is left "
                               "as it is.";
    struct Row {
        Kind kind;
        Texts atStart;
        TColor background;     // after start-up
        Texts onSave;          // "Background Color", blue confirmed
        std::string fileAfterSave;
        std::string afterDefaults; // what "Default Colors" leaves at the name
    } rows[] = {
        // Holds no colour: damaged; after No the window keeps its design colour.
        {Kind::Pipe, {corrupt}, clBtnFace, {"Cannot create file P."}, "pipe", "nothing"},
        {Kind::Device, {corrupt}, clBtnFace, {"Cannot create file P."}, "link to /dev/zero", "nothing"},
        {Kind::Folder, {}, clBtnFace, {"Cannot create file P."}, "folder", "folder"},
        {Kind::Huge, {}, clRed, {}, blue, "nothing"},
        {Kind::Sparse, {}, clRed, {}, blue, "nothing"},
        {Kind::Unreadable, {denied}, clBtnFace, {"Cannot create file P."}, red, red},
        {Kind::ReadOnly, {}, clRed, {"Cannot create file P."}, red, red},
        {Kind::Link, {}, clRed, {}, "link to elsewhere/target", "nothing"},
        {Kind::DanglingLink, {}, clBtnFace, {}, "link to elsewhere/target", "nothing"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(nameOf(row.kind));
        const std::string folder = rowFolder("colour", row.kind);
        const std::string path = folder + "color1.#";
        make(row.kind, path, red, '\0', 1 << 20);
        if (HasFatalFailure())
            return;
        const bool ran = asUser(row.kind, [&] {
            dialogs.answerMessage(mrNo);
            TForm1 &f = startIn(folder);
            EXPECT_EQ(shown(path), row.atStart);
            EXPECT_EQ(f.Color(), row.background);

            dialogs.answerColor(0x00FF0000);
            f.Backgroundcolor1->trigger();
            EXPECT_EQ(shown(path), row.onSave);
        });
        if (!ran)
            continue;
        EXPECT_EQ(whatIsAt(path), row.fileAfterSave);
        if (row.kind == Kind::Link || row.kind == Kind::DanglingLink) {
            EXPECT_EQ(whatIsAt(elsewhere(folder) + "target"), blue);
        }
        asUser(row.kind, [&] {
            form->DefaultColors1->trigger();
            EXPECT_EQ(shown(path), Texts{});
            EXPECT_EQ(form->Color(), clBtnFace);
        });
        EXPECT_EQ(whatIsAt(path), row.afterDefaults);
    }
}

// font.#: read at start-up when it exists, written when a time label is clicked.
TEST_F(HostileFiles, FontFile)
{
    auto font = [](int points) {
        TFont f;
        f.SetName("DejaVu Sans");
        f.SetSize(points);
        f.SetColor(clRed);
        return f;
    };
    auto record = [](const TFont &f) {
        const TFontFileRecord r = appearance::fontRecordFrom(f);
        return std::string(reinterpret_cast<const char *>(r.data()), r.size());
    };
    const std::string stored = record(font(14));
    const std::string chosen = record(font(20));
    const std::string corrupt = "The font file \"P\" is corrupt. Recreate the file now?";
    const std::string denied = "File access denied. You may not read P, so what it holds is not used; the file is left "
                               "as it is.";
    struct Row {
        Kind kind;
        Texts atStart;
        bool restored;        // the time labels show the stored font
        Texts onSave;         // a time label clicked, a 20-point font confirmed
        std::string fileAfterSave;
    } rows[] = {
        {Kind::Pipe, {corrupt}, false, {"Cannot create file P."}, "pipe"},
        {Kind::Device, {corrupt}, false, {"Cannot create file P."}, "link to /dev/zero"},
        {Kind::Folder, {}, false, {"Cannot create file P."}, "folder"},
        {Kind::Huge, {}, true, {}, chosen},
        {Kind::Sparse, {}, true, {}, chosen},
        {Kind::Unreadable, {denied}, false, {"Cannot create file P."}, stored},
        {Kind::ReadOnly, {}, true, {"Cannot create file P."}, stored},
        {Kind::Link, {}, true, {}, "link to elsewhere/target"},
        {Kind::DanglingLink, {}, false, {}, "link to elsewhere/target"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(nameOf(row.kind));
        const std::string folder = rowFolder("font", row.kind);
        const std::string path = folder + "font.#";
        make(row.kind, path, stored, '\0', 1 << 20);
        if (HasFatalFailure())
            return;
        const bool ran = asUser(row.kind, [&] {
            dialogs.answerMessage(mrNo);
            TForm1 &f = startIn(folder);
            EXPECT_EQ(shown(path), row.atStart);
            EXPECT_EQ(f.Label7->Font() == font(14), row.restored);

            dialogs.answerFont(font(20));
            emit f.Label9->clicked();
            EXPECT_EQ(shown(path), row.onSave);
        });
        if (!ran)
            continue;
        EXPECT_EQ(whatIsAt(path), row.fileAfterSave);
        if (row.kind == Kind::Link || row.kind == Kind::DanglingLink) {
            EXPECT_EQ(whatIsAt(elsewhere(folder) + "target"), chosen);
        }
    }
}

// The help texts (about.hzl here; the topics are read the same way): read when
// shown, never written.
TEST_F(HostileFiles, HelpText)
{
    const std::string good = "About Horizel\r\n";
    const Texts cannotOpen{"Cannot open file P."};
    const Texts tooLarge{"Text exceeds memo capacity. P is longer than the window holds: it shows the text's first "
                         "lines."};
    struct Row {
        Kind kind;
        Texts shownText;
        QString memo;
    } rows[] = {
        {Kind::Pipe, cannotOpen, ""},
        {Kind::Device, cannotOpen, ""},
        {Kind::Folder, cannotOpen, ""},
        // Larger than the window takes: its first lines, up to the last line end within.
        {Kind::Huge, tooLarge, "About Horizel"},
        {Kind::Sparse, tooLarge, "About Horizel"},
        {Kind::Unreadable, cannotOpen, ""},
        {Kind::ReadOnly, {}, "About Horizel"},
        {Kind::Link, {}, "About Horizel"},
        {Kind::DanglingLink, cannotOpen, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(nameOf(row.kind));
        const std::string folder = rowFolder("help", row.kind);
        const std::string path = folder + "about.hzl";
        make(row.kind, path, good, 'x', helptext::kMemoCapacityBytes + 1);
        if (HasFatalFailure())
            return;
        asUser(row.kind, [&] {
            TForm1 &f = startIn(folder);
            CreateHelpWindow(&f);
            shown(path);
            f.About1->trigger();
            EXPECT_EQ(shown(path), row.shownText);
            EXPECT_EQ(Form2->Memo1->toPlainText(), row.memo);
        });
    }
}

// A zone file of the system's zone database (through TZDIR): a zone whose file is
// no good zone file is never built from it, and nothing waits on it.
TEST_F(HostileFiles, ZoneFile)
{
    const std::string good = readFile(HORIZEL_SOURCE_DIR "/tests/tz/fixtures/valid_v2.tzif").value();
    const char *oldTzdir = std::getenv("TZDIR");
    const std::string keptTzdir = oldTzdir ? oldTzdir : "";
    for (Kind kind : {Kind::Pipe, Kind::Device, Kind::Folder, Kind::Huge, Kind::Sparse,
                      Kind::Unreadable, Kind::ReadOnly, Kind::Link, Kind::DanglingLink}) {
        SCOPED_TRACE(nameOf(kind));
        const std::string tzdir = rowFolder("zoneinfo", kind);
        ::mkdir((tzdir + "Europe").c_str(), 0777);
        // Links count from their own folder, one level down here.
        const std::string path = tzdir + "Europe/Berlin";
        if (kind == Kind::Link || kind == Kind::DanglingLink) {
            ::mkdir((tzdir + "elsewhere").c_str(), 0777);
            if (kind == Kind::Link)
                writeFile(tzdir + "elsewhere/target", good);
            ASSERT_EQ(::symlink("../elsewhere/target", path.c_str()), 0);
        } else {
            make(kind, path, good, '\0', std::size_t(2) << 20);
        }
        if (HasFatalFailure())
            return;
        ::setenv("TZDIR", tzdir.c_str(), 1);
        win::TIME_ZONE_INFORMATION berlin{};
        bool listed = false;
        const bool ran = asUser(kind, [&] {
            registry::resetStore();
            FillTimeZoneDatabase(2026);
            reg::HKEY key = nullptr;
            listed = reg::OpenKeyEx(reg::kLocalMachine,
                                  (TimeZonesKeyPath().substr(1) + "\\W. Europe Standard Time").c_str(),
                                  0, reg::kRead, &key) == reg::kSuccess;
            if (listed) {
                TRegistryTZI tzi;
                win::DWORD size = win::DWORD(tzi.bytes.size());
                win::DWORD type = 0;
                EXPECT_EQ(reg::QueryValueEx(key, "TZI", nullptr, &type, tzi.bytes.data(), &size),
                          reg::kSuccess);
                berlin = UnpackRegistryTZI(tzi, "", "").value_or(berlin);
                reg::CloseKey(key);
            }
        });
        if (oldTzdir)
            ::setenv("TZDIR", keptTzdir.c_str(), 1);
        else
            ::unsetenv("TZDIR");
        if (!ran)
            continue;
        const bool readable = kind == Kind::ReadOnly || kind == Kind::Link;
        // A good file gives the zone its daylight rules; anything else never does.
        EXPECT_EQ(listed && berlin.DaylightDate.wMonth == 3, readable);
    }
    buildCatalogue();
}
