// Where the program's files are: its own folder, or the user's config folder.
#include "platform/user_dirs.h"

#include "platform/files.h"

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
    std::string home = absoluteFolderFromEnv("HOME");
    if (!home.empty())
        return home;
    std::vector<char> buf(16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        home = found->pw_dir;
        if (home.back() != '/')
            home += '/';
    }
    return home;
}

// Makes the folder and its missing parents, each private to the user. An existing
// folder keeps the mode it has.
void makeFolders(const std::string &folder)
{
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
}

} // namespace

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

std::string installedShareFolder(const std::string &programDir)
{
    // programDir is the resolved path of the executable's folder, so its parent is
    // found by cutting its last name rather than by appending "..".
    if (programDir.size() < 2)
        return {};
    const std::string prefix = files::folderOf(programDir.substr(0, programDir.size() - 1));
    if (prefix.empty())
        return {};
    const std::string share = prefix + "share/horizel/";
    return files::folderExists(share) ? share : std::string();
}

std::string userFilesFolder(const std::string &programDir)
{
    if (installedShareFolder(programDir).empty() && files::mayWrite(programDir))
        return programDir;
    const std::string config = configFolder();
    if (config.empty())
        return programDir;
    makeFolders(config);
    return config;
}

std::string helpFolder(const std::string &programDir)
{
    const std::string share = installedShareFolder(programDir);
    return share.empty() ? programDir : share;
}

} // namespace userdirs
