// The user's folders on a POSIX system: the XDG base directories.
#include "os/user_dirs.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace userdirs {

namespace {

// An environment variable that names an absolute folder; relative values are
// ignored, as the XDG base directory rules ask.
std::string absoluteFolderFromEnv(const char *name)
{
    const char *value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return {};
    std::string folder(value);
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

std::string homeFolder()
{
    // An unset, empty or relative HOME falls through to the password database.
    std::string home = absoluteFolderFromEnv("HOME");
    if (!home.empty())
        return home;
    // Holds the strings that entry points into, so it must live until pw_dir is copied into home.
    std::vector<char> buf(16384);
    passwd entry{};
    passwd *found = nullptr;
    // A return of 0 with found still null means the user has no entry.
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        home = found->pw_dir;
        if (home.back() != '/')
            home += '/';
    }
    return home;
}

} // namespace

void makeFolders(const std::string &folder)
{
    // Starting at 1 skips the root; "/home/a/.config/" gives "/home", "/home/a", then
    // "/home/a/.config", parents first as mkdir needs. A last name without its slash would not be
    // made. Results are ignored, since existing folders fail with EEXIST.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
}

std::string configFolder()
{
    std::string base = absoluteFolderFromEnv("XDG_CONFIG_HOME");
    if (base.empty()) {
        const std::string home = homeFolder();
        if (home.empty())
            return {};
        base = home + ".config/";
    }
    return base + "horizel/";
}

std::string placeNamesFolder(const std::string &)
{
    return "/usr/share/locale";
}

} // namespace userdirs

std::string zoneInfoDir()
{
    const char *dir = std::getenv("TZDIR");
    // An empty TZDIR counts as unset, so back() below has a character to read.
    std::string d = dir && *dir ? dir : "/usr/share/zoneinfo";
    if (d.back() != '/')
        d += '/';
    return d;
}
