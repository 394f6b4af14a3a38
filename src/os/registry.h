#pragma once
// The registry as the registry accessor calls it: the Win32 registry functions, with
// their arguments, return codes and constants, under names of our own in namespace
// reg. <windows.h> makes RegOpenKeyEx, ERROR_SUCCESS, KEY_READ and the roots macros,
// which would rewrite any name spelled the same in a unit that includes it.
//
// Behind them stands the machine's registry where there is one (Windows, read-only:
// every call that would change it, or open a key for a change, is refused with
// kAccessDenied), and an in-memory store elsewhere (registry_store.h). Key names
// compare without regard to ASCII case and keep the spelling they were created
// with. Texts are UTF-8.

#include "base/ascii_case.h"
#include "base/wintypes.h"

#include <string>
#include <string_view>

namespace reg {

struct KeyHandle;
using HKEY = KeyHandle *;
using REGSAM = win::DWORD;

// The two predefined roots.
extern const HKEY kCurrentUser;
extern const HKEY kLocalMachine;

// ERROR_SUCCESS and the other codes the functions return, with Windows' numbers.
constexpr win::LONG kSuccess = 0;
constexpr win::LONG kFileNotFound = 2;
constexpr win::LONG kAccessDenied = 5;
constexpr win::LONG kInvalidHandle = 6;
constexpr win::LONG kInvalidParameter = 87;
constexpr win::LONG kMoreData = 234;
constexpr win::LONG kNoMoreItems = 259;
// A handle whose key was deleted while it was open.
constexpr win::LONG kKeyDeleted = 1018;

// Value types: REG_NONE, REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD.
constexpr win::DWORD kNone = 0;
constexpr win::DWORD kString = 1;
constexpr win::DWORD kExpandString = 2;
constexpr win::DWORD kBinary = 3;
constexpr win::DWORD kDword = 4;

// Access rights: KEY_QUERY_VALUE ... KEY_ALL_ACCESS.
constexpr REGSAM kQueryValue = 0x0001;
constexpr REGSAM kSetValue = 0x0002;
constexpr REGSAM kCreateSubKey = 0x0004;
constexpr REGSAM kEnumerateSubKeys = 0x0008;
constexpr REGSAM kNotify = 0x0010;
constexpr REGSAM kRead = 0x20019;
constexpr REGSAM kWrite = 0x20006;
constexpr REGSAM kAllAccess = 0xF003F;

constexpr win::DWORD kOptionNonVolatile = 0;
constexpr win::DWORD kCreatedNewKey = 1;
constexpr win::DWORD kOpenedExistingKey = 2;

// RegOpenKeyEx ... RegDeleteKey.
win::LONG OpenKeyEx(HKEY key, const char *subKey, win::DWORD options, REGSAM samDesired, HKEY *result);
win::LONG CreateKeyEx(HKEY key, const char *subKey, win::DWORD reserved, char *keyClass, win::DWORD options,
                      REGSAM samDesired, void *securityAttributes, HKEY *result, win::DWORD *disposition);
win::LONG CloseKey(HKEY key);
win::LONG QueryInfoKey(HKEY key, char *keyClass, win::DWORD *keyClassLen, win::DWORD *reserved,
                       win::DWORD *subKeys, win::DWORD *maxSubKeyLen, win::DWORD *maxClassLen,
                       win::DWORD *values, win::DWORD *maxValueNameLen, win::DWORD *maxValueLen,
                       win::DWORD *securityDescriptorLen, void *lastWriteTime);
win::LONG EnumKeyEx(HKEY key, win::DWORD index, char *name, win::DWORD *nameLen, win::DWORD *reserved,
                    char *keyClass, win::DWORD *keyClassLen, void *lastWriteTime);
win::LONG QueryValueEx(HKEY key, const char *valueName, win::DWORD *reserved, win::DWORD *type,
                       win::BYTE *data, win::DWORD *dataLen);
win::LONG SetValueEx(HKEY key, const char *valueName, win::DWORD reserved, win::DWORD type,
                     const win::BYTE *data, win::DWORD dataLen);
win::LONG EnumValue(HKEY key, win::DWORD index, char *valueName, win::DWORD *valueNameLen,
                    win::DWORD *reserved, win::DWORD *type, win::BYTE *data, win::DWORD *dataLen);
win::LONG DeleteKey(HKEY key, const char *subKey);
// RegLoadMUIString: the text a value names in a resource ("@tzres.dll,-110"), in the
// user's interface language, into `text`. Where there is no system registry there
// are no resources: kFileNotFound, and `text` untouched.
win::LONG LoadMUIString(HKEY key, const char *valueName, std::string &text);

// Whether two key or value names are the same name to the registry (ASCII case ignored).
constexpr bool sameName(std::string_view a, std::string_view b)
{
    return ascii::equalIgnoringCase(a, b);
}

} // namespace reg
