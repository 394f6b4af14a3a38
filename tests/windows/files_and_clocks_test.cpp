// Files, folders and clocks through Win32: the same promises as elsewhere, kept
// with Windows' own calls.
#include "base/errors.h"
#include "os/files.h"
#include "os/folder_lock.h"
#include "zoneclock/machine_zone.h"
#include "tz/system_clock.h"
#include "os/user_dirs.h"
#include "os/win32_api.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A folder of its own under the user's temporary folder, with a name that is not
// ASCII, removed with everything in it afterwards.
class WindowsFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GetTempPathW returns 0 on failure, and its result may fill MAX_PATH characters plus the
        // terminating null. It ends in a backslash, so the folder's name is appended directly.
        wchar_t temp[MAX_PATH + 1];
        ASSERT_GT(::GetTempPathW(MAX_PATH + 1, temp), 0u);
        // The process id keeps two runs at once apart, but every test in one run gets the same
        // name. TearDown therefore has to empty and remove the folder before the next SetUp, or
        // CreateDirectoryW fails because it exists.
        m_folder =
            win32::utf8(temp) + "horizel files " + std::to_string(::GetCurrentProcessId()) + " Zürich\\";
        ASSERT_TRUE(::CreateDirectoryW(win32::wide(m_folder).c_str(), nullptr));
    }
    void TearDown() override
    {
        WIN32_FIND_DATAW found{};
        const HANDLE search = ::FindFirstFileW(win32::wide(m_folder + "*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                // The attributes are reset first because DeleteFileW refuses a read-only file,
                // which one of the tests leaves behind. The search also returns "." and "..", on
                // which DeleteFileW simply fails. Subfolders are not descended into, so tests
                // should create files only.
                const std::wstring path = win32::wide(m_folder) + found.cFileName;
                ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(path.c_str());
            } while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
        ::RemoveDirectoryW(win32::wide(m_folder).c_str());
    }
    std::string path(const std::string &name) const { return m_folder + name; }

    // UTF-8, with a closing backslash: path() only concatenates, and path("") is the folder
    // itself.
    std::string m_folder;
};

TEST_F(WindowsFiles, ASaveWritesTheBytesAsTheyAreAndReadsThemBack)
{
    // Bytes that a text-mode write or read would alter: lone \n and \r, and 0x1A, which ends a
    // text-mode read. The literal is split because \x1a4 would be taken as one escape. Ten bytes,
    // a null and 0xFF make 12.
    const std::string bytes = std::string("0\r\n1\n2\r3\x1a" "4", 10) + std::string(1, '\0') + "\xff";
    const std::string file = path("settings.hzl");
    files::replaceFile(file, bytes);
    EXPECT_TRUE(files::fileExists(file));
    EXPECT_EQ(files::readWholeFile(file, 64), bytes);
    EXPECT_EQ(files::identityOf(file).size, bytes.size());

    // The next contents are 12 bytes long as well, four times a digit, \r and \n, so the size
    // alone cannot tell the two files apart.
    const files::FileIdentity before = files::identityOf(file);
    files::replaceFile(file, "0\r\n1\r\n2\r\n3\r\n");
    EXPECT_NE(files::identityOf(file), before);
    EXPECT_EQ(files::readWholeFile(file, 64), "0\r\n1\r\n2\r\n3\r\n");
    EXPECT_EQ(files::readPrefix(file, 3), "0\r\n");

    // A file the user hid stays hidden, as a file's mode is kept elsewhere.
    ASSERT_TRUE(::SetFileAttributesW(win32::wide(file).c_str(), FILE_ATTRIBUTE_HIDDEN));
    files::replaceFile(file, "0\r\n");
    EXPECT_NE(::GetFileAttributesW(win32::wide(file).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(files::readWholeFile(file, 64), "0\r\n");
}

TEST_F(WindowsFiles, AReadTellsWhyItGaveNothing)
{
    files::replaceFile(path("big"), std::string(100, 'x'));
    // Win32 has separate errors for a missing file and a missing folder on the way to it; both are
    // expected as Missing.
    const struct {
        std::string name;
        files::ReadFault fault;
    } cases[] = {
        {"missing", files::ReadFault::Missing},
        {"no folder\\missing", files::ReadFault::Missing},
        {"", files::ReadFault::NotAFile}, // the folder itself
        {"big", files::ReadFault::TooLarge},
    };
    for (const auto &c : cases) {
        // Reset for each case, so a fault left by the previous one cannot pass. The limit of 99 is
        // one byte less than "big" holds.
        files::ReadFault fault = files::ReadFault::None;
        EXPECT_FALSE(files::tryReadWholeFile(path(c.name), 99, &fault)) << c.name;
        EXPECT_EQ(fault, c.fault) << c.name;
    }
    EXPECT_THROW(files::readWholeFile(path("missing"), 10), EFOpenError);
    EXPECT_FALSE(files::identityOf(path("missing")).present);
    EXPECT_TRUE(files::folderExists(m_folder));
    EXPECT_FALSE(files::fileExists(m_folder));
}

TEST_F(WindowsFiles, AReadOnlyFileIsNeitherReplacedNorDeleted)
{
    const std::string file = path("color1.#");
    files::replaceFile(file, "keep");
    ASSERT_TRUE(::SetFileAttributesW(win32::wide(file).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(files::mayWrite(file));
    // A try block instead of EXPECT_THROW, since the message is checked too.
    try {
        files::replaceFile(file, "lost");
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const EFCreateError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + file);
    }
    EXPECT_FALSE(files::deleteFile(file));
    // The refused save must not have truncated the file on its way to failing.
    EXPECT_EQ(files::readWholeFile(file, 10), "keep");
    EXPECT_TRUE(files::mayWrite(m_folder));
}

TEST_F(WindowsFiles, ASaveRemovesWhatKilledSavesLeftButNotOneUnderWay)
{
    const std::string leftover = path(".font.#.horizel-Ab12Cd");
    const std::string live = path(".font.#.horizel-Zz99Yy");
    // Seven characters follow the last hyphen here, six in the two names above, and this file is
    // expected to stay.
    const std::string other = path(".font.#.horizel-notours");
    for (const std::string &p : {leftover, live, other})
        files::replaceFile(p, "x");
    // A save under way holds its file open and shares it with nobody's deletion.
    const HANDLE held = ::CreateFileW(win32::wide(live).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // Saved while the handle is still open. It is closed before the checks so that a failure
    // cannot keep TearDown from deleting the file.
    files::replaceFile(path("font.#"), "font");
    ::CloseHandle(held);
    EXPECT_FALSE(files::fileExists(leftover));
    EXPECT_TRUE(files::fileExists(live));
    EXPECT_TRUE(files::fileExists(other));
    EXPECT_EQ(files::readWholeFile(path("font.#"), 10), "font");
}

TEST_F(WindowsFiles, AFolderHasOneHolderAtATime)
{
    auto first = std::make_unique<FolderLock>(m_folder);
    EXPECT_EQ(first->state(), FolderLock::State::Held);
    // The same folder, however it is spelt.
    std::string upper = m_folder;
    // Only ASCII letters are raised; the UTF-8 bytes of ü stay as they are, so the name remains
    // valid.
    for (char &c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    // The last spelling drops the closing backslash. Each lock here is a temporary, gone before
    // the next is tried.
    for (const std::string &spelling : {m_folder, upper, m_folder.substr(0, m_folder.size() - 1)})
        EXPECT_EQ(FolderLock(spelling).state(), FolderLock::State::HeldElsewhere) << spelling;
    first.reset();
    // Held again at once, so the refused attempts left nothing that blocks a new holder.
    EXPECT_EQ(FolderLock(m_folder).state(), FolderLock::State::Held);
    EXPECT_EQ(FolderLock(path("missing\\")).state(), FolderLock::State::Unavailable);
}

TEST(WindowsPlaces, TheProgramAndTheUsersFoldersAreWhereWindowsPutsThem)
{
    const std::string exe = files::executablePath();
    // "test_windows.exe" has 16 characters; with a shorter path the subtraction below would wrap
    // and substr would throw.
    ASSERT_GE(exe.size(), 16u);
    EXPECT_EQ(exe.substr(exe.size() - 16), "test_windows.exe");
    const std::string folder = files::programDir();
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_TRUE(files::folderExists(folder));
    EXPECT_TRUE(files::fileExists(exe));

    const std::string config = userdirs::configFolder();
    ASSERT_FALSE(config.empty());
    EXPECT_EQ(config.substr(config.size() - 8), "Horizel\\");
    const char *appData = std::getenv("APPDATA");
    ASSERT_NE(appData, nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(config.rfind(appData, 0), 0u) << config << " is not under " << appData;
    // A copy of its own in a folder the user may write keeps its files beside it.
    EXPECT_EQ(userdirs::userFilesFolder(folder), folder);
}

TEST(WindowsClocks, TheClocksAndTheMachineZoneAreWindowsOwn)
{
    ::TIME_ZONE_INFORMATION system{};
    ::GetTimeZoneInformation(&system);
    win::TIME_ZONE_INFORMATION ours;
    win::GetTimeZoneInformation(&ours);
    EXPECT_EQ(ours.Bias, system.Bias);
    EXPECT_EQ(ours.DaylightBias, system.DaylightBias);
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t *>(ours.StandardName)), system.StandardName);
    EXPECT_EQ(ours.DaylightDate.wMonth, system.DaylightDate.wMonth);

    FILETIME ft{};
    ::GetSystemTimeAsFileTime(&ft);
    // A FILETIME counts 100 ns steps from 1601. The high half is widened before the shift, the
    // steps up to 1970 are taken off, and 10,000 steps make a millisecond.
    const auto systemMs =
        (static_cast<std::int64_t>((std::uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime) -
         116'444'736'000'000'000) / 10'000;
    EXPECT_LT(std::llabs(utcMillisecondsSinceEpoch() - systemMs), 2000);

    ::SYSTEMTIME local{};
    ::GetLocalTime(&local);
    win::SYSTEMTIME ourLocal;
    win::GetLocalTime(&ourLocal);
    EXPECT_EQ(ourLocal.wYear, local.wYear);
    EXPECT_EQ(ourLocal.wDayOfWeek, local.wDayOfWeek);
    // The minute may turn between the two readings: 10:59 and 11:00 become 659 and 660, one apart.
    EXPECT_LE(std::abs((ourLocal.wHour * 60 + ourLocal.wMinute) - (local.wHour * 60 + local.wMinute)), 1);
}

} // namespace
