// Files as the program uses them: bounded reads and atomic replacement.
#include "platform/files.h"

#include "platform/errors.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

// The path helpers build on one another: the program's folder is its executable's path cut after
// the last slash. Both readers hold their descriptor in Fd and fill a string through readAll, but
// differ in the limit and in how they report failure. The writer fills a temporary file and
// renames it over the target only once every byte is written, flushed and the descriptor closed.
std::string executablePath()
{
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    // readlink adds no terminating zero, so the length it returned bounds the string.
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string folderOf(const std::string &path)
{
    auto cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string programDir() { return folderOf(executablePath()); }

bool fileExists(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool folderExists(const std::string &path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool readAll(int fd, std::string &out, std::size_t limit)
{
    char buf[65536];
    while (out.size() < limit) {
        // The last request is cut to what the limit leaves: for a limit of 100000 and full reads,
        // 65536 bytes, then 34464.
        std::size_t want = std::min(sizeof buf, limit - out.size());
        ssize_t n = ::read(fd, buf, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::string readWholeFile(const std::string &path)
{
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    std::string out;
    struct stat st {};
    // A folder can be opened read-only, so it is turned away here by its type.
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || S_ISDIR(st.st_mode) || !readAll(f.fd, out, SIZE_MAX))
        throw EFOpenError("Cannot open file " + path);
    return out;
}

std::optional<std::string> readPrefix(const std::string &path, std::size_t maxBytes)
{
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    std::string out;
    if (f.fd < 0 || !readAll(f.fd, out, maxBytes))
        return std::nullopt;
    return out;
}

void replaceFile(const std::string &path, const std::string &bytes)
{
    // rename cannot cross file systems, so the temporary file is made beside the target.
    std::string tmpl = folderOf(path) + ".horizel-XXXXXX";
    if (tmpl.front() != '/' && folderOf(path).empty())
        tmpl = "./.horizel-XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    Fd f{::mkostemp(name.data(), O_CLOEXEC)};
    if (f.fd < 0)
        throw EFCreateError("Cannot create file " + path);
    std::string tmpPath(name.data());

    // Keep the permissions an existing file had; a new file gets the usual 0644 less umask.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        ::fchmod(f.fd, old.st_mode & 07777);
    } else {
        // umask can be read only by setting it, so the old value is put back at once.
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(f.fd, 0666 & ~mask);
    }

    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(f.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // write may take fewer bytes than asked; the next round goes on from here.
        done += static_cast<std::size_t>(n);
    }
    bool ok = done == bytes.size() && ::fsync(f.fd) == 0;
    ok = (::close(f.fd) == 0) && ok;
    // Once closed, the number may be given to another file; -1 keeps Fd's destructor from closing
    // it again.
    f.fd = -1;
    if (!ok) {
        ::unlink(tmpPath.c_str());
        throw EWriteError("Stream write error");
    }
    if (::rename(tmpPath.c_str(), path.c_str()) != 0) {
        ::unlink(tmpPath.c_str());
        throw EFCreateError("Cannot create file " + path);
    }
}

} // namespace files
