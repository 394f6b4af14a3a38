// The in-memory registry store and the Win32 registry functions over it.
#include "base/ascii_case.h"
#include "os/registry_internal.h"
#include "os/registry_store.h"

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
struct reg::KeyHandle {
    int tag;
};

namespace {
reg::KeyHandle g_currentUserTag{1};
reg::KeyHandle g_localMachineTag{2};
} // namespace

const reg::HKEY reg::kCurrentUser = &g_currentUserTag;
const reg::HKEY reg::kLocalMachine = &g_localMachineTag;

namespace {

// Rights that change a key or its values; a key that is not writable refuses them.
constexpr reg::REGSAM kWriteRights = reg::kSetValue | reg::kCreateSubKey | 0x0020 /*reg::kCreateLink*/ |
                                0x00010000 /*DELETE*/ | 0x00040000 /*WRITE_DAC*/ |
                                0x00080000 /*WRITE_OWNER*/;

struct Value {
    std::string name;
    win::DWORD type = reg::kNone;
    std::vector<win::BYTE> data;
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

struct OpenHandle {
    std::shared_ptr<Key> key;
    reg::REGSAM access = 0;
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
const OpenHandle *lookupHandle(Store &s, reg::HKEY key, OpenHandle &rootScratch)
{
    if (key == reg::kLocalMachine || key == reg::kCurrentUser) {
        rootScratch.key = key == reg::kLocalMachine ? s.localMachine : s.currentUser;
        rootScratch.access = reg::kAllAccess;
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

std::string foldName(std::string_view name) { return ascii::lowered(name); }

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
        if (reg::sameName(v.name, wanted))
            return &v;
    return nullptr;
}

reg::HKEY issueHandle(Store &s, std::shared_ptr<Key> key, reg::REGSAM access)
{
    std::uintptr_t id = s.nextHandle;
    s.nextHandle += 4;
    s.handles.emplace(id, OpenHandle{std::move(key), access});
    return reinterpret_cast<reg::HKEY>(id);
}

void markDeleted(Key &key)
{
    key.deleted = true;
    for (auto &sub : key.subkeys)
        markDeleted(*sub);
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
    win::LONG error = reg::kSuccess;
};

Resolved resolve(Store &s, reg::HKEY key, OpenHandle &rootScratch, reg::REGSAM needed = 0)
{
    const OpenHandle *h = lookupHandle(s, key, rootScratch);
    if (!h)
        return {nullptr, reg::kInvalidHandle};
    if (needed && !(h->access & needed))
        return {nullptr, reg::kAccessDenied};
    if (h->key->deleted)
        return {nullptr, reg::kKeyDeleted};
    return {h, reg::kSuccess};
}

// Opening an existing key for `samDesired`: a key that is not readable refuses every
// open, one that is not writable refuses the rights that change it.
bool mayOpen(const Key &key, reg::REGSAM samDesired)
{
    return key.readable && (!(samDesired & kWriteRights) || key.writable);
}

// Every call on an open key begins alike: the store's lock, then the handle
// resolved (see resolve), whose error ends the call. `body(store, handle)` runs
// under the lock and gives the call's result.
template <typename Body>
win::LONG onOpenKey(reg::HKEY key, reg::REGSAM needed, Body body)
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
win::LONG findKey(const OpenHandle &base, const char *subKey, std::shared_ptr<Key> &found)
{
    std::vector<std::string_view> parts;
    if (!splitPath(subKey, parts))
        return reg::kInvalidParameter;
    found = walk(base.key, parts);
    return found ? reg::kSuccess : reg::kFileNotFound;
}

} // namespace

win::LONG reg::OpenKeyEx(reg::HKEY key, const char *subKey, win::DWORD /*options*/, reg::REGSAM samDesired,
                         reg::HKEY *result)
{
    if (!result)
        return reg::kInvalidParameter;
    return onOpenKey(key, 0, [&](Store &s, const OpenHandle &base) {
        std::shared_ptr<Key> at;
        if (const win::LONG rc = findKey(base, subKey, at); rc != reg::kSuccess)
            return rc;
        if (!mayOpen(*at, samDesired))
            return reg::kAccessDenied;
        *result = issueHandle(s, std::move(at), samDesired);
        return reg::kSuccess;
    });
}

win::LONG reg::CreateKeyEx(reg::HKEY key, const char *subKey, win::DWORD /*reserved*/, char * /*keyClass*/,
                    win::DWORD /*options*/, reg::REGSAM samDesired, void * /*securityAttributes*/,
                    reg::HKEY *result, win::DWORD *disposition)
{
    if (!result)
        return reg::kInvalidParameter;
    return onOpenKey(key, 0, [&](Store &s, const OpenHandle &base) {
        std::vector<std::string_view> parts;
        if (!splitPath(subKey, parts))
            return reg::kInvalidParameter;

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
                return reg::kAccessDenied;
            *result = issueHandle(s, std::move(at), samDesired);
            if (disposition)
                *disposition = reg::kOpenedExistingKey;
            return reg::kSuccess;
        }
        if (!at->writable || !(base.access & reg::kCreateSubKey))
            return reg::kAccessDenied;
        for (; found < parts.size(); ++found) {
            auto created = std::make_shared<Key>();
            created->name = std::string(parts[found]);
            addSubkey(*at, created);
            at = std::move(created);
        }
        *result = issueHandle(s, std::move(at), samDesired);
        if (disposition)
            *disposition = reg::kCreatedNewKey;
        return reg::kSuccess;
    });
}

win::LONG reg::CloseKey(reg::HKEY key)
{
    if (key == reg::kLocalMachine || key == reg::kCurrentUser)
        return reg::kSuccess;
    Store &s = store();
    std::lock_guard lock(s.mutex);
    return s.handles.erase(reinterpret_cast<std::uintptr_t>(key)) ? reg::kSuccess
                                                                   : reg::kInvalidHandle;
}

win::LONG reg::QueryInfoKey(reg::HKEY key, char *keyClass, win::DWORD *keyClassLen, win::DWORD * /*reserved*/,
                            win::DWORD *subKeys, win::DWORD *maxSubKeyLen, win::DWORD *maxClassLen,
                            win::DWORD *values, win::DWORD *maxValueNameLen, win::DWORD *maxValueLen,
                            win::DWORD *securityDescriptorLen, void * /*lastWriteTime*/)
{
    return onOpenKey(key, reg::kQueryValue, [&](Store &, const OpenHandle &h) {
        const Key &k = *h.key;
        reg::detail::clearKeyClass(keyClass, keyClassLen);
        if (maxClassLen)
            *maxClassLen = 0;
        if (securityDescriptorLen)
            *securityDescriptorLen = 0;
        if (subKeys)
            *subKeys = win::DWORD(k.subkeys.size());
        if (maxSubKeyLen) {
            std::size_t longest = 0;
            for (const auto &sub : k.subkeys)
                longest = std::max(longest, sub->name.size());
            *maxSubKeyLen = win::DWORD(longest);
        }
        if (values)
            *values = win::DWORD(k.values.size());
        if (maxValueNameLen || maxValueLen) {
            std::size_t longestName = 0, longestData = 0;
            for (const auto &v : k.values) {
                longestName = std::max(longestName, v.name.size());
                longestData = std::max(longestData, v.data.size());
            }
            if (maxValueNameLen)
                *maxValueNameLen = win::DWORD(longestName);
            if (maxValueLen)
                *maxValueLen = win::DWORD(longestData);
        }
        return reg::kSuccess;
    });
}

win::LONG reg::EnumKeyEx(reg::HKEY key, win::DWORD index, char *name, win::DWORD *nameLen,
                         win::DWORD * /*reserved*/, char *keyClass, win::DWORD *keyClassLen,
                         void * /*lastWriteTime*/)
{
    return onOpenKey(key, reg::kEnumerateSubKeys, [&](Store &, const OpenHandle &h) {
        const Key &k = *h.key;
        if (index >= k.subkeys.size())
            return reg::kNoMoreItems;
        const win::LONG rc = reg::detail::copyName(k.subkeys[index]->name, name, nameLen);
        if (rc != reg::kSuccess)
            return rc;
        reg::detail::clearKeyClass(keyClass, keyClassLen);
        return reg::kSuccess;
    });
}

win::LONG reg::QueryValueEx(reg::HKEY key, const char *valueName, win::DWORD * /*reserved*/, win::DWORD *type,
                     win::BYTE *data, win::DWORD *dataLen)
{
    if (data && !dataLen)
        return reg::kInvalidParameter;
    return onOpenKey(key, reg::kQueryValue, [&](Store &, const OpenHandle &h) {
        const Value *v = findValue(*h.key, valueName);
        if (!v)
            return reg::kFileNotFound;
        if (type)
            *type = v->type;
        return reg::detail::copyData(v->data, data, dataLen);
    });
}

win::LONG reg::SetValueEx(reg::HKEY key, const char *valueName, win::DWORD /*reserved*/, win::DWORD type,
                   const win::BYTE *data, win::DWORD dataLen)
{
    if (!data && dataLen)
        return reg::kInvalidParameter;
    // A deleted key reports so before any refusal of rights: the right is checked here.
    return onOpenKey(key, 0, [&](Store &, const OpenHandle &h) {
        Key &k = *h.key;
        if (!(h.access & reg::kSetValue) || !k.writable)
            return reg::kAccessDenied;
        Value *v = findValue(k, valueName);
        if (!v) {
            k.values.push_back(Value{valueName ? valueName : "", type, {}});
            v = &k.values.back();
        }
        v->type = type;
        v->data.assign(data, data + dataLen);
        return reg::kSuccess;
    });
}

win::LONG reg::EnumValue(reg::HKEY key, win::DWORD index, char *valueName, win::DWORD *valueNameLen,
                         win::DWORD * /*reserved*/, win::DWORD *type, win::BYTE *data, win::DWORD *dataLen)
{
    if (data && !dataLen)
        return reg::kInvalidParameter;
    return onOpenKey(key, reg::kQueryValue, [&](Store &, const OpenHandle &h) {
        const Key &k = *h.key;
        if (index >= k.values.size())
            return reg::kNoMoreItems;
        const Value &v = k.values[index];
        const win::LONG rc = reg::detail::copyName(v.name, valueName, valueNameLen);
        if (rc != reg::kSuccess)
            return rc;
        if (type)
            *type = v.type;
        return reg::detail::copyData(v.data, data, dataLen);
    });
}

win::LONG reg::DeleteKey(reg::HKEY key, const char *subKey)
{
    if (!subKey)
        return reg::kInvalidParameter;
    return onOpenKey(key, 0, [&](Store &, const OpenHandle &base) {
        std::shared_ptr<Key> at;
        if (const win::LONG rc = findKey(base, subKey, at); rc != reg::kSuccess)
            return rc;
        Key *parent = at->parent;
        // A root cannot go, and, as on Windows, neither can a key that still has subkeys.
        if (!parent || !at->subkeys.empty() || !at->writable || !parent->writable)
            return reg::kAccessDenied;
        markDeleted(*at);
        removeSubkey(*parent, at);
        return reg::kSuccess;
    });
}

namespace registry {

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
std::shared_ptr<Key> findKey(Store &s, reg::HKEY root, const std::string &path)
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
bool setKeyFlag(reg::HKEY root, const std::string &path, bool Key::*flag, bool on)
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

bool setKeyWritable(reg::HKEY root, const std::string &path, bool writable)
{
    return setKeyFlag(root, path, &Key::writable, writable);
}

bool setKeyReadable(reg::HKEY root, const std::string &path, bool readable)
{
    return setKeyFlag(root, path, &Key::readable, readable);
}

bool deleteKeyTree(reg::HKEY root, const std::string &path)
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

win::LONG reg::LoadMUIString(reg::HKEY, const char *, std::string &) { return reg::kFileNotFound; }
