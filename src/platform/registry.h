#pragma once
// An in-memory registry with the Win32 functions the registry accessor calls.
// Key names compare without regard to ASCII case and keep the spelling they were
// created with; subkeys enumerate in creation order; a key can be readable but
// not writable, so that opening it with full access fails.

#include "platform/wintypes.h"

#include <string>
#include <string_view>

struct RegistryKeyHandle;
using HKEY = RegistryKeyHandle *;
using REGSAM = DWORD;

// The two predefined roots.
extern const HKEY HKEY_CURRENT_USER;
extern const HKEY HKEY_LOCAL_MACHINE;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
// A handle whose key was deleted while it was open.
constexpr LONG ERROR_KEY_DELETED = 1018;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

LONG RegOpenKeyEx(HKEY key, const char *subKey, DWORD options, REGSAM samDesired, HKEY *result);
LONG RegCreateKeyEx(HKEY key, const char *subKey, DWORD reserved, char *keyClass, DWORD options,
                    REGSAM samDesired, void *securityAttributes, HKEY *result, DWORD *disposition);
LONG RegCloseKey(HKEY key);
LONG RegQueryInfoKey(HKEY key, char *keyClass, DWORD *keyClassLen, DWORD *reserved, DWORD *subKeys,
                     DWORD *maxSubKeyLen, DWORD *maxClassLen, DWORD *values, DWORD *maxValueNameLen,
                     DWORD *maxValueLen, DWORD *securityDescriptorLen, void *lastWriteTime);
LONG RegEnumKeyEx(HKEY key, DWORD index, char *name, DWORD *nameLen, DWORD *reserved,
                  char *keyClass, DWORD *keyClassLen, void *lastWriteTime);
LONG RegQueryValueEx(HKEY key, const char *valueName, DWORD *reserved, DWORD *type, BYTE *data,
                     DWORD *dataLen);
LONG RegSetValueEx(HKEY key, const char *valueName, DWORD reserved, DWORD type, const BYTE *data,
                   DWORD dataLen);
LONG RegEnumValue(HKEY key, DWORD index, char *valueName, DWORD *valueNameLen, DWORD *reserved,
                  DWORD *type, BYTE *data, DWORD *dataLen);
LONG RegDeleteKey(HKEY key, const char *subKey);

// Store management, for start-up and for tests.
namespace registry {
// Whether two key or value names are the same name to the store (ASCII case ignored).
bool sameName(std::string_view a, std::string_view b);

// Empties both roots and closes every handle.
void resetStore();
// Makes the key at `path` below `root` writable or read-only (it stays readable).
// False when there is no such key.
bool setKeyWritable(HKEY root, const std::string &path, bool writable);
// Makes the key at `path` below `root` readable or not: an unreadable key refuses
// every open, as a key whose security denies the user does. False when there is
// no such key.
bool setKeyReadable(HKEY root, const std::string &path, bool readable);
// Removes the key at `path` below `root` with everything under it, writable or not;
// handles still open on it see ERROR_KEY_DELETED. False when there is no such key.
bool deleteKeyTree(HKEY root, const std::string &path);
} // namespace registry
