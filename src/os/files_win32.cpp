// Files on Windows: bounded reads and atomic replacement, with UTF-8 paths.
#include "os/files.h"

#include "base/errors.h"
#include "os/files_internal.h"
#include "os/win32_api.h"
#include "base/translation.h"

#include <algorithm>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <vector>

namespace files {

namespace {

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Handle()
    {
        if (h != INVALID_HANDLE_VALUE)
            ::CloseHandle(h);
    }
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::int64_t fileTimeNs(const FILETIME &ft)
{
    return static_cast<std::int64_t>((std::uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime) * 100;
}

FileIdentity identityFrom(HANDLE h)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info))
        return {};
    FileIdentity id;
    id.present = true;
    id.device = info.dwVolumeSerialNumber;
    id.inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    id.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    id.modifiedNs = fileTimeNs(info.ftLastWriteTime);
    FILE_BASIC_INFO basic{};
    if (::GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic))
        id.changedNs = basic.ChangeTime.QuadPart * 100;
    return id;
}

DWORD attributesOf(const std::string &path) { return ::GetFileAttributesW(win32::wide(path).c_str()); }

ReadFault faultOf(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME
               ? ReadFault::Missing
               : ReadFault::Denied;
}

// The file a save lands on: where the path's links end, for a file that exists;
// the path itself otherwise.
std::string saveTarget(const std::string &path)
{
    Handle f{::CreateFileW(win32::wide(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    if (f.h == INVALID_HANDLE_VALUE)
        return path;
    std::vector<wchar_t> buf(MAX_PATH + 1);
    DWORD n = ::GetFinalPathNameByHandleW(f.h, buf.data(), DWORD(buf.size()), FILE_NAME_NORMALIZED);
    if (n >= buf.size()) {
        buf.resize(n + 1);
        n = ::GetFinalPathNameByHandleW(f.h, buf.data(), DWORD(buf.size()), FILE_NAME_NORMALIZED);
    }
    if (n == 0 || n >= buf.size())
        return path;
    return win32::utf8(std::wstring_view(buf.data(), n));
}

std::string randomName()
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, int(sizeof kAlphabet) - 2);
    std::string name(detail::kTempRandomLength, 'X');
    for (char &c : name)
        c = kAlphabet[pick(generator)];
    return name;
}

// Removes the temporaries that killed saves of the same file left behind. A save
// keeps its temporary open without sharing it for deletion while it writes: one
// being written refuses to go. (Between its last write and its move a temporary
// could go; that save then fails whole, with the old file kept. One window per
// folder of the user's files keeps two saves of one file from meeting at all.)
void removeLeftoverTemps(const std::string &folder, const std::string &prefix, const std::string &ours)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(win32::wide(folder + prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = win32::utf8(found.cFileName);
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
            !detail::isTempOf(name, prefix) || folder + name == ours)
            continue;
        ::DeleteFileW(win32::wide(folder + name).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

} // namespace

std::string executablePath()
{
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
        if (n == 0)
            return {};
        if (n < buf.size())
            return win32::utf8(std::wstring_view(buf.data(), n));
        buf.resize(buf.size() * 2);
    }
}

std::string folderOf(const std::string &path)
{
    auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

void setBinaryMode(std::FILE *stream) { _setmode(_fileno(stream), _O_BINARY); }

bool fileExists(const std::string &path)
{
    const DWORD a = attributesOf(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool folderExists(const std::string &path)
{
    const DWORD a = path.empty() ? INVALID_FILE_ATTRIBUTES : attributesOf(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileIdentity identityOf(const std::string &path)
{
    Handle f{::CreateFileW(win32::wide(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    return f.h == INVALID_HANDLE_VALUE ? FileIdentity{} : identityFrom(f.h);
}

// Only a file on a disk is read: a folder, a console, a pipe or a device is the
// format's unreadable case, never waited on. The size is checked first, so that a
// huge file is refused without reading at all.
std::optional<std::string> detail::readBounded(const std::string &path, std::size_t maxBytes,
                                               bool refuseLarger, ReadFault &fault,
                                               FileIdentity *identity)
{
    if (identity)
        *identity = {};
    const std::wstring name = win32::wide(path);
    const DWORD a = ::GetFileAttributesW(name.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) {
        fault = faultOf(::GetLastError());
        return std::nullopt;
    }
    if ((a & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        fault = ReadFault::NotAFile;
        if (identity)
            *identity = identityOf(path);
        return std::nullopt;
    }
    Handle f{::CreateFileW(name.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    if (f.h == INVALID_HANDLE_VALUE) {
        fault = faultOf(::GetLastError());
        return std::nullopt;
    }
    if (::GetFileType(f.h) != FILE_TYPE_DISK) {
        fault = ReadFault::NotAFile;
        return std::nullopt;
    }
    const FileIdentity id = identityFrom(f.h);
    if (identity)
        *identity = id;
    if (refuseLarger && id.size > maxBytes) {
        fault = ReadFault::TooLarge;
        return std::nullopt;
    }
    const std::size_t limit = refuseLarger ? maxBytes + 1 : maxBytes;
    std::string out(static_cast<std::size_t>(std::min<std::uint64_t>(limit, id.size + 1)), '\0');
    std::size_t got = 0;
    while (got < limit) {
        if (got == out.size())
            out.resize(got + std::min<std::size_t>(65536, limit - got));
        DWORD n = 0;
        const DWORD asked = DWORD(std::min<std::size_t>(out.size() - got, 1u << 30));
        if (!::ReadFile(f.h, out.data() + got, asked, &n, nullptr)) {
            fault = ReadFault::Denied;
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += n;
    }
    out.resize(got);
    if (refuseLarger && out.size() > maxBytes) {
        fault = ReadFault::TooLarge;
        return std::nullopt;
    }
    fault = ReadFault::None;
    return out;
}

bool mayWrite(const std::string &path)
{
    const DWORD a = attributesOf(path);
    if (a == INVALID_FILE_ATTRIBUTES)
        return false;
    if ((a & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        // A folder's read-only mark means nothing to Windows; what counts is whether
        // a file may be made in it, asked by making one that goes when it is closed.
        std::string folder = path;
        if (folder.back() != '/' && folder.back() != '\\')
            folder += '\\';
        Handle probe{::CreateFileW(win32::wide(folder + ".horizel-probe-" + randomName()).c_str(),
                                   GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr)};
        return probe.h != INVALID_HANDLE_VALUE;
    }
    if ((a & FILE_ATTRIBUTE_READONLY) != 0)
        return false;
    // Opening for writing changes neither the file nor its times.
    Handle f{::CreateFileW(win32::wide(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr)};
    return f.h != INVALID_HANDLE_VALUE;
}

void replaceFile(const std::string &path, const std::string &bytes)
{
    //: %1: the path of the file
    const EFCreateError cannotCreate(i18n::arg(i18n::translate("Files", "Cannot create file %1"), path));
    const std::string target = saveTarget(path);
    const DWORD a = attributesOf(target);
    if (a != INVALID_FILE_ATTRIBUTES &&
        ((a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0 || !mayWrite(target)))
        throw cannotCreate;

    const std::string folder = folderOf(target).empty() ? std::string(".\\") : folderOf(target);
    const std::string prefix = detail::tempPrefixFor(target);
    std::string tmpPath;
    Handle f;
    for (int attempt = 0; attempt < 100 && f.h == INVALID_HANDLE_VALUE; ++attempt) {
        tmpPath = folder + prefix + randomName();
        // Shared for reading only: a later save cannot remove it while this one runs.
        f.h = ::CreateFileW(win32::wide(tmpPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (f.h == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (f.h == INVALID_HANDLE_VALUE)
        throw cannotCreate;
    removeLeftoverTemps(folder, prefix, tmpPath);

    std::size_t done = 0;
    DWORD error = ERROR_SUCCESS;
    while (done < bytes.size()) {
        DWORD n = 0;
        const DWORD asked = DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!::WriteFile(f.h, bytes.data() + done, asked, &n, nullptr) || n == 0) {
            error = n == 0 && ::GetLastError() == ERROR_SUCCESS ? ERROR_DISK_FULL : ::GetLastError();
            break;
        }
        done += n;
    }
    // The bytes are on the disk before the name points at them, so that a crash
    // right after the move cannot leave an empty file.
    bool ok = done == bytes.size() && ::FlushFileBuffers(f.h);
    if (!ok && error == ERROR_SUCCESS)
        error = ::GetLastError();
    ok = ::CloseHandle(f.h) && ok;
    f.h = INVALID_HANDLE_VALUE;
    const std::wstring tmpName = win32::wide(tmpPath);
    if (!ok) {
        ::DeleteFileW(tmpName.c_str());
        throw EWriteError(detail::writeErrorText(path, error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL));
    }
    // An existing file keeps its marks (hidden, system...), as its mode is kept
    // elsewhere, and through ReplaceFileW its security too; a new file, or one where
    // ReplaceFileW fails (as Wine 8's does on the host's file systems), is moved into
    // place with the marks alone.
    const std::wstring targetName = win32::wide(target);
    constexpr DWORD kKeptMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                 FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (a != INVALID_FILE_ATTRIBUTES)
        ::SetFileAttributesW(tmpName.c_str(),
                             (a & kKeptMarks) != 0 ? (a & kKeptMarks) : FILE_ATTRIBUTE_NORMAL);
    const bool replaced =
        a != INVALID_FILE_ATTRIBUTES &&
        ::ReplaceFileW(targetName.c_str(), tmpName.c_str(), nullptr,
                       REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr);
    if (!replaced && !::MoveFileExW(tmpName.c_str(), targetName.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(tmpName.c_str());
        throw cannotCreate;
    }
}

bool deleteFile(const std::string &path)
{
    const DWORD a = attributesOf(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0 &&
           ::DeleteFileW(win32::wide(path).c_str());
}

} // namespace files
