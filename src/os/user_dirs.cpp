// Where the program's files are: its own folder, or the user's config folder.
#include "os/user_dirs.h"

#include "base/errors.h"
#include "os/files.h"
#include "base/text_lines.h"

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

std::vector<std::string> takeOverUsersFiles(const std::string &programDir, const std::string &userFolder,
                                            const std::vector<std::string> &names)
{
    // No file of the user's is larger than the settings file may be read.
    constexpr std::size_t kMaxUserFileBytes = textlines::kMaxSettingsBytes;
    std::vector<std::string> taken;
    if (userFolder == programDir || !installedShareFolder(programDir).empty())
        return taken;
    for (const std::string &name : names) {
        if (files::fileExists(userFolder + name))
            continue;
        const std::optional<std::string> bytes = files::readPrefix(programDir + name, kMaxUserFileBytes);
        if (!bytes)
            continue;
        try {
            files::replaceFile(userFolder + name, *bytes);
            taken.push_back(name);
        } catch (const EStreamError &) {
            // Not copied: the program folder's file stays the only one, and the
            // first save says why the user folder takes none.
        }
    }
    return taken;
}

std::string helpFolder(const std::string &programDir)
{
    const std::string share = installedShareFolder(programDir);
    return share.empty() ? programDir : share;
}

} // namespace userdirs
