// TRegistry and TBetterRegistry: the registry accessor over the Win32-shaped functions.
#include "catalog/registry_accessor.h"

#include "platform/errors.h"

#include <cstring>

namespace {

[[noreturn]] void raiseInvalidType(const std::string &name)
{
    throw ERegistryException("Invalid data type for '" + name + "'");
}
[[noreturn]] void raiseGetFailed(const std::string &name)
{
    throw ERegistryException("Failed to get data for '" + name + "'");
}
[[noreturn]] void raiseSetFailed(const std::string &name)
{
    throw ERegistryException("Failed to set data for '" + name + "'");
}
[[noreturn]] void raiseCreateFailed(const std::string &key)
{
    throw ERegistryException("Failed to create key " + key);
}

// True when `inner` names `outer` itself or a key below it (letter case ignored).
bool pathWithin(const std::string &inner, const std::string &outer)
{
    if (inner.size() < outer.size() ||
        !registry::sameName(std::string_view(inner).substr(0, outer.size()), outer))
        return false;
    return inner.size() == outer.size() || inner[outer.size()] == '\\' || outer.empty();
}

// Names of a key's subkeys, read before anything below it changes.
std::vector<std::string> subkeyNames(HKEY key)
{
    std::vector<std::string> names;
    DWORD count = 0, maxLen = 0;
    if (RegQueryInfoKey(key, nullptr, nullptr, nullptr, &count, &maxLen, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return names;
    std::string buffer(maxLen + 1, '\0');
    for (DWORD i = 0; i < count; ++i) {
        DWORD len = DWORD(buffer.size());
        if (RegEnumKeyEx(key, i, buffer.data(), &len, nullptr, nullptr, nullptr, nullptr) ==
            ERROR_SUCCESS)
            names.emplace_back(buffer.data(), len);
    }
    return names;
}

// Copies every value of `from` into `to`.
void copyValues(HKEY from, HKEY to)
{
    DWORD count = 0, maxNameLen = 0, maxDataLen = 0;
    if (RegQueryInfoKey(from, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                        &maxNameLen, &maxDataLen, nullptr, nullptr) != ERROR_SUCCESS)
        return;
    std::string name(maxNameLen + 1, '\0');
    std::vector<BYTE> data(maxDataLen + 1);
    for (DWORD i = 0; i < count; ++i) {
        DWORD nameLen = DWORD(name.size()), dataLen = DWORD(data.size()), type = REG_NONE;
        if (RegEnumValue(from, i, name.data(), &nameLen, nullptr, &type, data.data(), &dataLen) !=
            ERROR_SUCCESS)
            continue;
        std::string valueName(name.data(), nameLen);
        if (RegSetValueEx(to, valueName.c_str(), 0, type, data.data(), dataLen) != ERROR_SUCCESS)
            raiseSetFailed(valueName);
    }
}

// Copies the values and the whole subtree of `from` into `to`.
void copyTree(HKEY from, HKEY to)
{
    copyValues(from, to);
    for (const std::string &name : subkeyNames(from)) {
        HKEY source = nullptr, target = nullptr;
        if (RegOpenKeyEx(from, name.c_str(), 0, KEY_READ, &source) != ERROR_SUCCESS)
            continue;
        if (RegCreateKeyEx(to, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                           nullptr, &target, nullptr) != ERROR_SUCCESS) {
            RegCloseKey(source);
            raiseCreateFailed(name);
        }
        try {
            copyTree(source, target);
        } catch (...) {
            RegCloseKey(target);
            RegCloseKey(source);
            throw;
        }
        RegCloseKey(target);
        RegCloseKey(source);
    }
}

// Deletes `name` below `parent` with everything under it; RegDeleteKey itself
// refuses a key that still has subkeys.
bool deleteTree(HKEY parent, const std::string &name)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(parent, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    bool ok = true;
    for (const std::string &sub : subkeyNames(key))
        ok = deleteTree(key, sub) && ok;
    RegCloseKey(key);
    return ok && RegDeleteKey(parent, name.c_str()) == ERROR_SUCCESS;
}

int g_platformId = VER_PLATFORM_WIN32_NT;

} // namespace

TRegistry::TRegistry() : m_rootKey(HKEY_CURRENT_USER) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY root)
{
    if (root == m_rootKey)
        return;
    CloseKey();
    m_rootKey = root;
}

bool TRegistry::StripRoot(std::string &path)
{
    if (!path.empty() && path.front() == '\\') {
        path.erase(0, 1);
        return false;
    }
    return true;
}

HKEY TRegistry::GetBaseKey(bool relative) const
{
    return (relative && m_currentKey) ? m_currentKey : m_rootKey;
}

std::string TRegistry::JoinedPath(const std::string &path, bool relative) const
{
    if (!relative || !m_currentKey || m_currentPath.empty())
        return path;
    if (path.empty())
        return m_currentPath;
    return m_currentPath + '\\' + path;
}

void TRegistry::ChangeKey(HKEY key, const std::string &path)
{
    CloseKey();
    m_currentKey = key;
    m_currentPath = path;
}

HKEY TRegistry::GetKey(const std::string &key, REGSAM access)
{
    std::string path = key;
    const bool relative = StripRoot(path);
    HKEY result = nullptr;
    if (RegOpenKeyEx(GetBaseKey(relative), path.c_str(), 0, access, &result) != ERROR_SUCCESS)
        return nullptr;
    return result;
}

bool TRegistry::OpenKey(const std::string &key, bool canCreate)
{
    std::string path = key;
    const bool relative = StripRoot(path);
    HKEY opened = nullptr;
    LONG rc;
    if (canCreate && !path.empty())
        rc = RegCreateKeyEx(GetBaseKey(relative), path.c_str(), 0, nullptr,
                            REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &opened, nullptr);
    else
        rc = RegOpenKeyEx(GetBaseKey(relative), path.c_str(), 0, KEY_ALL_ACCESS, &opened);
    if (rc != ERROR_SUCCESS)
        return false;
    ChangeKey(opened, JoinedPath(path, relative));
    return true;
}

bool TBetterRegistry::OpenKeyReadOnly(const std::string &key)
{
    std::string path = key;
    const bool relative = StripRoot(path);
    HKEY opened = nullptr;
    if (RegOpenKeyEx(GetBaseKey(relative), path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    ChangeKey(opened, JoinedPath(path, relative));
    return true;
}

void TRegistry::CloseKey()
{
    if (!m_currentKey)
        return;
    RegCloseKey(m_currentKey);
    m_currentKey = nullptr;
    m_currentPath.clear();
}

bool TRegistry::CreateKey(const std::string &key)
{
    std::string path = key;
    const bool relative = StripRoot(path);
    HKEY created = nullptr;
    if (RegCreateKeyEx(GetBaseKey(relative), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_ALL_ACCESS, nullptr, &created, nullptr) != ERROR_SUCCESS)
        raiseCreateFailed(key);
    RegCloseKey(created);
    return true;
}

bool TRegistry::DeleteKey(const std::string &key)
{
    std::string path = key;
    const bool relative = StripRoot(path);
    if (path.empty())
        return false;
    return deleteTree(GetBaseKey(relative), path);
}

bool TRegistry::KeyExists(const std::string &key)
{
    HKEY found = GetKey(key, KEY_READ);
    if (!found)
        return false;
    RegCloseKey(found);
    return true;
}

bool TRegistry::ValueExists(const std::string &name) { return GetDataSize(name) >= 0; }

void TRegistry::GetKeyNames(std::vector<std::string> &strings)
{
    strings.clear();
    if (m_currentKey)
        strings = subkeyNames(m_currentKey);
}

void TRegistry::GetValueNames(std::vector<std::string> &strings)
{
    strings.clear();
    DWORD count = 0, maxNameLen = 0;
    if (!m_currentKey ||
        RegQueryInfoKey(m_currentKey, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                        &maxNameLen, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return;
    std::string buffer(maxNameLen + 1, '\0');
    for (DWORD i = 0; i < count; ++i) {
        DWORD len = DWORD(buffer.size());
        if (RegEnumValue(m_currentKey, i, buffer.data(), &len, nullptr, nullptr, nullptr,
                         nullptr) == ERROR_SUCCESS)
            strings.emplace_back(buffer.data(), len);
    }
}

int TRegistry::GetDataSize(const std::string &name)
{
    DWORD size = 0;
    if (RegQueryValueEx(m_currentKey, name.c_str(), nullptr, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return -1;
    return int(size);
}

std::string TRegistry::ReadString(const std::string &name)
{
    const int size = GetDataSize(name);
    if (size <= 0)
        return {};
    std::string data(std::size_t(size), '\0');
    DWORD type = REG_NONE, len = DWORD(size);
    if (RegQueryValueEx(m_currentKey, name.c_str(), nullptr, &type,
                        reinterpret_cast<BYTE *>(data.data()), &len) != ERROR_SUCCESS)
        raiseGetFailed(name);
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        raiseInvalidType(name);
    data.resize(std::strlen(data.c_str())); // the text ends at its first NUL
    return data;
}

int TRegistry::ReadBinaryData(const std::string &name, void *buffer, int bufSize)
{
    DWORD type = REG_NONE, size = 0;
    if (RegQueryValueEx(m_currentKey, name.c_str(), nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS)
        return 0;
    if (type != REG_BINARY || bufSize < 0 || size > DWORD(bufSize))
        raiseInvalidType(name);
    if (size == 0)
        return 0;
    DWORD len = size;
    if (RegQueryValueEx(m_currentKey, name.c_str(), nullptr, nullptr, static_cast<BYTE *>(buffer),
                        &len) != ERROR_SUCCESS)
        raiseGetFailed(name);
    return int(len);
}

void TRegistry::WriteString(const std::string &name, const std::string &value)
{
    // The stored data carries its terminating NUL, as string values do.
    if (RegSetValueEx(m_currentKey, name.c_str(), 0, REG_SZ,
                      reinterpret_cast<const BYTE *>(value.c_str()),
                      DWORD(value.size() + 1)) != ERROR_SUCCESS)
        raiseSetFailed(name);
}

void TRegistry::WriteBinaryData(const std::string &name, const void *buffer, int bufSize)
{
    if (bufSize < 0 ||
        RegSetValueEx(m_currentKey, name.c_str(), 0, REG_BINARY,
                      static_cast<const BYTE *>(buffer), DWORD(bufSize)) != ERROR_SUCCESS)
        raiseSetFailed(name);
}

void TRegistry::MoveKey(const std::string &oldName, const std::string &newName, bool del)
{
    // Copying a key into its own subtree would never end.
    std::string oldPath = oldName, newPath = newName;
    const bool oldRelative = StripRoot(oldPath), newRelative = StripRoot(newPath);
    if (pathWithin(JoinedPath(newPath, newRelative), JoinedPath(oldPath, oldRelative)))
        return;
    if (KeyExists(newName))
        return;
    HKEY source = GetKey(oldName, KEY_READ);
    if (!source)
        return;
    try {
        CreateKey(newName);
        HKEY target = GetKey(newName, KEY_ALL_ACCESS);
        if (target) {
            try {
                copyTree(source, target);
            } catch (...) {
                RegCloseKey(target);
                throw;
            }
            RegCloseKey(target);
        }
    } catch (...) {
        RegCloseKey(source);
        throw;
    }
    RegCloseKey(source);
    if (del)
        DeleteKey(oldName);
}

int Win32Platform() { return g_platformId; }

void SetWin32Platform(int platformId) { g_platformId = platformId; }

std::string TimeZonesKeyPath(int platformId)
{
    if (platformId == VER_PLATFORM_WIN32_NT)
        return "\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";
    return "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Time Zones";
}

std::string TimeZonesKeyPath() { return TimeZonesKeyPath(Win32Platform()); }
