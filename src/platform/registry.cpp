// The in-memory registry store and the Win32 registry functions over it.
#include "platform/registry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

// The handle type is never dereferenced: open handles are numbers looked up in a
// table, so a stale or made-up handle is refused instead of crashing. The roots
// point at two tags so that their addresses are fixed before any initialiser runs.
struct RegistryKeyHandle {
    int tag;
};

namespace {
RegistryKeyHandle g_currentUserTag{1};
RegistryKeyHandle g_localMachineTag{2};
} // namespace

const HKEY HKEY_CURRENT_USER = &g_currentUserTag;
const HKEY HKEY_LOCAL_MACHINE = &g_localMachineTag;

namespace {

// Rights that change a key or its values; a key that is not writable refuses them.
constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | 0x0020 /*KEY_CREATE_LINK*/ |
                                0x00010000 /*DELETE*/ | 0x00040000 /*WRITE_DAC*/ |
                                0x00080000 /*WRITE_OWNER*/;

struct Value {
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct Key {
    std::string name; // as created
    bool writable = true;
    bool readable = true;
    bool deleted = false;
    Key *parent = nullptr;
    std::vector<std::shared_ptr<Key>> subkeys; // creation order
    std::unordered_map<std::string, std::shared_ptr<Key>> byFoldedName; // the same, for lookup
    std::vector<Value> values;                 // creation order
};

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

struct OpenHandle {
    std::shared_ptr<Key> key;
    REGSAM access = 0;
};

struct Store {
    std::mutex mutex;
    std::shared_ptr<Key> currentUser = std::make_shared<Key>();
    std::shared_ptr<Key> localMachine = std::make_shared<Key>();
    std::unordered_map<std::uintptr_t, OpenHandle> handles;
    std::uintptr_t nextHandle = 0x1000;
};

Store &store()
{
    static Store s;
    return s;
}

// Resolves a handle to its key and the rights it was opened with. The roots carry
// every right. Null when the handle is not open.
const OpenHandle *lookupHandle(Store &s, HKEY key, OpenHandle &rootScratch)
{
    if (key == HKEY_LOCAL_MACHINE || key == HKEY_CURRENT_USER) {
        rootScratch.key = key == HKEY_LOCAL_MACHINE ? s.localMachine : s.currentUser;
        rootScratch.access = KEY_ALL_ACCESS;
        return &rootScratch;
    }
    auto it = s.handles.find(reinterpret_cast<std::uintptr_t>(key));
    return it == s.handles.end() ? nullptr : &it->second;
}

// path = component { "\" component } [ "\" ]; an empty path names the key itself.
// Empty components (a leading or doubled backslash) make the path invalid.
bool splitPath(const char *path, std::vector<std::string_view> &parts)
{
    parts.clear();
    if (!path || !*path)
        return true;
    std::string_view rest(path);
    if (rest.back() == '\\')
        rest.remove_suffix(1);
    while (true) {
        auto cut = rest.find('\\');
        std::string_view part = rest.substr(0, cut);
        if (part.empty())
            return false;
        parts.push_back(part);
        if (cut == std::string_view::npos)
            return true;
        rest.remove_prefix(cut + 1);
    }
}

std::string foldName(std::string_view name)
{
    std::string folded(name);
    for (char &c : folded)
        c = asciiLower(c);
    return folded;
}

std::shared_ptr<Key> findSubkey(const Key &parent, std::string_view name)
{
    auto it = parent.byFoldedName.find(foldName(name));
    return it == parent.byFoldedName.end() ? nullptr : it->second;
}

void addSubkey(Key &parent, std::shared_ptr<Key> key)
{
    key->parent = &parent;
    parent.byFoldedName.emplace(foldName(key->name), key);
    parent.subkeys.push_back(std::move(key));
}

void removeSubkey(Key &parent, const std::shared_ptr<Key> &key)
{
    parent.byFoldedName.erase(foldName(key->name));
    parent.subkeys.erase(std::find(parent.subkeys.begin(), parent.subkeys.end(), key));
}

Value *findValue(Key &key, const char *name)
{
    std::string_view wanted = name ? name : "";
    for (auto &v : key.values)
        if (registry::sameName(v.name, wanted))
            return &v;
    return nullptr;
}

HKEY issueHandle(Store &s, std::shared_ptr<Key> key, REGSAM access)
{
    std::uintptr_t id = s.nextHandle;
    s.nextHandle += 4;
    s.handles.emplace(id, OpenHandle{std::move(key), access});
    return reinterpret_cast<HKEY>(id);
}

void markDeleted(Key &key)
{
    key.deleted = true;
    for (auto &sub : key.subkeys)
        markDeleted(*sub);
}

// Copies text and its NUL into a caller's buffer measured in characters.
LONG copyName(const std::string &name, char *buffer, DWORD *bufferLen)
{
    if (!bufferLen)
        return ERROR_INVALID_PARAMETER;
    if (!buffer || *bufferLen < name.size() + 1)
        return ERROR_MORE_DATA;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *bufferLen = DWORD(name.size());
    return ERROR_SUCCESS;
}

// Fills a caller's class buffer with the empty class that every key has.
void clearKeyClass(char *keyClass, DWORD *keyClassLen)
{
    if (!keyClassLen)
        return;
    if (keyClass && *keyClassLen > 0)
        keyClass[0] = '\0';
    *keyClassLen = 0;
}

// Copies value data into a caller's buffer measured in bytes. With no buffer, only
// the size is reported; with no length, nothing is.
LONG copyData(const std::vector<BYTE> &bytes, BYTE *data, DWORD *dataLen)
{
    if (!dataLen)
        return ERROR_SUCCESS;
    const DWORD size = DWORD(bytes.size());
    if (data) {
        if (*dataLen < size) {
            *dataLen = size;
            return ERROR_MORE_DATA;
        }
        if (size)
            std::memcpy(data, bytes.data(), size);
    }
    *dataLen = size;
    return ERROR_SUCCESS;
}

// The key named by `parts` below `from`, or null at the first part that is absent.
std::shared_ptr<Key> walk(std::shared_ptr<Key> from, const std::vector<std::string_view> &parts)
{
    for (auto part : parts) {
        from = findSubkey(*from, part);
        if (!from)
            return nullptr;
    }
    return from;
}

// What every call on an open key checks first: that the handle is open, that its
// key still exists and, when `needed` is not 0, that it was opened with that right.
// The order of the checks decides which error a caller sees.
struct Resolved {
    const OpenHandle *handle = nullptr;
    LONG error = ERROR_SUCCESS;
};

Resolved resolve(Store &s, HKEY key, OpenHandle &rootScratch, REGSAM needed = 0)
{
    const OpenHandle *h = lookupHandle(s, key, rootScratch);
    if (!h)
        return {nullptr, ERROR_INVALID_HANDLE};
    if (needed && !(h->access & needed))
        return {nullptr, ERROR_ACCESS_DENIED};
    if (h->key->deleted)
        return {nullptr, ERROR_KEY_DELETED};
    return {h, ERROR_SUCCESS};
}

// Opening an existing key for `samDesired`: a key that is not readable refuses every
// open, one that is not writable refuses the rights that change it.
bool mayOpen(const Key &key, REGSAM samDesired)
{
    return key.readable && (!(samDesired & kWriteRights) || key.writable);
}

// Every call on an open key begins alike: the store's lock, then the handle
// resolved (see resolve), whose error ends the call. `body(store, handle)` runs
// under the lock and gives the call's result.
template <typename Body>
LONG onOpenKey(HKEY key, REGSAM needed, Body body)
{
    Store &s = store();
    std::lock_guard lock(s.mutex);
    OpenHandle scratch;
    const Resolved r = resolve(s, key, scratch, needed);
    if (!r.handle)
        return r.error;
    return body(s, *r.handle);
}

// The existing key at `subKey` below an open key, for the calls that name a key by
// path (open, delete).
LONG findKey(const OpenHandle &base, const char *subKey, std::shared_ptr<Key> &found)
{
    std::vector<std::string_view> parts;
    if (!splitPath(subKey, parts))
        return ERROR_INVALID_PARAMETER;
    found = walk(base.key, parts);
    return found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

} // namespace

LONG RegOpenKeyEx(HKEY key, const char *subKey, DWORD /*options*/, REGSAM samDesired, HKEY *result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    return onOpenKey(key, 0, [&](Store &s, const OpenHandle &base) {
        std::shared_ptr<Key> at;
        if (const LONG rc = findKey(base, subKey, at); rc != ERROR_SUCCESS)
            return rc;
        if (!mayOpen(*at, samDesired))
            return ERROR_ACCESS_DENIED;
        *result = issueHandle(s, std::move(at), samDesired);
        return ERROR_SUCCESS;
    });
}

LONG RegCreateKeyEx(HKEY key, const char *subKey, DWORD /*reserved*/, char * /*keyClass*/,
                    DWORD /*options*/, REGSAM samDesired, void * /*securityAttributes*/,
                    HKEY *result, DWORD *disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    return onOpenKey(key, 0, [&](Store &s, const OpenHandle &base) {
        std::vector<std::string_view> parts;
        if (!splitPath(subKey, parts))
            return ERROR_INVALID_PARAMETER;

        // Walk what exists first, so that a refusal creates nothing.
        std::shared_ptr<Key> at = base.key;
        std::size_t found = 0;
        for (; found < parts.size(); ++found) {
            auto next = findSubkey(*at, parts[found]);
            if (!next)
                break;
            at = std::move(next);
        }
        if (found == parts.size()) {
            if (!mayOpen(*at, samDesired))
                return ERROR_ACCESS_DENIED;
            *result = issueHandle(s, std::move(at), samDesired);
            if (disposition)
                *disposition = REG_OPENED_EXISTING_KEY;
            return ERROR_SUCCESS;
        }
        if (!at->writable || !(base.access & KEY_CREATE_SUB_KEY))
            return ERROR_ACCESS_DENIED;
        for (; found < parts.size(); ++found) {
            auto created = std::make_shared<Key>();
            created->name = std::string(parts[found]);
            addSubkey(*at, created);
            at = std::move(created);
        }
        *result = issueHandle(s, std::move(at), samDesired);
        if (disposition)
            *disposition = REG_CREATED_NEW_KEY;
        return ERROR_SUCCESS;
    });
}

LONG RegCloseKey(HKEY key)
{
    if (key == HKEY_LOCAL_MACHINE || key == HKEY_CURRENT_USER)
        return ERROR_SUCCESS;
    Store &s = store();
    std::lock_guard lock(s.mutex);
    return s.handles.erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS
                                                                   : ERROR_INVALID_HANDLE;
}

LONG RegQueryInfoKey(HKEY key, char *keyClass, DWORD *keyClassLen, DWORD * /*reserved*/,
                     DWORD *subKeys, DWORD *maxSubKeyLen, DWORD *maxClassLen, DWORD *values,
                     DWORD *maxValueNameLen, DWORD *maxValueLen, DWORD *securityDescriptorLen,
                     void * /*lastWriteTime*/)
{
    return onOpenKey(key, KEY_QUERY_VALUE, [&](Store &, const OpenHandle &h) {
        const Key &k = *h.key;
        clearKeyClass(keyClass, keyClassLen);
        if (maxClassLen)
            *maxClassLen = 0;
        if (securityDescriptorLen)
            *securityDescriptorLen = 0;
        if (subKeys)
            *subKeys = DWORD(k.subkeys.size());
        if (maxSubKeyLen) {
            std::size_t longest = 0;
            for (const auto &sub : k.subkeys)
                longest = std::max(longest, sub->name.size());
            *maxSubKeyLen = DWORD(longest);
        }
        if (values)
            *values = DWORD(k.values.size());
        if (maxValueNameLen || maxValueLen) {
            std::size_t longestName = 0, longestData = 0;
            for (const auto &v : k.values) {
                longestName = std::max(longestName, v.name.size());
                longestData = std::max(longestData, v.data.size());
            }
            if (maxValueNameLen)
                *maxValueNameLen = DWORD(longestName);
            if (maxValueLen)
                *maxValueLen = DWORD(longestData);
        }
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeyEx(HKEY key, DWORD index, char *name, DWORD *nameLen, DWORD * /*reserved*/,
                  char *keyClass, DWORD *keyClassLen, void * /*lastWriteTime*/)
{
    return onOpenKey(key, KEY_ENUMERATE_SUB_KEYS, [&](Store &, const OpenHandle &h) {
        const Key &k = *h.key;
        if (index >= k.subkeys.size())
            return ERROR_NO_MORE_ITEMS;
        const LONG rc = copyName(k.subkeys[index]->name, name, nameLen);
        if (rc != ERROR_SUCCESS)
            return rc;
        clearKeyClass(keyClass, keyClassLen);
        return ERROR_SUCCESS;
    });
}

LONG RegQueryValueEx(HKEY key, const char *valueName, DWORD * /*reserved*/, DWORD *type,
                     BYTE *data, DWORD *dataLen)
{
    if (data && !dataLen)
        return ERROR_INVALID_PARAMETER;
    return onOpenKey(key, KEY_QUERY_VALUE, [&](Store &, const OpenHandle &h) {
        const Value *v = findValue(*h.key, valueName);
        if (!v)
            return ERROR_FILE_NOT_FOUND;
        if (type)
            *type = v->type;
        return copyData(v->data, data, dataLen);
    });
}

LONG RegSetValueEx(HKEY key, const char *valueName, DWORD /*reserved*/, DWORD type,
                   const BYTE *data, DWORD dataLen)
{
    if (!data && dataLen)
        return ERROR_INVALID_PARAMETER;
    // A deleted key reports so before any refusal of rights: the right is checked here.
    return onOpenKey(key, 0, [&](Store &, const OpenHandle &h) {
        Key &k = *h.key;
        if (!(h.access & KEY_SET_VALUE) || !k.writable)
            return ERROR_ACCESS_DENIED;
        Value *v = findValue(k, valueName);
        if (!v) {
            k.values.push_back(Value{valueName ? valueName : "", type, {}});
            v = &k.values.back();
        }
        v->type = type;
        v->data.assign(data, data + dataLen);
        return ERROR_SUCCESS;
    });
}

LONG RegEnumValue(HKEY key, DWORD index, char *valueName, DWORD *valueNameLen, DWORD * /*reserved*/,
                  DWORD *type, BYTE *data, DWORD *dataLen)
{
    if (data && !dataLen)
        return ERROR_INVALID_PARAMETER;
    return onOpenKey(key, KEY_QUERY_VALUE, [&](Store &, const OpenHandle &h) {
        const Key &k = *h.key;
        if (index >= k.values.size())
            return ERROR_NO_MORE_ITEMS;
        const Value &v = k.values[index];
        const LONG rc = copyName(v.name, valueName, valueNameLen);
        if (rc != ERROR_SUCCESS)
            return rc;
        if (type)
            *type = v.type;
        return copyData(v.data, data, dataLen);
    });
}

LONG RegDeleteKey(HKEY key, const char *subKey)
{
    if (!subKey)
        return ERROR_INVALID_PARAMETER;
    return onOpenKey(key, 0, [&](Store &, const OpenHandle &base) {
        std::shared_ptr<Key> at;
        if (const LONG rc = findKey(base, subKey, at); rc != ERROR_SUCCESS)
            return rc;
        Key *parent = at->parent;
        // A root cannot go, and, as on Windows, neither can a key that still has subkeys.
        if (!parent || !at->subkeys.empty() || !at->writable || !parent->writable)
            return ERROR_ACCESS_DENIED;
        markDeleted(*at);
        removeSubkey(*parent, at);
        return ERROR_SUCCESS;
    });
}

namespace registry {

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

void resetStore()
{
    Store &s = store();
    std::lock_guard lock(s.mutex);
    s.handles.clear();
    s.currentUser = std::make_shared<Key>();
    s.localMachine = std::make_shared<Key>();
}

namespace {
// The key at `path` below a root, for the store's own management; null when absent.
std::shared_ptr<Key> findKey(Store &s, HKEY root, const std::string &path)
{
    OpenHandle scratch;
    const OpenHandle *base = lookupHandle(s, root, scratch);
    std::vector<std::string_view> parts;
    if (!base || !splitPath(path.c_str(), parts))
        return nullptr;
    return walk(base->key, parts);
}
} // namespace

namespace {
bool setKeyFlag(HKEY root, const std::string &path, bool Key::*flag, bool on)
{
    Store &s = store();
    std::lock_guard lock(s.mutex);
    auto key = findKey(s, root, path);
    if (!key)
        return false;
    (*key).*flag = on;
    return true;
}
} // namespace

bool setKeyWritable(HKEY root, const std::string &path, bool writable)
{
    return setKeyFlag(root, path, &Key::writable, writable);
}

bool setKeyReadable(HKEY root, const std::string &path, bool readable)
{
    return setKeyFlag(root, path, &Key::readable, readable);
}

bool deleteKeyTree(HKEY root, const std::string &path)
{
    Store &s = store();
    std::lock_guard lock(s.mutex);
    auto at = findKey(s, root, path);
    if (!at || !at->parent)
        return false;
    markDeleted(*at);
    removeSubkey(*at->parent, at);
    return true;
}

} // namespace registry
