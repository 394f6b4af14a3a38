// The machine's registry, read-only. Every call that would change it is refused
// here, before the system is asked: the program reads the Time Zones key and
// nothing of it ever writes to the registry, whatever rights its user has.
// Texts cross as UTF-8 on our side and UTF-16 on the system's.
#include "os/registry.h"
#include "os/registry_internal.h"

#include "os/win32_api.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>
#include <vector>

const reg::HKEY reg::kCurrentUser = reinterpret_cast<reg::HKEY>(HKEY_CURRENT_USER);
const reg::HKEY reg::kLocalMachine = reinterpret_cast<reg::HKEY>(HKEY_LOCAL_MACHINE);

namespace {

// The only rights a key is opened with: reading it and being told of its changes
// (KEY_READ holds both), on either view of the registry. Anything else, which
// MAXIMUM_ALLOWED and GENERIC_ALL are too, is refused.
constexpr REGSAM kReadingRights = KEY_READ | KEY_WOW64_64KEY | KEY_WOW64_32KEY;

::HKEY sys(reg::HKEY key) { return win32::systemKey(key); }

// A UTF-16 name below the longest the registry allows (255 for a key, 16383 for a
// value), with room for its NUL.
constexpr DWORD kMaxValueNameChars = 16384;

bool isText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// A value's data as our side sees it: text values in UTF-8 (their NULs kept),
// anything else byte for byte.
std::vector<win::BYTE> ourData(DWORD type, std::vector<BYTE> data)
{
    if (!isText(type))
        return std::vector<win::BYTE>(data.begin(), data.end());
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    const std::string converted = win32::utf8(text);
    return std::vector<win::BYTE>(converted.begin(), converted.end());
}

// The whole data of a named value, asked again while it grows.
win::LONG readValue(::HKEY key, const std::wstring &name, DWORD &type, std::vector<BYTE> &data)
{
    DWORD size = 0;
    LONG rc = ::RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
    for (int attempt = 0; rc == ERROR_SUCCESS && attempt < 8; ++attempt) {
        data.resize(size);
        DWORD got = size;
        rc = ::RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &got);
        if (rc == ERROR_MORE_DATA) {
            size = got;
            rc = ERROR_SUCCESS;
            continue;
        }
        data.resize(got);
        return rc;
    }
    return rc == ERROR_SUCCESS ? ERROR_MORE_DATA : rc;
}

} // namespace

// A reg:: handle is the system's own, cast: nothing stands between them.
::HKEY win32::systemKey(reg::HKEY key) { return reinterpret_cast<::HKEY>(key); }

win::LONG reg::OpenKeyEx(reg::HKEY key, const char *subKey, win::DWORD options, reg::REGSAM samDesired,
                         reg::HKEY *result)
{
    if (!result)
        return reg::kInvalidParameter;
    if ((samDesired & ~kReadingRights) != 0)
        return reg::kAccessDenied;
    ::HKEY opened = nullptr;
    const std::wstring name = win32::wide(subKey ? subKey : "");
    const LONG rc = ::RegOpenKeyExW(sys(key), name.c_str(), options, samDesired, &opened);
    if (rc == ERROR_SUCCESS)
        *result = reinterpret_cast<reg::HKEY>(opened);
    return rc;
}

win::LONG reg::CreateKeyEx(reg::HKEY, const char *, win::DWORD, char *, win::DWORD, reg::REGSAM, void *,
                           reg::HKEY *, win::DWORD *)
{
    return reg::kAccessDenied;
}

win::LONG reg::CloseKey(reg::HKEY key) { return ::RegCloseKey(sys(key)); }

win::LONG reg::QueryInfoKey(reg::HKEY key, char *keyClass, win::DWORD *keyClassLen, win::DWORD *,
                            win::DWORD *subKeys, win::DWORD *maxSubKeyLen, win::DWORD *maxClassLen,
                            win::DWORD *values, win::DWORD *maxValueNameLen, win::DWORD *maxValueLen,
                            win::DWORD *securityDescriptorLen, void *lastWriteTime)
{
    DWORD counts[7] = {};
    const LONG rc = ::RegQueryInfoKeyW(sys(key), nullptr, nullptr, nullptr, &counts[0], &counts[1],
                                       &counts[2], &counts[3], &counts[4], &counts[5], &counts[6],
                                       static_cast<FILETIME *>(lastWriteTime));
    if (rc != ERROR_SUCCESS)
        return rc;
    reg::detail::clearKeyClass(keyClass, keyClassLen);
    // Lengths on our side are bytes of UTF-8: at most three for each UTF-16 unit of
    // a name, and three for each two bytes of text data.
    const auto set = [](win::DWORD *out, DWORD value) {
        if (out)
            *out = value;
    };
    set(subKeys, counts[0]);
    set(maxSubKeyLen, counts[1] * 3);
    set(maxClassLen, 0);
    set(values, counts[3]);
    set(maxValueNameLen, counts[4] * 3);
    set(maxValueLen, counts[5] / 2 * 3 + 3);
    set(securityDescriptorLen, counts[6]);
    return reg::kSuccess;
}

win::LONG reg::EnumKeyEx(reg::HKEY key, win::DWORD index, char *name, win::DWORD *nameLen, win::DWORD *,
                         char *keyClass, win::DWORD *keyClassLen, void *lastWriteTime)
{
    wchar_t found[256];
    DWORD length = 256;
    const LONG rc = ::RegEnumKeyExW(sys(key), index, found, &length, nullptr, nullptr, nullptr,
                                    static_cast<FILETIME *>(lastWriteTime));
    if (rc != ERROR_SUCCESS)
        return rc;
    const win::LONG copied =
        reg::detail::copyName(win32::utf8(std::wstring_view(found, length)), name, nameLen);
    if (copied == reg::kSuccess)
        reg::detail::clearKeyClass(keyClass, keyClassLen);
    return copied;
}

win::LONG reg::QueryValueEx(reg::HKEY key, const char *valueName, win::DWORD *, win::DWORD *type,
                            win::BYTE *data, win::DWORD *dataLen)
{
    if (data && !dataLen)
        return reg::kInvalidParameter;
    DWORD found = REG_NONE;
    std::vector<BYTE> bytes;
    const LONG rc = readValue(sys(key), win32::wide(valueName ? valueName : ""), found, bytes);
    if (rc != ERROR_SUCCESS)
        return rc;
    if (type)
        *type = found;
    return reg::detail::copyData(ourData(found, std::move(bytes)), data, dataLen);
}

win::LONG reg::SetValueEx(reg::HKEY, const char *, win::DWORD, win::DWORD, const win::BYTE *, win::DWORD)
{
    return reg::kAccessDenied;
}

win::LONG reg::EnumValue(reg::HKEY key, win::DWORD index, char *valueName, win::DWORD *valueNameLen,
                         win::DWORD *, win::DWORD *type, win::BYTE *data, win::DWORD *dataLen)
{
    if (data && !dataLen)
        return reg::kInvalidParameter;
    std::vector<wchar_t> name(kMaxValueNameChars);
    DWORD length = kMaxValueNameChars;
    LONG rc = ::RegEnumValueW(sys(key), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (rc != ERROR_SUCCESS)
        return rc;
    const std::wstring wideName(name.data(), length);
    const win::LONG copied = reg::detail::copyName(win32::utf8(wideName), valueName, valueNameLen);
    if (copied != reg::kSuccess)
        return copied;
    DWORD found = REG_NONE;
    std::vector<BYTE> bytes;
    rc = readValue(sys(key), wideName, found, bytes);
    if (rc != ERROR_SUCCESS)
        return rc;
    if (type)
        *type = found;
    return reg::detail::copyData(ourData(found, std::move(bytes)), data, dataLen);
}

win::LONG reg::DeleteKey(reg::HKEY, const char *) { return reg::kAccessDenied; }

win::LONG reg::LoadMUIString(reg::HKEY key, const char *valueName, std::string &text)
{
    const std::wstring name = win32::wide(valueName ? valueName : "");
    std::wstring buffer(128, L'\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD bytes = 0;
        const LONG rc = ::RegLoadMUIStringW(sys(key), name.c_str(), buffer.data(),
                                            DWORD(buffer.size() * sizeof(wchar_t)), &bytes, 0, nullptr);
        if (rc == ERROR_MORE_DATA) {
            buffer.assign(bytes / sizeof(wchar_t) + 1, L'\0');
            continue;
        }
        if (rc != ERROR_SUCCESS)
            return rc;
        buffer.resize(std::wcslen(buffer.c_str()));
        text = win32::utf8(buffer);
        return ERROR_SUCCESS;
    }
    return ERROR_MORE_DATA;
}
