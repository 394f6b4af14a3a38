/*
 * Pins down how the registry calls and the store behind them behave: names, paths, access rights,
 * handles, buffer sizes, enumeration and deletion. Each test starts from an empty store, builds
 * its keys through the same calls it checks, and compares exact return codes, since callers tell
 * the cases apart by them. What a caller may do depends both on the rights its handle was opened
 * with and on whether the key itself is writable. A handle has to be closed by whoever got it, and
 * resetting the store ends those still open.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The store outlives a single test, so it is emptied on both sides of each one: no test sees keys
// left by another, and a test that stops at a failed ASSERT leaves nothing behind.
class RegistryStore : public ::testing::Test {
protected:
    void SetUp() override { registry::resetStore(); }
    void TearDown() override { registry::resetStore(); }

    // Missing keys along the path are created too, so "A\\B\\C" makes three keys in an empty
    // store. The caller owns the returned handle and must close it; a failure is reported here,
    // with the path.
    static HKEY create(HKEY base, const char *path, REGSAM access = KEY_ALL_ACCESS,
                       DWORD *disposition = nullptr)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(base, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                                 &key, disposition),
                  ERROR_SUCCESS)
            << path;
        return key;
    }
    // Hands back the code instead of checking it, because many callers expect a refusal. The
    // handle is cleared first, so one from an earlier call is not mistaken for a new one.
    static LONG open(HKEY base, const char *path, REGSAM access, HKEY &key)
    {
        key = nullptr;
        return RegOpenKeyEx(base, path, 0, access, &key);
    }
    // The stored size counts the terminating NUL, so "x" is written as two bytes.
    static LONG setString(HKEY key, const char *name, const std::string &text)
    {
        return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                             DWORD(text.size() + 1));
    }
    // Walks the indexes from 0 until the store says there are no more, which keeps the store's own
    // order for the callers to compare.
    static std::vector<std::string> subkeys(HKEY key)
    {
        std::vector<std::string> names;
        char buffer[256];
        for (DWORD i = 0;; ++i) {
            // Goes in as the room in the buffer and comes out as the name's length without its
            // NUL, so it must be set afresh for each key.
            DWORD len = sizeof buffer;
            LONG rc = RegEnumKeyEx(key, i, buffer, &len, nullptr, nullptr, nullptr, nullptr);
            if (rc == ERROR_NO_MORE_ITEMS)
                break;
            EXPECT_EQ(rc, ERROR_SUCCESS);
            names.emplace_back(buffer, len);
        }
        return names;
    }
};

TEST_F(RegistryStore, NamesIgnoreAsciiCaseKeepTheirSpellingAndEnumerateInCreationOrder)
{
    HKEY zones = create(HKEY_LOCAL_MACHINE, "Software\\Zones");
    RegCloseKey(create(zones, "Zulu"));
    RegCloseKey(create(zones, "alpha"));
    RegCloseKey(create(zones, "Mike"));

    DWORD disposition = 0;
    HKEY again = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\zones\\ALPHA", KEY_ALL_ACCESS, &disposition);
    EXPECT_EQ(disposition, DWORD(REG_OPENED_EXISTING_KEY));
    RegCloseKey(again);

    // Opening "alpha" as "ALPHA" has neither added a fourth key nor changed the spelling given at
    // creation.
    EXPECT_EQ(subkeys(zones), (std::vector<std::string>{"Zulu", "alpha", "Mike"}));

    HKEY found;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "software\\ZONES\\mike", KEY_READ, found), ERROR_SUCCESS);
    RegCloseKey(found);
    // The two roots are separate trees.
    EXPECT_EQ(open(HKEY_CURRENT_USER, "Software\\Zones", KEY_READ, found), ERROR_FILE_NOT_FOUND);

    // Value names ignore case too; setting again replaces type and data.
    ASSERT_EQ(setString(zones, "Display", "first"), ERROR_SUCCESS);
    const DWORD number = 7;
    ASSERT_EQ(RegSetValueEx(zones, "DISPLAY", 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number),
                            4),
              ERROR_SUCCESS);
    DWORD type = 0, size = 0, values = 0;
    ASSERT_EQ(RegQueryValueEx(zones, "display", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    ASSERT_EQ(RegQueryInfoKey(zones, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                              nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    // Still one value: "Display" and "DISPLAY" are the same entry, now a four-byte number instead
    // of text.
    EXPECT_EQ(values, 1u);
    RegCloseKey(zones);
}

TEST_F(RegistryStore, PathsAreBackslashSeparatedWithoutEmptyComponents)
{
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "A\\B\\C"));
    HKEY key;
    EXPECT_EQ(open(HKEY_LOCAL_MACHINE, "A\\B\\C", KEY_READ, key), ERROR_SUCCESS);
    HKEY self;
    // An empty path opens the key itself again.
    EXPECT_EQ(open(key, "", KEY_READ, self), ERROR_SUCCESS);
    // Two opens of one key give two handles, each of which needs its own close.
    EXPECT_NE(self, key);
    RegCloseKey(self);
    RegCloseKey(key);

    // A leading or doubled backslash leaves an empty component. The last path would reach A\B\C if
    // "/" separated names too; as it does not, it asks for a key called "A/B", which does not
    // exist yet.
    for (const char *bad : {"\\A", "A\\\\B", "A/B\\C"}) {
        LONG rc = open(HKEY_LOCAL_MACHINE, bad, KEY_READ, key);
        EXPECT_NE(rc, ERROR_SUCCESS) << bad;
    }
    // "/" is an ordinary character of a name, not a separator.
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "A/B"));
    // Lists the whole root, which works only because the fixture emptied it: B and C lie deeper
    // and do not show.
    EXPECT_EQ(subkeys(HKEY_LOCAL_MACHINE), (std::vector<std::string>{"A", "A/B"}));
}

TEST_F(RegistryStore, ReadOnlyKeyOpensForReadingOnly)
{
    HKEY db = create(HKEY_LOCAL_MACHINE, "DB");
    ASSERT_EQ(setString(db, "Display", "x"), ERROR_SUCCESS);
    RegCloseKey(db);
    // The lower-case path reaches "DB", as names ignore case here too; the result tells whether
    // the key was found.
    ASSERT_TRUE(registry::setKeyWritable(HKEY_LOCAL_MACHINE, "db", false));
    EXPECT_FALSE(registry::setKeyWritable(HKEY_LOCAL_MACHINE, "missing", false));

    HKEY key;
    EXPECT_EQ(open(HKEY_LOCAL_MACHINE, "DB", KEY_ALL_ACCESS, key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(open(HKEY_LOCAL_MACHINE, "DB", KEY_WRITE, key), ERROR_ACCESS_DENIED);
    // One writing right is enough to be refused, not just the full set.
    EXPECT_EQ(open(HKEY_LOCAL_MACHINE, "DB", KEY_SET_VALUE, key), ERROR_ACCESS_DENIED);
    HKEY created = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "DB", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &created, nullptr),
              ERROR_ACCESS_DENIED);
    // Only reading is asked for on the new key, so the refusal comes from its parent, which may
    // not gain a subkey.
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "DB\\New", 0, nullptr, 0, KEY_READ, nullptr,
                             &created, nullptr),
              ERROR_ACCESS_DENIED);

    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "DB", KEY_READ, key), ERROR_SUCCESS);
    char text[8];
    DWORD size = sizeof text;
    EXPECT_EQ(RegQueryValueEx(key, "Display", nullptr, nullptr, reinterpret_cast<BYTE *>(text),
                              &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(text, "x");
    RegCloseKey(key);
}

TEST_F(RegistryStore, ReadHandleRefusesChangesEvenOnWritableKey)
{
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "K"));
    HKEY key;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "K", KEY_READ, key), ERROR_SUCCESS);
    // The key is writable; it is the handle's own rights that forbid the change.
    EXPECT_EQ(setString(key, "v", "x"), ERROR_ACCESS_DENIED);
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKeyEx(key, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_TRUE(subkeys(key).empty());
    RegCloseKey(key);
    // A handle opened for writing only may not read.
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "K", KEY_SET_VALUE, key), ERROR_SUCCESS);
    DWORD size = 0;
    // "v" was never stored, yet the answer is not "file not found": the handle's rights are
    // checked before the value is looked up.
    EXPECT_EQ(RegQueryValueEx(key, "v", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
}

TEST_F(RegistryStore, BadHandlesAreRefusedNotFollowed)
{
    HKEY closed = create(HKEY_LOCAL_MACHINE, "K");
    ASSERT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
    // A number the store never gave out. It must be turned down without being used as a pointer,
    // which could crash the process.
    HKEY madeUp = reinterpret_cast<HKEY>(std::uintptr_t(0xDEADBEE0));
    // "K" exists and the other arguments are usable, so only the handle can be the cause of each
    // refusal. The closed handle also shows that a second close fails.
    for (HKEY bad : {closed, madeUp, HKEY(nullptr)}) {
        HKEY out = nullptr;
        DWORD n = 16, type = 0;
        char name[16];
        BYTE data[16];
        EXPECT_EQ(RegOpenKeyEx(bad, "K", 0, KEY_READ, &out), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegCreateKeyEx(bad, "K", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &out, nullptr),
                  ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegCloseKey(bad), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryInfoKey(bad, nullptr, nullptr, nullptr, &n, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr),
                  ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegEnumKeyEx(bad, 0, name, &n, nullptr, nullptr, nullptr, nullptr),
                  ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryValueEx(bad, "v", nullptr, &type, data, &n), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegSetValueEx(bad, "v", 0, REG_BINARY, data, 1), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegEnumValue(bad, 0, name, &n, nullptr, &type, data, &n), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegDeleteKey(bad, "K"), ERROR_INVALID_HANDLE);
    }
    // Resetting the store closes every handle.
    HKEY live = create(HKEY_LOCAL_MACHINE, "K");
    registry::resetStore();
    EXPECT_EQ(RegCloseKey(live), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryStore, QueryValueGivesSizeThenDataAndSaysWhenTheBufferIsShort)
{
    HKEY key = create(HKEY_LOCAL_MACHINE, "K");
    // The first byte is not zero, so the check on the zeroed buffer below can tell whether
    // anything was copied.
    const BYTE bytes[44] = {0xC4, 0xFF, 0xFF, 0xFF};
    ASSERT_EQ(RegSetValueEx(key, "TZI", 0, REG_BINARY, bytes, sizeof bytes), ERROR_SUCCESS);

    DWORD type = 0, size = 0;
    ASSERT_EQ(RegQueryValueEx(key, "TZI", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(size, 44u);

    BYTE buffer[44] = {};
    // One byte short of the 44 needed: the call reports the full size and leaves the buffer
    // untouched, so a caller can enlarge it and ask again.
    size = 43;
    EXPECT_EQ(RegQueryValueEx(key, "TZI", nullptr, nullptr, buffer, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 44u);
    EXPECT_EQ(buffer[0], 0);
    size = 44;
    ASSERT_EQ(RegQueryValueEx(key, "TZI", nullptr, nullptr, buffer, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::memcmp(buffer, bytes, 44), 0);

    size = 44;
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, &type, buffer, &size), ERROR_FILE_NOT_FOUND);
    // A data buffer without a size is refused, as the call could not know how much fits.
    EXPECT_EQ(RegQueryValueEx(key, "TZI", nullptr, &type, buffer, nullptr), ERROR_INVALID_PARAMETER);

    // An empty value has size 0.
    ASSERT_EQ(RegSetValueEx(key, "Empty", 0, REG_SZ, nullptr, 0), ERROR_SUCCESS);
    ASSERT_EQ(RegQueryValueEx(key, "Empty", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 0u);

    // Values enumerate in creation order.
    char name[8];
    DWORD nameLen = sizeof name;
    // "TZI" was set first and has index 0, so "Empty" is at 1 and index 2 is past the end.
    ASSERT_EQ(RegEnumValue(key, 1, name, &nameLen, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Empty");
    nameLen = sizeof name;
    EXPECT_EQ(RegEnumValue(key, 2, name, &nameLen, nullptr, &type, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);
}

TEST_F(RegistryStore, EnumerationAndInfoReportCountsAndLimits)
{
    HKEY key = create(HKEY_LOCAL_MACHINE, "K");
    RegCloseKey(create(key, "Short"));
    RegCloseKey(create(key, "A longer name"));
    DWORD count = 0, maxLen = 0;
    ASSERT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, &count, &maxLen, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(count, 2u);
    // "A longer name" has 13 letters and spaces; the NUL is not counted, so a buffer sized from
    // this figure needs one more.
    EXPECT_EQ(maxLen, 13u);

    char name[32];
    DWORD len = 13; // no room for the NUL
    EXPECT_EQ(RegEnumKeyEx(key, 1, name, &len, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    // 13 characters and the NUL just fit, and the length that comes back is 13 again.
    len = 14;
    ASSERT_EQ(RegEnumKeyEx(key, 1, name, &len, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(len, 13u);
    EXPECT_STREQ(name, "A longer name");
    len = sizeof name;
    EXPECT_EQ(RegEnumKeyEx(key, 2, name, &len, nullptr, nullptr, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);
}

TEST_F(RegistryStore, DeleteKeyRefusesAKeyWithSubkeysAndInvalidatesOpenHandles)
{
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "P\\Child\\Grandchild"));
    // Child still holds Grandchild, so it can go only after that key, as it does further down.
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "P\\Child"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "P\\Nobody"), ERROR_FILE_NOT_FOUND);

    HKEY grandchild;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "P\\Child\\Grandchild", KEY_READ, grandchild), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "P\\child\\GRANDCHILD"), ERROR_SUCCESS);
    DWORD count = 0;
    // A handle to a deleted key stays known to the store: using it says the key is deleted, not
    // that the handle is invalid, and it still has to be closed.
    EXPECT_EQ(RegQueryInfoKey(grandchild, nullptr, nullptr, nullptr, &count, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr),
              ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(grandchild), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "P\\Child"), ERROR_SUCCESS);

    // A read-only key cannot be deleted; the store's own tree removal can.
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "P\\Locked\\Inner"));
    registry::setKeyWritable(HKEY_LOCAL_MACHINE, "P\\Locked\\Inner", false);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "P\\Locked\\Inner"), ERROR_ACCESS_DENIED);
    // Removes Locked together with Inner below it, although Inner is read-only and RegDeleteKey
    // has just refused it. A second call finds nothing and returns false.
    EXPECT_TRUE(registry::deleteKeyTree(HKEY_LOCAL_MACHINE, "P\\Locked"));
    HKEY gone;
    EXPECT_EQ(open(HKEY_LOCAL_MACHINE, "P\\Locked", KEY_READ, gone), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(registry::deleteKeyTree(HKEY_LOCAL_MACHINE, "P\\Locked"));
}

} // namespace
