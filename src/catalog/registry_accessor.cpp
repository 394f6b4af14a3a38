// TRegistry and TBetterRegistry: the registry accessor over the Win32-shaped functions.
#include "catalog/registry_accessor.h"

#include "base/errors.h"
#include "base/translation.h"

#include <cstring>

namespace {

// The four raise helpers do not return, so their callers need no return value after them.
// i18n::arg inserts the name in one pass, so a "%1" inside a name stays as it is.
[[noreturn]] void raiseInvalidType(const std::string &name)
{
    //: %1: the name of a value in the system's registry
    throw ERegistryException(i18n::arg(i18n::translate("Registry", "Invalid data type for '%1'"), name));
}
[[noreturn]] void raiseGetFailed(const std::string &name)
{
    //: %1: the name of a value in the system's registry
    throw ERegistryException(i18n::arg(i18n::translate("Registry", "Failed to get data for '%1'"), name));
}
[[noreturn]] void raiseSetFailed(const std::string &name)
{
    //: %1: the name of a value in the system's registry
    throw ERegistryException(i18n::arg(i18n::translate("Registry", "Failed to set data for '%1'"), name));
}
[[noreturn]] void raiseCreateFailed(const std::string &key)
{
    //: %1: the name of a key in the system's registry
    throw ERegistryException(i18n::arg(i18n::translate("Registry", "Failed to create key %1"), key));
}

// True when `inner` names `outer` itself or a key below it (letter case ignored).
bool pathWithin(const std::string &inner, const std::string &outer)
{
    // The length test comes first so that the prefix comparison has enough characters to work on.
    if (inner.size() < outer.size() ||
        !reg::sameName(std::string_view(inner).substr(0, outer.size()), outer))
        return false;
    // The prefix must end at a separator: for outer "A\B", inner "A\B\C" is within it but "A\BC"
    // is not. An empty outer is the root itself, which holds every path.
    return inner.size() == outer.size() || inner[outer.size()] == '\\' || outer.empty();
}

// Names of a key's subkeys, read before anything below it changes.
std::vector<std::string> subkeyNames(reg::HKEY key)
{
    std::vector<std::string> names;
    win::DWORD count = 0, maxLen = 0;
    // A key that cannot be queried gives an empty list, the same as a key without subkeys.
    if (reg::QueryInfoKey(key, nullptr, nullptr, nullptr, &count, &maxLen, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr) != reg::kSuccess)
        return names;
    // The reported maximum leaves out the terminating NUL, hence the extra character.
    std::string buffer(maxLen + 1, '\0');
    for (win::DWORD i = 0; i < count; ++i) {
        // `len` is the buffer's room on the way in and the name's length on the way out, so it
        // must be reset for each name.
        win::DWORD len = win::DWORD(buffer.size());
        if (reg::EnumKeyEx(key, i, buffer.data(), &len, nullptr, nullptr, nullptr, nullptr) ==
            reg::kSuccess)
            names.emplace_back(buffer.data(), len);
    }
    return names;
}

// Copies every value of `from` into `to`.
void copyValues(reg::HKEY from, reg::HKEY to)
{
    win::DWORD count = 0, maxNameLen = 0, maxDataLen = 0;
    if (reg::QueryInfoKey(from, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                        &maxNameLen, &maxDataLen, nullptr, nullptr) != reg::kSuccess)
        return;
    std::string name(maxNameLen + 1, '\0');
    // One byte more than the largest value, so that data() is a real pointer even when every value
    // is empty.
    std::vector<win::BYTE> data(maxDataLen + 1);
    for (win::DWORD i = 0; i < count; ++i) {
        win::DWORD nameLen = win::DWORD(name.size()), dataLen = win::DWORD(data.size()), type = reg::kNone;
        // A value that cannot be read is passed over, whereas one that cannot be written ends the
        // copy with an exception.
        if (reg::EnumValue(from, i, name.data(), &nameLen, nullptr, &type, data.data(), &dataLen) !=
            reg::kSuccess)
            continue;
        std::string valueName(name.data(), nameLen);
        // The type is handed on with the raw bytes, so values of any type are copied without being
        // interpreted.
        if (reg::SetValueEx(to, valueName.c_str(), 0, type, data.data(), dataLen) != reg::kSuccess)
            raiseSetFailed(valueName);
    }
}

// Copies the values and the whole subtree of `from` into `to`.
void copyTree(reg::HKEY from, reg::HKEY to)
{
    copyValues(from, to);
    // The list is complete before the first subkey is created, so the enumeration is not disturbed
    // by the copying.
    for (const std::string &name : subkeyNames(from)) {
        reg::HKEY source = nullptr, target = nullptr;
        if (reg::OpenKeyEx(from, name.c_str(), 0, reg::kRead, &source) != reg::kSuccess)
            continue;
        // Creating also opens a subkey that already exists, so its values are then written over or
        // added to.
        if (reg::CreateKeyEx(to, name.c_str(), 0, nullptr, reg::kOptionNonVolatile, reg::kAllAccess,
                           nullptr, &target, nullptr) != reg::kSuccess) {
            reg::CloseKey(source);
            raiseCreateFailed(name);
        }
        // Each level closes its own two handles before passing an exception on, so a failure deep
        // in the tree leaves none open.
        try {
            copyTree(source, target);
        } catch (...) {
            reg::CloseKey(target);
            reg::CloseKey(source);
            throw;
        }
        reg::CloseKey(target);
        reg::CloseKey(source);
    }
}

// Deletes `name` below `parent` with everything under it; reg::DeleteKey itself
// refuses a key that still has subkeys.
bool deleteTree(reg::HKEY parent, const std::string &name)
{
    reg::HKEY key = nullptr;
    if (reg::OpenKeyEx(parent, name.c_str(), 0, reg::kRead, &key) != reg::kSuccess)
        return false;
    bool ok = true;
    // The names were gathered beforehand, since deleting during an enumeration would shift the
    // indexes. The call stands before `&& ok` so that one failure does not keep the remaining
    // subkeys from being deleted.
    for (const std::string &sub : subkeyNames(key))
        ok = deleteTree(key, sub) && ok;
    reg::CloseKey(key);
    // After a failure below, the key itself is left in place, but whatever was deleted before
    // stays deleted.
    return ok && reg::DeleteKey(parent, name.c_str()) == reg::kSuccess;
}

// Shared by the whole process; it decides which path TimeZonesKeyPath() gives.
int g_platformId = kWin32PlatformNt;

} // namespace

TRegistry::TRegistry() : m_rootKey(reg::kCurrentUser) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(reg::HKEY root)
{
    // Setting the same root again keeps the current key open.
    if (root == m_rootKey)
        return;
    // The current key and its path belong to the old root, so they are dropped before the root
    // changes.
    CloseKey();
    m_rootKey = root;
}

// Returns whether the path is relative. One leading backslash makes it absolute and is removed,
// because the reg functions are given paths without it: "\A\B" becomes "A\B" with false, "A\B"
// stays with true.
bool TRegistry::StripRoot(std::string &path)
{
    if (!path.empty() && path.front() == '\\') {
        path.erase(0, 1);
        return false;
    }
    return true;
}

// A relative path starts at the root as well while no key is open. The handle stays owned by the
// object; callers must not close it.
reg::HKEY TRegistry::GetBaseKey(bool relative) const
{
    return (relative && m_currentKey) ? m_currentKey : m_rootKey;
}

// Gives the path counted from the root: with "A\B" open, "C" becomes "A\B\C" and an empty relative
// path "A\B". An absolute path comes back unchanged.
std::string TRegistry::JoinedPath(const std::string &path, bool relative) const
{
    if (!relative || !m_currentKey || m_currentPath.empty())
        return path;
    if (path.empty())
        return m_currentPath;
    return m_currentPath + '\\' + path;
}

// Takes over `key`, which CloseKey later closes. `path` must not refer to m_currentPath, because
// CloseKey clears that before it is assigned; callers pass JoinedPath's new string.
void TRegistry::ChangeKey(reg::HKEY key, const std::string &path)
{
    CloseKey();
    m_currentKey = key;
    m_currentPath = path;
}

// Opens a key without touching the current one. The caller must close the handle; nullptr means it
// could not be opened.
reg::HKEY TRegistry::GetKey(const std::string &key, reg::REGSAM access)
{
    std::string path = key;
    const bool relative = StripRoot(path);
    reg::HKEY result = nullptr;
    if (reg::OpenKeyEx(GetBaseKey(relative), path.c_str(), 0, access, &result) != reg::kSuccess)
        return nullptr;
    return result;
}

bool TRegistry::OpenKey(const std::string &key, bool canCreate)
{
    std::string path = key;
    const bool relative = StripRoot(path);
    reg::HKEY opened = nullptr;
    win::LONG rc;
    // An empty path names the base key itself, so there is nothing to create and it is simply
    // opened.
    if (canCreate && !path.empty())
        rc = reg::CreateKeyEx(GetBaseKey(relative), path.c_str(), 0, nullptr,
                            reg::kOptionNonVolatile, reg::kAllAccess, nullptr, &opened, nullptr);
    else
        rc = reg::OpenKeyEx(GetBaseKey(relative), path.c_str(), 0, reg::kAllAccess, &opened);
    if (rc != reg::kSuccess)
        return false;
    // The old key is let go only now: it was the base for a relative path, and after a failed open
    // it stays current. JoinedPath also needs the old m_currentPath, and as an argument it is
    // worked out before ChangeKey clears it.
    ChangeKey(opened, JoinedPath(path, relative));
    return true;
}

// Works as OpenKey does but asks for read access alone and creates nothing, so it can open keys
// the user may not write.
bool TBetterRegistry::OpenKeyReadOnly(const std::string &key)
{
    std::string path = key;
    const bool relative = StripRoot(path);
    reg::HKEY opened = nullptr;
    if (reg::OpenKeyEx(GetBaseKey(relative), path.c_str(), 0, reg::kRead, &opened) != reg::kSuccess)
        return false;
    ChangeKey(opened, JoinedPath(path, relative));
    return true;
}

// May be called repeatedly. Clearing both members makes later relative paths start at the root
// again.
void TRegistry::CloseKey()
{
    if (!m_currentKey)
        return;
    reg::CloseKey(m_currentKey);
    m_currentKey = nullptr;
    m_currentPath.clear();
}

// Leaves the current key as it was. Failure is told by an exception, so the result is true
// whenever the call returns.
bool TRegistry::CreateKey(const std::string &key)
{
    std::string path = key;
    const bool relative = StripRoot(path);
    reg::HKEY created = nullptr;
    if (reg::CreateKeyEx(GetBaseKey(relative), path.c_str(), 0, nullptr, reg::kOptionNonVolatile,
                       reg::kAllAccess, nullptr, &created, nullptr) != reg::kSuccess)
        raiseCreateFailed(key);
    reg::CloseKey(created);
    return true;
}

bool TRegistry::DeleteKey(const std::string &key)
{
    std::string path = key;
    const bool relative = StripRoot(path);
    // An empty path would name the base key, the root or the open key, whose whole tree must not
    // be deleted by it.
    if (path.empty())
        return false;
    return deleteTree(GetBaseKey(relative), path);
}

// A key that exists but may not be read counts as missing too, since the test is opening it for
// reading.
bool TRegistry::KeyExists(const std::string &key)
{
    reg::HKEY found = GetKey(key, reg::kRead);
    if (!found)
        return false;
    reg::CloseKey(found);
    return true;
}

// A value without data has size 0 and still exists; only -1 means that it could not be queried.
bool TRegistry::ValueExists(const std::string &name) { return GetDataSize(name) >= 0; }

void TRegistry::GetKeyNames(std::vector<std::string> &strings)
{
    // Cleared first, so that with no key open the caller gets an empty list and not its old
    // contents.
    strings.clear();
    if (m_currentKey)
        strings = subkeyNames(m_currentKey);
}

void TRegistry::GetValueNames(std::vector<std::string> &strings)
{
    strings.clear();
    win::DWORD count = 0, maxNameLen = 0;
    if (!m_currentKey ||
        reg::QueryInfoKey(m_currentKey, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                        &maxNameLen, nullptr, nullptr, nullptr) != reg::kSuccess)
        return;
    std::string buffer(maxNameLen + 1, '\0');
    for (win::DWORD i = 0; i < count; ++i) {
        // Reset on each round, as EnumValue overwrites it with the length of the name it found.
        win::DWORD len = win::DWORD(buffer.size());
        if (reg::EnumValue(m_currentKey, i, buffer.data(), &len, nullptr, nullptr, nullptr,
                         nullptr) == reg::kSuccess)
            strings.emplace_back(buffer.data(), len);
    }
}

int TRegistry::GetDataSize(const std::string &name)
{
    win::DWORD size = 0;
    // With no data buffer the query only reports the size in bytes, which for a string includes a
    // stored NUL.
    if (reg::QueryValueEx(m_currentKey, name.c_str(), nullptr, nullptr, nullptr, &size) !=
        reg::kSuccess)
        return -1;
    return int(size);
}

std::string TRegistry::ReadString(const std::string &name)
{
    const int size = GetDataSize(name);
    // A missing value and an empty one both read as "", and for an empty one the type is not
    // checked.
    if (size <= 0)
        return {};
    std::string data(std::size_t(size), '\0');
    win::DWORD type = reg::kNone, len = win::DWORD(size);
    if (reg::QueryValueEx(m_currentKey, name.c_str(), nullptr, &type,
                        reinterpret_cast<win::BYTE *>(data.data()), &len) != reg::kSuccess)
        raiseGetFailed(name);
    // The type is known only after the read. An expandable string is returned as stored, its
    // variables not replaced.
    if (type != reg::kString && type != reg::kExpandString)
        raiseInvalidType(name);
    data.resize(std::strlen(data.c_str())); // the text ends at its first NUL
    return data;
}

int TRegistry::ReadBinaryData(const std::string &name, void *buffer, int bufSize)
{
    win::DWORD type = reg::kNone, size = 0;
    if (reg::QueryValueEx(m_currentKey, name.c_str(), nullptr, &type, nullptr, &size) !=
        reg::kSuccess)
        return 0;
    // A negative bufSize is caught before the cast, which would make -1 into 4294967295 and let
    // any size through. A buffer that is too small raises the same error as a wrong type; nothing
    // is cut to fit.
    if (type != reg::kBinary || bufSize < 0 || size > win::DWORD(bufSize))
        raiseInvalidType(name);
    // Returning here leaves the buffer untouched, so an empty value can be read with bufSize 0 and
    // no buffer. A missing value gives 0 as well.
    if (size == 0)
        return 0;
    win::DWORD len = size;
    if (reg::QueryValueEx(m_currentKey, name.c_str(), nullptr, nullptr, static_cast<win::BYTE *>(buffer),
                        &len) != reg::kSuccess)
        raiseGetFailed(name);
    return int(len);
}

void TRegistry::WriteString(const std::string &name, const std::string &value)
{
    // The stored data carries its terminating NUL, as string values do.
    if (reg::SetValueEx(m_currentKey, name.c_str(), 0, reg::kString,
                      reinterpret_cast<const win::BYTE *>(value.c_str()),
                      win::DWORD(value.size() + 1)) != reg::kSuccess)
        raiseSetFailed(name);
}

void TRegistry::WriteBinaryData(const std::string &name, const void *buffer, int bufSize)
{
    // The sign test must come first: the || then skips the write, which would otherwise be given a
    // huge length.
    if (bufSize < 0 ||
        reg::SetValueEx(m_currentKey, name.c_str(), 0, reg::kBinary,
                      static_cast<const win::BYTE *>(buffer), win::DWORD(bufSize)) != reg::kSuccess)
        raiseSetFailed(name);
}

void TRegistry::MoveKey(const std::string &oldName, const std::string &newName, bool del)
{
    // Copying a key into its own subtree would never end.
    std::string oldPath = oldName, newPath = newName;
    const bool oldRelative = StripRoot(oldPath), newRelative = StripRoot(newPath);
    // Both names are brought to paths from the root, so a relative and an absolute spelling of one
    // key compare equal. Moving "A" to "A\B", or "A" to itself, does nothing.
    if (pathWithin(JoinedPath(newPath, newRelative), JoinedPath(oldPath, oldRelative)))
        return;
    // An existing target is left alone, never merged into, and the caller is not told.
    if (KeyExists(newName))
        return;
    reg::HKEY source = GetKey(oldName, reg::kRead);
    if (!source)
        return;
    try {
        // CreateKey closes the handle it gets, so the new key is opened again by name. Neither
        // call changes the current key, on which relative names depend.
        CreateKey(newName);
        reg::HKEY target = GetKey(newName, reg::kAllAccess);
        if (target) {
            // The inner block closes the target and the outer one the source, so an exception from
            // the copy passes through both and leaves no handle open.
            try {
                copyTree(source, target);
            } catch (...) {
                reg::CloseKey(target);
                throw;
            }
            reg::CloseKey(target);
        }
    } catch (...) {
        reg::CloseKey(source);
        throw;
    }
    reg::CloseKey(source);
    if (del)
        DeleteKey(oldName);
}

int Win32Platform() { return g_platformId; }

void SetWin32Platform(int platformId) { g_platformId = platformId; }

// The leading backslash makes StripRoot treat the path as absolute, so it is looked up from the
// root key whatever key is open. Every id other than kWin32PlatformNt gets the second path.
std::string TimeZonesKeyPath(int platformId)
{
    if (platformId == kWin32PlatformNt)
        return std::string("\\") + kNtTimeZonesKey;
    return "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Time Zones";
}

// The platform is read at each call, so SetWin32Platform affects only paths asked for after it.
std::string TimeZonesKeyPath() { return TimeZonesKeyPath(Win32Platform()); }
