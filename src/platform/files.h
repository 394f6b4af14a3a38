#pragma once
// Files as the program uses them: whole reads, and writes that replace a file
// atomically so that a failed save never leaves a half-written file behind.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace files {

// Full path of the running executable (from /proc/self/exe).
std::string executablePath();
// The folder of a path with its final separator; empty when the path has none.
std::string folderOf(const std::string &path);
// The running executable's folder, ending in "/".
std::string programDir();

bool fileExists(const std::string &path);   // a file, not a folder
bool folderExists(const std::string &path); // relative paths count from the current folder

// The whole file. Throws EFOpenError "Cannot open file %s" when it cannot be read.
std::string readWholeFile(const std::string &path);
// At most maxBytes from the start of the file; nullopt when it cannot be opened for reading.
std::optional<std::string> readPrefix(const std::string &path, std::size_t maxBytes);

// Replaces the file with exactly these bytes: a temporary file in the same folder,
// flushed, then renamed over the old one. Throws EFCreateError "Cannot create file %s"
// when the file cannot be created, EWriteError "Stream write error" when not all bytes
// could be written; in both cases the previous file is left whole.
void replaceFile(const std::string &path, const std::string &bytes);

} // namespace files
