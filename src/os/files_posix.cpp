// Files on a POSIX system: bounded reads and atomic replacement.
#include "os/files.h"

#include "base/errors.h"
#include "os/files_internal.h"
#include "base/translation.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

std::string executablePath()
{
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string folderOf(const std::string &path)
{
    auto cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

void setBinaryMode(std::FILE *) {}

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

FileIdentity identityFrom(const struct stat &st)
{
    FileIdentity id;
    id.present = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = static_cast<std::uint64_t>(st.st_size);
    id.modifiedNs = std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
    id.changedNs = std::int64_t{st.st_ctim.tv_sec} * 1'000'000'000 + st.st_ctim.tv_nsec;
    return id;
}

// Reads straight into `out`, sized for what the file says it holds and one byte
// more: a regular file that gives exactly its stated size and no more when asked
// for more is whole, so it takes one read. A file whose size the system does not
// state (0, as in /proc) is read until it ends.
bool readAll(int fd, std::string &out, std::size_t limit, std::uint64_t statedSize)
{
    constexpr std::size_t kChunk = 65536;
    std::size_t got = 0;
    out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(limit, statedSize + 1)));
    while (got < limit) {
        if (got == out.size())
            out.resize(got + std::min(kChunk, limit - got));
        const std::size_t asked = out.size() - got;
        const ssize_t n = ::read(fd, out.data() + got, asked);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            out.resize(got);
            return n == 0;
        }
        got += static_cast<std::size_t>(n);
        if (statedSize > 0 && got == statedSize && static_cast<std::size_t>(n) < asked)
            break;
    }
    out.resize(got);
    return true;
}

ReadFault faultOf(int error)
{
    return error == ENOENT || error == ENOTDIR ? ReadFault::Missing : ReadFault::Denied;
}

// Opens a regular file for reading. Anything else is refused before it is opened,
// since opening a pipe waits for a writer and opening a device may act on it; the
// open itself does not wait either, should the name change in between.
int openRegularFile(const std::string &path, ReadFault &fault, struct stat &st, bool &found)
{
    found = ::stat(path.c_str(), &st) == 0;
    if (!found) {
        fault = errno == ELOOP ? ReadFault::NotAFile : faultOf(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        fault = ReadFault::NotAFile;
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        fault = faultOf(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fault = ReadFault::NotAFile;
        return -1;
    }
    return fd;
}

} // namespace

// Reads at most maxBytes + 1, so that a file larger than the format is told
// without holding more of it; the size is checked first, so that a huge or
// sparse file is refused without reading at all.
std::optional<std::string> detail::readBounded(const std::string &path, std::size_t maxBytes,
                                       bool refuseLarger, ReadFault &fault,
                                               FileIdentity *identity)
{
    struct stat st {};
    bool found = false;
    Fd f{openRegularFile(path, fault, st, found)};
    if (identity)
        *identity = found ? identityFrom(st) : FileIdentity{};
    if (f.fd < 0)
        return std::nullopt;
    if (refuseLarger && static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        fault = ReadFault::TooLarge;
        return std::nullopt;
    }
    std::string out;
    const std::size_t limit = refuseLarger ? maxBytes + 1 : maxBytes;
    if (!readAll(f.fd, out, limit, static_cast<std::uint64_t>(st.st_size))) {
        fault = ReadFault::Denied;
        return std::nullopt;
    }
    // A file that grew, or one whose size the system does not know (as in /proc).
    if (refuseLarger && out.size() > maxBytes) {
        fault = ReadFault::TooLarge;
        return std::nullopt;
    }
    fault = ReadFault::None;
    return out;
}

namespace {

// The file a save lands on: the path itself, or where its chain of symbolic links
// ends (which need not exist yet). Empty for a chain that does not end.
std::optional<std::string> linkTarget(const std::string &path)
{
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(p.c_str(), buf, sizeof buf);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf)
            return std::nullopt;
        std::string target(buf, static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder.
        p = target.front() == '/' ? target : folderOf(p) + target;
    }
    return std::nullopt;
}

// Removes the temporaries that killed saves of the same file left behind. A save
// holds a lock on its temporary while it runs, which the kernel drops when the
// process dies: a locked one belongs to a save still under way and stays, and so
// does anything that is not a regular file of this user's.
void removeLeftoverTemps(const std::string &folder, const std::string &prefix, const std::string &ours)
{
    DIR *dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!detail::isTempOf(name, prefix) || folder + name == ours)
            continue;
        const std::string path = folder + name;
        Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY)};
        struct stat opened {}, named {};
        if (f.fd < 0 || ::fstat(f.fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_uid != ::geteuid() || ::flock(f.fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        // Still the file that was looked at, not one put there since.
        if (::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

} // namespace

bool mayWrite(const std::string &path)
{
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

FileIdentity identityOf(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return identityFrom(st);
}

void replaceFile(const std::string &path, const std::string &bytes)
{
    //: %1: the path of the file
    const EFCreateError cannotCreate(i18n::arg(i18n::translate("Files", "Cannot create file %1"), path));
    const std::optional<std::string> target = linkTarget(path);
    if (!target)
        throw cannotCreate;
    struct stat old {};
    const bool exists = ::lstat(target->c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || !mayWrite(*target)))
        throw cannotCreate;

    const std::string folder = folderOf(*target).empty() ? std::string("./") : folderOf(*target);
    const std::string prefix = detail::tempPrefixFor(*target);
    std::string tmpl = folder + prefix + std::string(detail::kTempRandomLength, 'X');
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    Fd f{::mkostemp(name.data(), O_CLOEXEC)};
    if (f.fd < 0)
        throw cannotCreate;
    const std::string tmpPath(name.data());
    // Held until the file is closed: tells a later save that this one is alive.
    ::flock(f.fd, LOCK_EX | LOCK_NB);
    removeLeftoverTemps(folder, prefix, tmpPath);

    // Keep the permissions an existing file had; a new file gets the usual 0666 less umask.
    if (exists) {
        ::fchmod(f.fd, old.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(f.fd, 0666 & ~mask);
    }

    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(f.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC; // a write of nothing: no room left
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // The bytes are on the disk before the name points at them, so that a crash
    // right after the rename cannot leave an empty file.
    bool ok = done == bytes.size() && ::fsync(f.fd) == 0;
    if (!ok && error == 0)
        error = errno;
    if (::close(f.fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    f.fd = -1;
    if (!ok) {
        ::unlink(tmpPath.c_str());
        throw EWriteError(detail::writeErrorText(path, error == ENOSPC || error == EDQUOT));
    }
    if (::rename(tmpPath.c_str(), target->c_str()) != 0) {
        ::unlink(tmpPath.c_str());
        throw cannotCreate;
    }
}

bool deleteFile(const std::string &path)
{
    // Unlinking, too, needs only the folder's write right: a read-only file stays.
    return mayWrite(path) && ::unlink(path.c_str()) == 0;
}

} // namespace files
