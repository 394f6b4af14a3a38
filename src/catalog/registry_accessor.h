#pragma once
// The registry accessor the catalogue reads the time-zone database through: a root,
// a current key with its path, and typed value access. Written only against the
// Win32-shaped registry functions, so it runs unchanged over the real registry.
//
// Paths are backslash-separated. A path that begins with a backslash is taken from
// the root key (without that backslash); any other path from the current key when
// one is open, else from the root key.

#include "os/registry.h"

#include <string>
#include <vector>

class TRegistry {
public:
    TRegistry();
    virtual ~TRegistry();
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    reg::HKEY RootKey() const { return m_rootKey; }
    // A different root closes the current key first; the same root changes nothing.
    void SetRootKey(reg::HKEY root);
    reg::HKEY CurrentKey() const { return m_currentKey; }
    const std::string &CurrentPath() const { return m_currentPath; }
    bool LazyWrite() const { return m_lazyWrite; }
    void SetLazyWrite(bool lazyWrite) { m_lazyWrite = lazyWrite; }

    // Opens Key with full access and makes it current; with canCreate a missing key
    // is created first. False, the accessor unchanged, when that cannot be done.
    bool OpenKey(const std::string &key, bool canCreate);
    void CloseKey();
    // The key exists afterwards; raises "Failed to create key %s" otherwise.
    bool CreateKey(const std::string &key);
    // Removes Key with everything below it. False when it cannot be removed whole.
    bool DeleteKey(const std::string &key);
    bool KeyExists(const std::string &key);
    bool ValueExists(const std::string &name);

    // Names of the current key's subkeys, in the registry's enumeration order.
    void GetKeyNames(std::vector<std::string> &strings);
    void GetValueNames(std::vector<std::string> &strings);

    // Size in bytes of the named value's data; -1 when it cannot be queried.
    int GetDataSize(const std::string &name);
    // Empty for a missing or empty value; the data up to its first NUL for a string
    // value; "Invalid data type for '%s'" for any other type.
    std::string ReadString(const std::string &name);
    // 0, buffer untouched, for a value that cannot be queried; the size copied for a
    // binary value that fits; "Invalid data type for '%s'" otherwise.
    int ReadBinaryData(const std::string &name, void *buffer, int bufSize);
    void WriteString(const std::string &name, const std::string &value);
    void WriteBinaryData(const std::string &name, const void *buffer, int bufSize);

    // Copies OldName with its values and subkeys to NewName, then removes OldName
    // when del is true. Nothing happens when OldName cannot be opened, NewName
    // already exists or lies inside OldName.
    void MoveKey(const std::string &oldName, const std::string &newName, bool del);

protected:
    // The key a path starts from: the current key for a relative path when one is
    // open, else the root.
    reg::HKEY GetBaseKey(bool relative) const;
    // Replaces the current key (closing the old one) and its path.
    void ChangeKey(reg::HKEY key, const std::string &path);
    // Opens Key (absolute or relative) with `access`; null when it cannot be opened.
    reg::HKEY GetKey(const std::string &key, reg::REGSAM access);
    // Splits off a leading backslash: true for a relative path.
    static bool StripRoot(std::string &path);
    // The current path after opening `path` (already stripped) relative or not.
    std::string JoinedPath(const std::string &path, bool relative) const;

private:
    reg::HKEY m_rootKey;
    reg::HKEY m_currentKey = nullptr;
    std::string m_currentPath;
    bool m_lazyWrite = true;
};

class TBetterRegistry : public TRegistry {
public:
    // As OpenKey without creating, but asking for read access only, so that a key the
    // user may read but not change opens. False, the accessor unchanged, on failure.
    bool OpenKeyReadOnly(const std::string &key);
};

// The operating system family as the version query reports it at start
// (2 = kWin32PlatformNt; 0 when the query failed). This build always runs
// on the NT-style database; tests set other values.
constexpr int kWin32PlatformNt = 2;
int Win32Platform();
void SetWin32Platform(int platformId);

// The time-zone database's key below HKEY_LOCAL_MACHINE on NT-style systems, the
// only ones that still run.
constexpr const char *kNtTimeZonesKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";
// The absolute key path of the time-zone database for the platform in use.
std::string TimeZonesKeyPath();
std::string TimeZonesKeyPath(int platformId);
