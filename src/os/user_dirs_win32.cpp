// The user's folders on Windows: the roaming application data folder.
#include "os/user_dirs.h"

#include "os/files.h"
#include "os/win32_api.h"

#include <shlobj.h>

namespace userdirs {

std::string configFolder()
{
    PWSTR appData = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &appData)) && appData)
        folder = win32::utf8(appData);
    ::CoTaskMemFree(appData);
    if (folder.empty())
        return {};
    if (folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder + "Horizel\\";
}

void makeFolders(const std::string &folder)
{
    // A new folder inherits its parent's security, which keeps the user's profile
    // the user's own.
    for (std::size_t cut = folder.find_first_of("/\\", 3); cut != std::string::npos;
         cut = folder.find_first_of("/\\", cut + 1))
        ::CreateDirectoryW(win32::wide(folder.substr(0, cut)).c_str(), nullptr);
}

std::string placeNamesFolder(const std::string &programDir)
{
    return programDir + "locale";
}

} // namespace userdirs

// TZDIR is left alone here: under Wine it would hold the Linux side's path.
std::string zoneInfoDir()
{
    return files::programDir() + "zoneinfo/";
}
