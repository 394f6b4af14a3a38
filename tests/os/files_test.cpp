// Reading and saving the program's files: links, refusals, a full disk and saves
// killed half-way.
#include "base/errors.h"
#include "os/files.h"
#include "os/files_internal.h"
#include "base/text_lines.h"

#include "support/sanitizer.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <new>
#include <sys/mman.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using test_support::ActAsUnprivileged;
using test_support::TempFolder;

void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string linkText(const std::string &path)
{
    char buf[4096];
    const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// The temporary files a save left in a folder.
std::vector<std::string> leftovers(const std::string &folder)
{
    std::vector<std::string> names;
    if (DIR *d = ::opendir(folder.c_str())) {
        while (const dirent *e = ::readdir(d)) {
            if (std::string(e->d_name).find(".horizel-") != std::string::npos)
                names.push_back(e->d_name);
        }
        ::closedir(d);
    }
    return names;
}

ino_t inodeOf(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// What each of the program's saves writes: the settings lines, a colour, a font record.
struct SavedFormat {
    const char *name;
    std::string before, after;
};

std::vector<SavedFormat> savedFormats()
{
    std::string fontBefore(40, '\0'), fontAfter(40, '\0');
    fontBefore.replace(0, 6, "\x05" "Arial");
    fontBefore[32] = 12;
    fontAfter.replace(0, 12, "\x0b" "DejaVu Sans");
    fontAfter[32] = 36;
    fontAfter[34] = 3;
    return {
        {"settings.hzl", textlines::joinLines({"0", "1", "2", "3"}),
         textlines::joinLines({"11", "5", "-1", "3", "kept", "lines"})},
        {"color1.#", std::string("\x0f\x00\x00\x80", 4), std::string("\xff\x00\x00\x00", 4)},
        {"font.#", fontBefore, fontAfter},
    };
}

} // namespace

TEST(Files, SymbolicLinksAreWrittenThroughAndStay)
{
    TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    ::mkdir((dir.path() + "elsewhere").c_str(), 0755);
    const std::string target = dir.path() + "elsewhere/real";
    struct Case {
        const char *what;
        std::vector<std::pair<std::string, std::string>> links; // name, its text
        bool targetExists;
    } cases[] = {
        {"relative link into another folder", {{"settings.hzl", "elsewhere/real"}}, true},
        {"absolute link", {{"settings.hzl", target}}, true},
        {"chain of two links", {{"settings.hzl", "hop"}, {"hop", "elsewhere/real"}}, true},
        {"link to a file not there yet", {{"settings.hzl", "elsewhere/real"}}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto &[name, text] : c.links) {
            ::unlink((dir.path() + name).c_str());
            ASSERT_EQ(::symlink(text.c_str(), (dir.path() + name).c_str()), 0);
        }
        ::unlink(target.c_str());
        if (c.targetExists)
            writeFile(target, "old\r\n");
        const ino_t before = inodeOf(target);

        files::replaceFile(dir.path() + "settings.hzl", "0\r\n1\r\n2\r\n3\r\n");

        for (const auto &[name, text] : c.links)
            EXPECT_EQ(linkText(dir.path() + name), text) << name;
        EXPECT_EQ(readFile(target), "0\r\n1\r\n2\r\n3\r\n");
        // Replaced by a rename, not rewritten in place.
        if (c.targetExists) {
            EXPECT_NE(inodeOf(target), before);
        }
        EXPECT_TRUE(leftovers(dir.path()).empty());
        EXPECT_TRUE(leftovers(dir.path() + "elsewhere/").empty());
    }
}

TEST(Files, SavesOverWhatIsNoRegularFileAreRefused)
{
    TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path() + "color1.#";
    struct Case {
        const char *what;
        void (*make)(const std::string &path);
        mode_t type;
    } cases[] = {
        {"folder", [](const std::string &p) { ::mkdir(p.c_str(), 0755); }, S_IFDIR},
        {"named pipe", [](const std::string &p) { ::mkfifo(p.c_str(), 0644); }, S_IFIFO},
        {"link to a device", [](const std::string &p) { ::symlink("/dev/null", p.c_str()); }, S_IFLNK},
        {"link to itself", [](const std::string &p) { ::symlink("color1.#", p.c_str()); }, S_IFLNK},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.make(path);
        try {
            files::replaceFile(path, "abcd");
            ADD_FAILURE() << "saved";
        } catch (const EFCreateError &e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
        }
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.type);
        EXPECT_TRUE(leftovers(dir.path()).empty());
        ::rmdir(path.c_str());
        ::unlink(path.c_str());
    }
    struct stat null {};
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST(Files, ReadOnlyFileIsNeitherReplacedNorDeleted)
{
    TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path() + "color1.#";
    const std::string link = dir.path() + "color2.#";
    writeFile(path, "keep");
    ::chmod(path.c_str(), 0444);
    ::symlink("color1.#", link.c_str());
    const std::string writable = dir.path() + "color3.#";
    writeFile(writable, "gone");
    ::chmod(writable.c_str(), 0666);
    // Deleting is the folder's business: "nobody" may write there.
    ::chmod(dir.path().c_str(), 0777);
    {
        ActAsUnprivileged nobody;
        if (!nobody.permissionsApply())
            GTEST_SKIP() << "file permissions cannot be met here";
        for (const std::string &p : {path, link}) {
            try {
                files::replaceFile(p, "new!");
                ADD_FAILURE() << p << " saved";
            } catch (const EFCreateError &e) {
                EXPECT_EQ(std::string(e.what()), "Cannot create file " + p);
            }
            EXPECT_FALSE(files::deleteFile(p)) << p;
        }
        EXPECT_TRUE(files::deleteFile(writable));
    }
    EXPECT_EQ(readFile(path), "keep");
    EXPECT_EQ(linkText(link), "color1.#");
    EXPECT_FALSE(files::fileExists(writable));
    EXPECT_TRUE(leftovers(dir.path()).empty());
}

// A disk that fills up half-way: the kernel refuses the write past a file-size limit
// as it would past the end of the disk.
TEST(Files, FullDiskKeepsTheOldFile)
{
    TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const SavedFormat &f : savedFormats()) {
        SCOPED_TRACE(f.name);
        const std::string path = dir.path() + f.name;
        files::replaceFile(path, f.before);

        rlimit full = old;
        full.rlim_cur = 2;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
        std::optional<std::string> error;
        try {
            files::replaceFile(path, f.after);
        } catch (const EWriteError &e) {
            error = e.what();
        }
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);

        EXPECT_EQ(error, "Stream write error. " + path + " was not saved whole. The file keeps what it held before");
        EXPECT_EQ(readFile(path), f.before);
        EXPECT_TRUE(leftovers(dir.path()).empty());
        files::replaceFile(path, f.after);
        EXPECT_EQ(readFile(path), f.after);
    }
    std::signal(SIGXFSZ, oldHandler);
    // What a full disk (ENOSPC) says in its place.
    EXPECT_EQ(files::detail::writeErrorText("/x/settings.hzl", true),
              "Stream write error. /x/settings.hzl was not saved: the disk is full. The file keeps what it held before");
}

// A save takes away what killed saves of the same file left, and nothing else:
// not another file's, not one that a save under way still holds, not a link, not
// a name that only looks alike.
TEST(Files, ASaveRemovesOnlyTheLeftoversOfItsOwnFile)
{
    TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    const std::string d = dir.path();
    struct Entry {
        std::string name;
        bool removed;
    } const entries[] = {
        {".settings.hzl.horizel-a1B2c3", true},
        {".settings.hzl.horizel-ZZZZZZ", true},
        {".color1.#.horizel-a1B2c3", false},      // another file's
        {".horizel-a1B2c3", false},               // tells no file
        {".settings.hzl.horizel-a1B2c", false},   // not a save's name
        {".settings.hzl.horizel-a1B2c3d", false},
        {".settings.hzl.horizel-a1_2c3", false},
        {"settings.hzl.horizel-a1B2c3", false},
        {".settings.hzl.horizel-locked", false},  // a save still under way holds it
    };
    for (const Entry &e : entries)
        writeFile(d + e.name, "left\r\n");
    ASSERT_EQ(::symlink((d + "elsewhere").c_str(), (d + ".settings.hzl.horizel-LINK00").c_str()), 0);
    writeFile(d + "elsewhere", "keep");
    const int held = ::open((d + ".settings.hzl.horizel-locked").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    files::replaceFile(d + "settings.hzl", "0\r\n1\r\n2\r\n3\r\n");
    ::close(held);

    for (const Entry &e : entries)
        EXPECT_EQ(::access((d + e.name).c_str(), F_OK) != 0, e.removed) << e.name;
    EXPECT_EQ(linkText(d + ".settings.hzl.horizel-LINK00"), d + "elsewhere");
    EXPECT_EQ(readFile(d + "elsewhere"), "keep");
    EXPECT_EQ(readFile(d + "settings.hzl"), "0\r\n1\r\n2\r\n3\r\n");
}

// A process killed at any moment of a save: each file holds its old or its new
// content, whole, and the next save succeeds. The child saves the two contents in
// turn without end; the kill lands after a random delay spread over a few saves.
TEST(Files, KilledSavesLeaveEachFileOldOrNewAndWhole)
{
    // 400 kills for each of the three saves. Under AddressSanitizer a fork costs
    // many times as much, and a fifth of the trials keep the run short there.
    constexpr int kTrials = test_support::kUnderAddressSanitizer ? 240 : 1200;
    // A kill is no crash of the machine: what is flushed to the disk does not matter
    // here, so the trials run in memory where there is such a folder, flushes cost
    // nothing there and the kills come fast.
    struct stat shm {};
    TempFolder dir(::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) && ::access("/dev/shm", W_OK) == 0
                       ? "/dev/shm" : "");
    ASSERT_TRUE(dir.isValid());
    const std::vector<SavedFormat> formats = savedFormats();

    // How long one save takes here, so that the kills spread over whole saves.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
        files::replaceFile(dir.path() + "probe", formats[i % 3].after);
    const auto saveMicros = std::max<long>(
        1, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                   .count() / 20);
    ::unlink((dir.path() + "probe").c_str());

    std::mt19937 random(20240305);
    std::uniform_int_distribution<long> delay(0, 4 * saveMicros);
    int killedMidSave = 0, sawBefore = 0, sawAfter = 0;
    for (const SavedFormat &f : formats)
        files::replaceFile(dir.path() + f.name, f.before);
    // The child's count of finished saves, seen by both processes.
    void *shared = ::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto *saves = new (shared) std::atomic<long>(0);
    for (int trial = 0; trial < kTrials; ++trial) {
        const SavedFormat &f = formats[trial % formats.size()];
        const std::string path = dir.path() + f.name;
        saves->store(0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (;;) {
                    files::replaceFile(path, f.after);
                    saves->fetch_add(1);
                    files::replaceFile(path, f.before);
                    saves->fetch_add(1);
                }
            } catch (...) {
            }
            ::_exit(3);
        }
        // The parent starts its clock once the child is seen saving on its own, so the
        // kill does not land while the child still waits for its first turn on a core.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (saves->load() < 2 && std::chrono::steady_clock::now() < giveUp) {
        }
        // A sleep is too coarse for delays of a few microseconds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(delay(random));
        while (std::chrono::steady_clock::now() < until) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own, trial " << trial;

        const std::optional<std::string> content = readFile(path);
        ASSERT_TRUE(content == f.before || content == f.after)
            << f.name << ", trial " << trial << ": " << content.value_or("(missing)").size() << " bytes";
        (content == f.before ? sawBefore : sawAfter) += 1;
        // A kill between creating the temporary file and renaming it leaves that file,
        // hidden and never read; the next save of the same file takes it away.
        killedMidSave += int(leftovers(dir.path()).size());
        files::replaceFile(path, f.before);
        ASSERT_EQ(readFile(path), f.before);
        ASSERT_EQ(leftovers(dir.path()), std::vector<std::string>{}) << "trial " << trial;
    }
    std::printf("%d killed saves: %d left the old content, %d the new, %d were killed between "
                "creating and renaming the temporary file (one save takes ~%ld us)\n",
                kTrials, sawBefore, sawAfter, killedMidSave, saveMicros);
    ::munmap(shared, sizeof(std::atomic<long>));
    // The kills really fell inside saves, and on both sides of the rename.
    EXPECT_GT(killedMidSave, 0);
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0);
}
