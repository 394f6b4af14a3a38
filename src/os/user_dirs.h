#pragma once
// Where the program's files are: the user's own files (settings, colours, font) and
// the help texts, for a copy run from a folder of its own and for an installed one.

#include <string>
#include <vector>

namespace userdirs {

// The per-user folder, ending in its separator: "$XDG_CONFIG_HOME/horizel/" (by
// default "~/.config/horizel/"), or on Windows "%APPDATA%\Horizel\"; empty when
// none is known.
std::string configFolder();

// Makes the folder (ending in its separator) and its missing parents, each private
// to the user. An existing folder keeps the rights it has.
void makeFolders(const std::string &folder);

// "<prefix>/share/horizel/" when the program at programDir ("<prefix>/bin/") is an
// installed one, that is, when that folder exists; empty otherwise.
std::string installedShareFolder(const std::string &programDir);

// The folder of the user's files, ending in its separator. A copy of its own keeps
// them in programDir, as long as the user may write there. An installed program, or
// one whose folder the user may not write, keeps them in configFolder(), which is
// made (private to the user, with any missing parent) here; should that fail, the
// first save reports the file it could not create. programDir when no config folder
// is known.
std::string userFilesFolder(const std::string &programDir);

// The user's files that a folder of the program's own holds when the user may not
// write there (a copy unpacked read-only, a folder made read-only later): each of
// `names` found in programDir and not yet in userFolder is copied there, so that
// the user's choices are read, and changed, where they now live. Gives the names
// copied; none when the two folders are one or the program is an installed one.
std::vector<std::string> takeOverUsersFiles(const std::string &programDir, const std::string &userFolder,
                                            const std::vector<std::string> &names);

// The folder of the help texts, ending in its separator: the installed share
// folder, or else programDir.
std::string helpFolder(const std::string &programDir);

// Where the cities' translated names are, as <folder>/<language>/LC_MESSAGES/geonames.mo:
// the system's locale folder, where libgeonames keeps them; on Windows, which has
// no such folder, "locale" beside the program.
std::string placeNamesFolder(const std::string &programDir);

} // namespace userdirs

// Directory of the TZif files, ending in "/": TZDIR, else /usr/share/zoneinfo; on
// Windows, which keeps no zone files, "zoneinfo" beside the program (the build
// machine's, copied there by the build).
std::string zoneInfoDir();
