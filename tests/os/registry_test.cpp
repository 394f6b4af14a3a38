/*
 * Drives a registry store through calls shaped like those of the Windows registry and checks the
 * status codes, sizes and names they give back. A test builds a small tree under a root key with
 * the fixture's helpers, then opens, lists, changes or deletes parts of it through handles. The
 * store is shared by all the tests, so it is reset around each of them. The functions in the
 * registry namespace work beside that interface: they empty the store, write-protect a key or
 * remove a whole tree, whatever protection lies inside it.
 */
#include "os/registry_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The helpers are static because the fixture holds no state of its own; what they change lives in
// the store.
class RegistryStore : public ::testing::Test {
protected:
    // Reset on both sides, so a test neither sees keys from an earlier one nor leaves its own
    // behind. The test that lists all of kLocalMachine depends on starting empty.
    void SetUp() override { registry::resetStore(); }
    void TearDown() override { registry::resetStore(); }

    // Makes the missing keys along the path as well, or opens the key if it is there. The caller
    // closes the handle; disposition may be null when nobody asks which of the two happened.
    static reg::HKEY create(reg::HKEY base, const char *path, reg::REGSAM access = reg::kAllAccess,
                       win::DWORD *disposition = nullptr)
    {
        reg::HKEY key = nullptr;
        EXPECT_EQ(reg::CreateKeyEx(base, path, 0, nullptr, reg::kOptionNonVolatile, access, nullptr,
                                 &key, disposition),
                  reg::kSuccess)
            << path;
        return key;
    }
    // Hands back the status unchecked, because many tests expect a refusal. The handle is cleared
    // first, so one left from an earlier call is not taken for this one's.
    static win::LONG open(reg::HKEY base, const char *path, reg::REGSAM access, reg::HKEY &key)
    {
        key = nullptr;
        return reg::OpenKeyEx(base, path, 0, access, &key);
    }
    static win::LONG setString(reg::HKEY key, const char *name, const std::string &text)
    {
        // The size counts the closing NUL, so "x" is stored as two bytes and can be read back as a
        // C string.
        return reg::SetValueEx(key, name, 0, reg::kString, reinterpret_cast<const win::BYTE *>(text.c_str()),
                             win::DWORD(text.size() + 1));
    }
    static std::vector<std::string> subkeys(reg::HKEY key)
    {
        std::vector<std::string> names;
        char buffer[256];
        for (win::DWORD i = 0;; ++i) {
            // The length goes in as the buffer's room and comes out as the name's length without
            // the NUL, so it must be set again for each index.
            win::DWORD len = sizeof buffer;
            win::LONG rc = reg::EnumKeyEx(key, i, buffer, &len, nullptr, nullptr, nullptr, nullptr);
            if (rc == reg::kNoMoreItems)
                break;
            EXPECT_EQ(rc, reg::kSuccess);
            names.emplace_back(buffer, len);
        }
        return names;
    }
};

TEST_F(RegistryStore, NamesIgnoreAsciiCaseKeepTheirSpellingAndEnumerateInCreationOrder)
{
    reg::HKEY zones = create(reg::kLocalMachine, "Software\\Zones");
    // Neither this order nor its reverse is alphabetical, so a store that sorted its keys would
    // fail the listing below.
    reg::CloseKey(create(zones, "Zulu"));
    reg::CloseKey(create(zones, "alpha"));
    reg::CloseKey(create(zones, "Mike"));

    win::DWORD disposition = 0;
    // Spelled differently in every component, the path still finds the existing key, and the
    // listing afterwards shows "alpha" as first written.
    reg::HKEY again = create(reg::kLocalMachine, "SOFTWARE\\zones\\ALPHA", reg::kAllAccess, &disposition);
    EXPECT_EQ(disposition, win::DWORD(reg::kOpenedExistingKey));
    reg::CloseKey(again);

    EXPECT_EQ(subkeys(zones), (std::vector<std::string>{"Zulu", "alpha", "Mike"}));

    reg::HKEY found;
    ASSERT_EQ(open(reg::kLocalMachine, "software\\ZONES\\mike", reg::kRead, found), reg::kSuccess);
    reg::CloseKey(found);
    // The two roots are separate trees.
    EXPECT_EQ(open(reg::kCurrentUser, "Software\\Zones", reg::kRead, found), reg::kFileNotFound);

    // Value names ignore case too; setting again replaces type and data.
    ASSERT_EQ(setString(zones, "Display", "first"), reg::kSuccess);
    const win::DWORD number = 7;
    ASSERT_EQ(reg::SetValueEx(zones, "DISPLAY", 0, reg::kDword, reinterpret_cast<const win::BYTE *>(&number),
                            4),
              reg::kSuccess);
    win::DWORD type = 0, size = 0, values = 0;
    ASSERT_EQ(reg::QueryValueEx(zones, "display", nullptr, &type, nullptr, &size), reg::kSuccess);
    EXPECT_EQ(type, reg::kDword);
    EXPECT_EQ(size, 4u);
    ASSERT_EQ(reg::QueryInfoKey(zones, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                              nullptr, nullptr, nullptr, nullptr),
              reg::kSuccess);
    // Still one value: "DISPLAY" replaced "Display" instead of being added beside it.
    EXPECT_EQ(values, 1u);
    reg::CloseKey(zones);
}

TEST_F(RegistryStore, PathsAreBackslashSeparatedWithoutEmptyComponents)
{
    reg::CloseKey(create(reg::kLocalMachine, "A\\B\\C"));
    reg::HKEY key;
    EXPECT_EQ(open(reg::kLocalMachine, "A\\B\\C", reg::kRead, key), reg::kSuccess);
    reg::HKEY self;
    // An empty path opens the key itself again.
    EXPECT_EQ(open(key, "", reg::kRead, self), reg::kSuccess);
    // Opening a key again gives a handle of its own, and both have to be closed.
    EXPECT_NE(self, key);
    reg::CloseKey(self);
    reg::CloseKey(key);

    // If "/" separated names, the third path would find A\B\C made above. The key "A/B" is created
    // only after this loop, so it cannot match here either.
    for (const char *bad : {"\\A", "A\\\\B", "A/B\\C"}) {
        win::LONG rc = open(reg::kLocalMachine, bad, reg::kRead, key);
        EXPECT_NE(rc, reg::kSuccess) << bad;
    }
    // "/" is an ordinary character of a name, not a separator.
    reg::CloseKey(create(reg::kLocalMachine, "A/B"));
    // B and C lie below A and are not listed: enumeration covers direct subkeys only.
    EXPECT_EQ(subkeys(reg::kLocalMachine), (std::vector<std::string>{"A", "A/B"}));
}

TEST_F(RegistryStore, ReadOnlyKeyOpensForReadingOnly)
{
    reg::HKEY db = create(reg::kLocalMachine, "DB");
    // The value is written while the key can still be changed.
    ASSERT_EQ(setString(db, "Display", "x"), reg::kSuccess);
    reg::CloseKey(db);
    ASSERT_TRUE(registry::setKeyWritable(reg::kLocalMachine, "db", false));
    EXPECT_FALSE(registry::setKeyWritable(reg::kLocalMachine, "missing", false));

    reg::HKEY key;
    // Asking for any right to write is refused at the open itself, before a change is tried.
    EXPECT_EQ(open(reg::kLocalMachine, "DB", reg::kAllAccess, key), reg::kAccessDenied);
    EXPECT_EQ(open(reg::kLocalMachine, "DB", reg::kWrite, key), reg::kAccessDenied);
    EXPECT_EQ(open(reg::kLocalMachine, "DB", reg::kSetValue, key), reg::kAccessDenied);
    reg::HKEY created = nullptr;
    EXPECT_EQ(reg::CreateKeyEx(reg::kLocalMachine, "DB", 0, nullptr, 0, reg::kAllAccess, nullptr,
                             &created, nullptr),
              reg::kAccessDenied);
    // Only reading is asked for the new key, but adding a subkey changes DB, so it is refused all
    // the same.
    EXPECT_EQ(reg::CreateKeyEx(reg::kLocalMachine, "DB\\New", 0, nullptr, 0, reg::kRead, nullptr,
                             &created, nullptr),
              reg::kAccessDenied);

    ASSERT_EQ(open(reg::kLocalMachine, "DB", reg::kRead, key), reg::kSuccess);
    char text[8];
    win::DWORD size = sizeof text;
    EXPECT_EQ(reg::QueryValueEx(key, "Display", nullptr, nullptr, reinterpret_cast<win::BYTE *>(text),
                              &size),
              reg::kSuccess);
    EXPECT_STREQ(text, "x");
    reg::CloseKey(key);
}

TEST_F(RegistryStore, ReadHandleRefusesChangesEvenOnWritableKey)
{
    reg::CloseKey(create(reg::kLocalMachine, "K"));
    reg::HKEY key;
    ASSERT_EQ(open(reg::kLocalMachine, "K", reg::kRead, key), reg::kSuccess);
    // Rights belong to the handle: K itself is writable, but this handle was opened for reading.
    EXPECT_EQ(setString(key, "v", "x"), reg::kAccessDenied);
    reg::HKEY sub = nullptr;
    EXPECT_EQ(reg::CreateKeyEx(key, "Sub", 0, nullptr, 0, reg::kAllAccess, nullptr, &sub, nullptr),
              reg::kAccessDenied);
    EXPECT_TRUE(subkeys(key).empty());
    reg::CloseKey(key);
    // A handle opened for writing only may not read.
    ASSERT_EQ(open(reg::kLocalMachine, "K", reg::kSetValue, key), reg::kSuccess);
    win::DWORD size = 0;
    // The value "v" does not exist, yet the answer is kAccessDenied and not kFileNotFound: rights
    // are checked before the name is looked up.
    EXPECT_EQ(reg::QueryValueEx(key, "v", nullptr, nullptr, nullptr, &size), reg::kAccessDenied);
    reg::CloseKey(key);
}

TEST_F(RegistryStore, BadHandlesAreRefusedNotFollowed)
{
    // K stays in the store after its handle is closed, so the refusals below are about the handle,
    // not a missing key.
    reg::HKEY closed = create(reg::kLocalMachine, "K");
    ASSERT_EQ(reg::CloseKey(closed), reg::kSuccess);
    reg::HKEY madeUp = reinterpret_cast<reg::HKEY>(std::uintptr_t(0xDEADBEE0));
    for (reg::HKEY bad : {closed, madeUp, reg::HKEY(nullptr)}) {
        reg::HKEY out = nullptr;
        // The buffers are valid ones, which leaves the handle as the reason for each refusal.
        win::DWORD n = 16, type = 0;
        char name[16];
        win::BYTE data[16];
        EXPECT_EQ(reg::OpenKeyEx(bad, "K", 0, reg::kRead, &out), reg::kInvalidHandle);
        EXPECT_EQ(reg::CreateKeyEx(bad, "K", 0, nullptr, 0, reg::kAllAccess, nullptr, &out, nullptr),
                  reg::kInvalidHandle);
        EXPECT_EQ(reg::CloseKey(bad), reg::kInvalidHandle);
        EXPECT_EQ(reg::QueryInfoKey(bad, nullptr, nullptr, nullptr, &n, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr),
                  reg::kInvalidHandle);
        EXPECT_EQ(reg::EnumKeyEx(bad, 0, name, &n, nullptr, nullptr, nullptr, nullptr),
                  reg::kInvalidHandle);
        EXPECT_EQ(reg::QueryValueEx(bad, "v", nullptr, &type, data, &n), reg::kInvalidHandle);
        EXPECT_EQ(reg::SetValueEx(bad, "v", 0, reg::kBinary, data, 1), reg::kInvalidHandle);
        EXPECT_EQ(reg::EnumValue(bad, 0, name, &n, nullptr, &type, data, &n), reg::kInvalidHandle);
        EXPECT_EQ(reg::DeleteKey(bad, "K"), reg::kInvalidHandle);
    }
    // Resetting the store closes every handle.
    reg::HKEY live = create(reg::kLocalMachine, "K");
    registry::resetStore();
    EXPECT_EQ(reg::CloseKey(live), reg::kInvalidHandle);
}

TEST_F(RegistryStore, QueryValueGivesSizeThenDataAndSaysWhenTheBufferIsShort)
{
    reg::HKEY key = create(reg::kLocalMachine, "K");
    // The first byte is not zero, so the check that a short read leaves buffer[0] at 0 can tell
    // whether anything was copied.
    const win::BYTE bytes[44] = {0xC4, 0xFF, 0xFF, 0xFF};
    ASSERT_EQ(reg::SetValueEx(key, "TZI", 0, reg::kBinary, bytes, sizeof bytes), reg::kSuccess);

    win::DWORD type = 0, size = 0;
    ASSERT_EQ(reg::QueryValueEx(key, "TZI", nullptr, &type, nullptr, &size), reg::kSuccess);
    EXPECT_EQ(type, reg::kBinary);
    EXPECT_EQ(size, 44u);

    win::BYTE buffer[44] = {};
    // One byte short: nothing is copied, and size comes back as the 44 bytes needed, ready for a
    // second call.
    size = 43;
    EXPECT_EQ(reg::QueryValueEx(key, "TZI", nullptr, nullptr, buffer, &size), reg::kMoreData);
    EXPECT_EQ(size, 44u);
    EXPECT_EQ(buffer[0], 0);
    size = 44;
    ASSERT_EQ(reg::QueryValueEx(key, "TZI", nullptr, nullptr, buffer, &size), reg::kSuccess);
    EXPECT_EQ(std::memcmp(buffer, bytes, 44), 0);

    size = 44;
    EXPECT_EQ(reg::QueryValueEx(key, "Missing", nullptr, &type, buffer, &size), reg::kFileNotFound);
    // A data buffer without a size pointer is refused, as its room would be unknown.
    EXPECT_EQ(reg::QueryValueEx(key, "TZI", nullptr, &type, buffer, nullptr), reg::kInvalidParameter);

    // An empty value has size 0.
    ASSERT_EQ(reg::SetValueEx(key, "Empty", 0, reg::kString, nullptr, 0), reg::kSuccess);
    ASSERT_EQ(reg::QueryValueEx(key, "Empty", nullptr, &type, nullptr, &size), reg::kSuccess);
    EXPECT_EQ(size, 0u);

    // Values enumerate in creation order.
    char name[8];
    win::DWORD nameLen = sizeof name;
    ASSERT_EQ(reg::EnumValue(key, 1, name, &nameLen, nullptr, &type, nullptr, nullptr), reg::kSuccess);
    EXPECT_STREQ(name, "Empty");
    // Given anew, since the call before may have changed it.
    nameLen = sizeof name;
    EXPECT_EQ(reg::EnumValue(key, 2, name, &nameLen, nullptr, &type, nullptr, nullptr),
              reg::kNoMoreItems);
    reg::CloseKey(key);
}

TEST_F(RegistryStore, EnumerationAndInfoReportCountsAndLimits)
{
    reg::HKEY key = create(reg::kLocalMachine, "K");
    reg::CloseKey(create(key, "Short"));
    reg::CloseKey(create(key, "A longer name"));
    win::DWORD count = 0, maxLen = 0;
    ASSERT_EQ(reg::QueryInfoKey(key, nullptr, nullptr, nullptr, &count, &maxLen, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr),
              reg::kSuccess);
    EXPECT_EQ(count, 2u);
    // "A longer name" has 13 characters; the NUL is not counted, so a buffer sized from this needs
    // one more, as the two reads below show with 13 and 14.
    EXPECT_EQ(maxLen, 13u);

    char name[32];
    win::DWORD len = 13; // no room for the NUL
    EXPECT_EQ(reg::EnumKeyEx(key, 1, name, &len, nullptr, nullptr, nullptr, nullptr), reg::kMoreData);
    len = 14;
    ASSERT_EQ(reg::EnumKeyEx(key, 1, name, &len, nullptr, nullptr, nullptr, nullptr), reg::kSuccess);
    EXPECT_EQ(len, 13u);
    EXPECT_STREQ(name, "A longer name");
    len = sizeof name;
    EXPECT_EQ(reg::EnumKeyEx(key, 2, name, &len, nullptr, nullptr, nullptr, nullptr),
              reg::kNoMoreItems);
    reg::CloseKey(key);
}

TEST_F(RegistryStore, DeleteKeyRefusesAKeyWithSubkeysAndInvalidatesOpenHandles)
{
    reg::CloseKey(create(reg::kLocalMachine, "P\\Child\\Grandchild"));
    // Child still holds Grandchild; it can be deleted further down, once that is gone.
    EXPECT_EQ(reg::DeleteKey(reg::kLocalMachine, "P\\Child"), reg::kAccessDenied);
    EXPECT_EQ(reg::DeleteKey(reg::kLocalMachine, "P\\Nobody"), reg::kFileNotFound);

    reg::HKEY grandchild;
    ASSERT_EQ(open(reg::kLocalMachine, "P\\Child\\Grandchild", reg::kRead, grandchild), reg::kSuccess);
    EXPECT_EQ(reg::DeleteKey(reg::kLocalMachine, "P\\child\\GRANDCHILD"), reg::kSuccess);
    win::DWORD count = 0;
    // The handle is still known after its key is deleted: it answers kKeyDeleted, not
    // kInvalidHandle, and has yet to be closed. After a reset of the store, by contrast, closing
    // fails.
    EXPECT_EQ(reg::QueryInfoKey(grandchild, nullptr, nullptr, nullptr, &count, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr),
              reg::kKeyDeleted);
    EXPECT_EQ(reg::CloseKey(grandchild), reg::kSuccess);
    EXPECT_EQ(reg::DeleteKey(reg::kLocalMachine, "P\\Child"), reg::kSuccess);

    // A read-only key cannot be deleted; the store's own tree removal can.
    reg::CloseKey(create(reg::kLocalMachine, "P\\Locked\\Inner"));
    registry::setKeyWritable(reg::kLocalMachine, "P\\Locked\\Inner", false);
    EXPECT_EQ(reg::DeleteKey(reg::kLocalMachine, "P\\Locked\\Inner"), reg::kAccessDenied);
    // Goes through although Inner is write-protected; a second call finds nothing and returns
    // false.
    EXPECT_TRUE(registry::deleteKeyTree(reg::kLocalMachine, "P\\Locked"));
    reg::HKEY gone;
    EXPECT_EQ(open(reg::kLocalMachine, "P\\Locked", reg::kRead, gone), reg::kFileNotFound);
    EXPECT_FALSE(registry::deleteKeyTree(reg::kLocalMachine, "P\\Locked"));
}

} // namespace
