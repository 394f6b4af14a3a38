// Where the program's files are: its own folder, or the user's config folder.
#include "platform/user_dirs.h"

#include "platform/files.h"

namespace userdirs {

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
