/*
 * Checks where userdirs keeps a user's files: in the program's own folder if the user may write
 * there, otherwise, or when the program is installed with a share folder, in a horizel folder
 * under XDG_CONFIG_HOME or HOME. The UserDirs fixture builds a fresh temporary tree for each of
 * its tests, and ScopedEnv points the variables into it, which keeps the runner's real
 * configuration out of play. Tests about permissions prepare their folders first, make the
 * deciding calls inside an ActAsUnprivileged scope and inspect the results after it ends.
 */
#include "os/user_dirs.h"

#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::ActAsUnprivileged;

// Sets an environment variable (or removes it, for nullopt) until the end of the scope.
class ScopedEnv {
public:
    // Keeps the name as a bare pointer, so it must outlive the object; the string literals used
    // here do.
    ScopedEnv(const char *name, std::optional<std::string> value) : m_name(name)
    {
        // The old value is copied before set() runs, because setenv may invalidate the storage
        // getenv points to.
        if (const char *old = std::getenv(name))
            m_old = old;
        set(value);
    }
    ~ScopedEnv() { set(m_old); }
    // A copy would restore the variable a second time, possibly after a later change.
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    void set(const std::optional<std::string> &value)
    {
        // An empty string still sets the variable, to nothing; only nullopt removes it. The
        // configFolder cases test both.
        if (value)
            ::setenv(m_name, value->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    const char *m_name;
    std::optional<std::string> m_old;
};

// Permission bits without the file type. A path that cannot be read gives 0, which fails a
// comparison with 0700 or 0750.
mode_t modeOf(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class UserDirs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, hence a mutable string and not a
        // temporary's c_str().
        std::string pattern = (fs::temp_directory_path() / "user_dirs_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        top = pattern + "/";
        // Others may enter, so that a test acting as an unprivileged user can reach it.
        ::chmod(top.c_str(), 0755);
    }
    void TearDown() override
    {
        // Tests leave folders at 0555, whose entries their owner could not delete. The iterator
        // enters a folder only on its next step, after the chmod here has opened it.
        for (const auto &entry : fs::recursive_directory_iterator(top))
            if (entry.is_directory())
                ::chmod(entry.path().c_str(), 0755);
        fs::remove_all(top);
    }
    std::string makeFolder(const std::string &name, mode_t mode = 0755)
    {
        // The umask limits the mode create_directories gives, so chmod sets the exact one, on the
        // last folder of the path only.
        fs::create_directories(top + name);
        ::chmod((top + name).c_str(), mode);
        return top + name + "/";
    }

    std::string top;
};

TEST(UserDirsConfigFolder, FollowsXdgConfigHomeElseHome)
{
    struct Case {
        const char *what;
        std::optional<std::string> xdg, home;
        std::string folder;
    } cases[] = {
        {"XDG_CONFIG_HOME", "/x/cfg", "/h", "/x/cfg/horizel/"},
        {"XDG_CONFIG_HOME with its separator", "/x/cfg/", "/h", "/x/cfg/horizel/"},
        {"relative XDG_CONFIG_HOME is ignored", "cfg", "/h", "/h/.config/horizel/"},
        {"empty XDG_CONFIG_HOME is ignored", "", "/h/", "/h/.config/horizel/"},
        {"no XDG_CONFIG_HOME", std::nullopt, "/h", "/h/.config/horizel/"},
    };
    for (const auto &c : cases) {
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        // HOME is set even where XDG_CONFIG_HOME wins, so that a wrong choice shows up as /h in
        // the result.
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(userdirs::configFolder(), c.folder) << c.what;
    }
}

TEST_F(UserDirs, AFolderOfItsOwnThatTheUserMayWriteKeepsEverything)
{
    const std::string program = makeFolder("horizel");
    ScopedEnv xdg("XDG_CONFIG_HOME", top + "config");
    EXPECT_EQ(userdirs::userFilesFolder(program), program);
    EXPECT_EQ(userdirs::helpFolder(program), program);
    // Choosing the program's folder must not create the config folder as a side effect.
    EXPECT_FALSE(fs::exists(top + "config"));
}

TEST_F(UserDirs, AFolderTheUserMayNotWriteSendsTheFilesToAPrivateConfigFolder)
{
    const std::string program = makeFolder("horizel", 0555);
    const std::string home = makeFolder("home", 0755);
    // At mode 0755 only the owner may create .config in here. Root hands the folder to uid 65534;
    // any other user chowns it to itself, which changes nothing. The -1 leaves the group alone.
    ASSERT_EQ(::chown(home.c_str(), ::geteuid() == 0 ? 65534 : ::geteuid(), -1), 0);
    ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv homeEnv("HOME", home);
    std::string folder;
    {
        // The scope ends before the checks, so they run with the test's own identity again.
        ActAsUnprivileged nobody;
        if (!nobody.permissionsApply())
            GTEST_SKIP() << "file permissions cannot be met here";
        folder = userdirs::userFilesFolder(program);
    }
    EXPECT_EQ(folder, home + ".config/horizel/");
    EXPECT_EQ(modeOf(home + ".config"), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_TRUE(fs::is_empty(program));
    // The help texts stay where they are.
    EXPECT_EQ(userdirs::helpFolder(program), program);
}

// A copy of its own whose folder became read-only with the user's files in it: they
// are copied, byte for byte, to the config folder the changes now go to, once, and
// the program folder's stay as they are.
TEST_F(UserDirs, AReadOnlyFolderOfItsOwnHandsTheUsersFilesOver)
{
    const std::string program = makeFolder("horizel");
    // The explicit length keeps the three NUL bytes; without it the string would end after \xff.
    const std::string settings = "4\r\n5\r\n6\r\n7\r\n", colour = std::string("\xff\0\0\0", 4);
    auto put = [](const std::string &path, const std::string &bytes) {
        std::FILE *f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    // A missing file reads as "(none)", which tells it apart from an empty one.
    auto bytesOf = [](const std::string &path) {
        std::FILE *f = std::fopen(path.c_str(), "rb");
        if (f == nullptr)
            return std::string("(none)");
        std::string out;
        // c is an int so that the byte 0xff, which colour starts with, is not mistaken for EOF.
        for (int c; (c = std::fgetc(f)) != EOF;)
            out += char(c);
        std::fclose(f);
        return out;
    };
    put(program + "settings.hzl", settings);
    put(program + "color2.#", colour);
    ::chmod(program.c_str(), 0555);
    const std::string home = makeFolder("home", 0755);
    ASSERT_EQ(::chown(home.c_str(), ::geteuid() == 0 ? 65534 : ::geteuid(), -1), 0);
    ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv homeEnv("HOME", home);
    // Two of the four names have no file in the program folder; they must be passed over without
    // being reported or created.
    const std::vector<std::string> names{"settings.hzl", "color1.#", "color2.#", "font.#"};
    std::string folder;
    std::vector<std::string> first, second;
    {
        ActAsUnprivileged nobody;
        if (!nobody.permissionsApply())
            GTEST_SKIP() << "file permissions cannot be met here";
        folder = userdirs::userFilesFolder(program);
        first = userdirs::takeOverUsersFiles(program, folder, names);
        second = userdirs::takeOverUsersFiles(program, folder, names);
    }
    EXPECT_EQ(folder, home + ".config/horizel/");
    EXPECT_EQ(first, (std::vector<std::string>{"settings.hzl", "color2.#"}));
    EXPECT_TRUE(second.empty());
    for (const std::string &at : {program, folder}) {
        EXPECT_EQ(bytesOf(at + "settings.hzl"), settings) << at;
        EXPECT_EQ(bytesOf(at + "color2.#"), colour) << at;
        EXPECT_EQ(bytesOf(at + "color1.#"), "(none)") << at;
        EXPECT_EQ(bytesOf(at + "font.#"), "(none)") << at;
    }
    // Where the user may write, the files stay where they are.
    EXPECT_TRUE(userdirs::takeOverUsersFiles(program, program, names).empty());
}

TEST_F(UserDirs, AnInstalledProgramKeepsNothingBesideItselfEvenWhereItMayWrite)
{
    // bin is writable, so only the share/horizel folder next to it can send the files to the
    // config folder.
    const std::string bin = makeFolder("prefix/bin");
    const std::string share = makeFolder("prefix/share/horizel");
    // A config folder that is already there keeps the mode the user gave it.
    const std::string config = makeFolder("config/horizel", 0750);
    ScopedEnv xdg("XDG_CONFIG_HOME", top + "config");
    EXPECT_EQ(userdirs::installedShareFolder(bin), share);
    EXPECT_EQ(userdirs::userFilesFolder(bin), config);
    EXPECT_EQ(modeOf(config), 0750u);
    EXPECT_EQ(userdirs::helpFolder(bin), share);
}

TEST_F(UserDirs, AConfigFolderThatCannotBeMadeIsStillNamedForTheSaveToReport)
{
    const std::string bin = makeFolder("prefix/bin");
    makeFolder("prefix/share/horizel");
    // A regular file named config stops any folder from being made beneath it, even for root, so
    // no change of user is needed.
    std::FILE *blocker = std::fopen((top + "config").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    ScopedEnv xdg("XDG_CONFIG_HOME", top + "config");
    EXPECT_EQ(userdirs::userFilesFolder(bin), top + "config/horizel/");
    EXPECT_TRUE(fs::is_regular_file(top + "config"));
}

} // namespace
