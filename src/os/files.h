#pragma once
// Files as the program uses them: reads that never wait on a file and never take
// more than its format holds, and writes that replace a file atomically so that a
// failed or interrupted save never leaves a half-written file behind.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace files {

// Full path of the running executable (/proc/self/exe; on Windows its module's path).
std::string executablePath();
// The folder of a path with its final separator ("/", and on Windows a backslash too);
// empty when the path has none.
std::string folderOf(const std::string &path);
// The running executable's folder, ending in its separator.
std::string programDir();

// Makes a standard stream write its bytes as they are. Windows' run-time library
// otherwise writes "\n" as "\r\n"; elsewhere nothing is translated anyway.
void setBinaryMode(std::FILE *stream);

bool fileExists(const std::string &path);   // a file, not a folder
bool folderExists(const std::string &path); // relative paths count from the current folder

// What tells one state of a file from another without reading it: a file
// replaced, rewritten, or a link pointed elsewhere (the path is followed, so the
// file it now leads to is another) shows in one of these.
struct FileIdentity {
    bool present = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedNs = 0, changedNs = 0;
    bool operator==(const FileIdentity &) const = default;
};
FileIdentity identityOf(const std::string &path);

// Why a read gave nothing.
enum class ReadFault {
    None,
    Missing,  // no such file, or a link that leads nowhere
    Denied,   // a regular file that may not be read
    NotAFile, // a folder, pipe, device or socket: never read, never waited on
    TooLarge, // more than the format can hold
};

// The whole file, at most maxBytes of it. Throws EFOpenError "Cannot open file %s"
// when it cannot be read, is no regular file (nor a link to one), or is larger.
std::string readWholeFile(const std::string &path, std::size_t maxBytes);
// The whole file as readWholeFile reads it; nullopt, with the reason in *fault
// when given, instead of throwing.
// *identity, when given, is that of the file read, or of what was looked at and
// refused; not present when nothing is there.
std::optional<std::string> tryReadWholeFile(const std::string &path, std::size_t maxBytes,
                                            ReadFault *fault = nullptr, FileIdentity *identity = nullptr);
// At most maxBytes from the start of a regular file (or a link to one); nullopt,
// with the reason in *fault when given, when there is nothing to read.
std::optional<std::string> readPrefix(const std::string &path, std::size_t maxBytes,
                                      ReadFault *fault = nullptr);

// Replaces the file with exactly these bytes: a temporary file in the same folder,
// flushed, then renamed over the old one. A symbolic link is written through: the
// link stays and the file it leads to is replaced, in that file's own folder.
// Throws EFCreateError "Cannot create file %s" when the file cannot be created, is
// read-only or is something other than a regular file; EWriteError "Stream write
// error" when not all bytes could be written. In every case the previous file is
// left whole.
void replaceFile(const std::string &path, const std::string &bytes);

// Whether the program may write `path` (a file or a folder), asked with the
// effective ids its writes will have. A save checks the file itself: a rename over
// it needs only the folder's right, and would otherwise replace a file the user
// made read-only.
bool mayWrite(const std::string &path);

// Removes the file unless it is read-only (or cannot go for another reason);
// false when it stays.
bool deleteFile(const std::string &path);

} // namespace files
