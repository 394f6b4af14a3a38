/*
 * Checks the registry accessor against a small store that is rebuilt for every test. The first
 * tests follow its state: the root, the current key and the current path, which change together
 * when a key is opened or closed or the root is switched. Later ones write values and read them
 * back, compare the stored type and size with what a read accepts, and list subkeys. The last ones
 * pick the time zone key by platform and move whole trees. Throughout, a key that can't be opened
 * gives false, while a refused write or a value of the wrong type raises ERegistryException.
 */
#include "catalog/registry_accessor.h"
#include "base/errors.h"
#include "test_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

using namespace teststore;

namespace {

// Each test gets a new fixture object, and so a new accessor with no key open. The tests that need
// a bare store reset it themselves and use an accessor of their own.
class Accessor : public StoreTest {
protected:
    void SetUp() override
    {
        // The base step empties the store, so it has to run before the keys are made.
        StoreTest::SetUp();
        createKey("Software\\Vendor\\Zones\\Inner");
        // The two markers differ, so reading "Marker" tells which key is really open,
        // independently of the path the accessor reports.
        setValue("Software\\Vendor\\Zones", "Marker", reg::kString, text("zones"));
        setValue("Software\\Vendor\\Zones\\Inner", "Marker", reg::kString, text("inner"));
        // An accessor starts on the current user's root, but the helpers build their keys below
        // the local machine.
        reg.SetRootKey(reg::kLocalMachine);
    }
    TBetterRegistry reg;
};

TEST_F(Accessor, StartsOnTheCurrentUserRootWithNoKey)
{
    // The fixture's accessor has already had its root changed, so the defaults are read from a new
    // one.
    TRegistry fresh;
    EXPECT_EQ(fresh.RootKey(), reg::kCurrentUser);
    EXPECT_EQ(fresh.CurrentKey(), nullptr);
    EXPECT_EQ(fresh.CurrentPath(), "");
    EXPECT_TRUE(fresh.LazyWrite());
}

TEST_F(Accessor, AbsoluteAndRelativePathsResolveFromRootOrCurrentKey)
{
    // A leading backslash makes a path start at the root; without one it continues from the
    // current key, or from the root when none is open. The reported path has no leading backslash
    // in either case.
    struct Case {
        const char *name;
        const char *first;  // opened before, or null
        const char *second; // the path under test
        bool opens;
        const char *path;   // current path afterwards
        const char *marker; // "Marker" of the current key afterwards
    };
    const Case cases[] = {
        {"absolute, nothing open", nullptr, "\\Software\\Vendor\\Zones", true, "Software\\Vendor\\Zones",
         "zones"},
        {"relative, nothing open", nullptr, "Software\\Vendor\\Zones", true, "Software\\Vendor\\Zones",
         "zones"},
        {"relative from open key", "\\Software\\Vendor", "Zones\\Inner", true,
         "Software\\Vendor\\Zones\\Inner", "inner"},
        {"absolute with key open", "\\Software\\Vendor\\Zones\\Inner", "\\Software\\Vendor\\Zones", true,
         "Software\\Vendor\\Zones", "zones"},
        {"missing key keeps the open one", "\\Software\\Vendor\\Zones", "\\Software\\Nobody", false,
         "Software\\Vendor\\Zones", "zones"},
        {"missing relative key", "\\Software\\Vendor\\Zones", "Nobody", false, "Software\\Vendor\\Zones",
         "zones"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a relative path would continue from the key the previous case left open.
        reg.CloseKey();
        if (c.first) {
            ASSERT_TRUE(reg.OpenKeyReadOnly(c.first));
        }
        // The handle is compared as well as the path, so a failed open may not close the key and
        // open it again under another handle.
        const reg::HKEY before = reg.CurrentKey();
        EXPECT_EQ(reg.OpenKeyReadOnly(c.second), c.opens);
        if (!c.opens) {
            EXPECT_EQ(reg.CurrentKey(), before);
        }
        EXPECT_EQ(reg.CurrentPath(), c.path);
        EXPECT_EQ(reg.ReadString("Marker"), c.marker);
    }
}

TEST_F(Accessor, SameRootKeepsTheKeyOtherRootClosesIt)
{
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Vendor"));
    // Setting the root it already has must not disturb the open key.
    reg.SetRootKey(reg::kLocalMachine);
    EXPECT_EQ(reg.CurrentPath(), "Software\\Vendor");
    reg.SetRootKey(reg::kCurrentUser);
    EXPECT_EQ(reg.CurrentKey(), nullptr);
    EXPECT_EQ(reg.CurrentPath(), "");
    // The key exists below the local machine alone, so this failure shows that the new root is the
    // one in use.
    EXPECT_FALSE(reg.OpenKeyReadOnly("\\Software\\Vendor"));
}

TEST_F(Accessor, OpenKeyNeedsWriteAccessWhereOpenKeyReadOnlyDoesNot)
{
    registry::setKeyWritable(reg::kLocalMachine, "Software\\Vendor\\Zones", false);
    EXPECT_FALSE(reg.OpenKey("\\Software\\Vendor\\Zones", false));
    // Asking for creation makes no difference when the key exists: write access to it is still
    // refused, and nothing is left open.
    EXPECT_FALSE(reg.OpenKey("\\Software\\Vendor\\Zones", true));
    EXPECT_EQ(reg.CurrentKey(), nullptr);
    EXPECT_TRUE(reg.OpenKeyReadOnly("\\Software\\Vendor\\Zones"));
    EXPECT_EQ(reg.ReadString("Marker"), "zones");
    // Writing through the read-only key is refused with the registry's message.
    try {
        reg.WriteString("Marker", "changed");
        FAIL() << "no error";
    } catch (const ERegistryException &e) {
        EXPECT_STREQ(e.what(), "Failed to set data for 'Marker'");
    }
    try {
        // Creating a subkey needs write access to its parent, which is locked here. The message
        // repeats the path as it was passed, with its leading backslash.
        reg.CreateKey("\\Software\\Vendor\\Zones\\New");
        FAIL() << "no error";
    } catch (const ERegistryException &e) {
        EXPECT_STREQ(e.what(), "Failed to create key \\Software\\Vendor\\Zones\\New");
    }
    EXPECT_EQ(reg.ReadString("Marker"), "zones");
}

TEST_F(Accessor, OpenKeyCreatesOnlyWhenAsked)
{
    EXPECT_FALSE(reg.OpenKey("\\Software\\Fresh", false));
    ASSERT_TRUE(reg.OpenKey("\\Software\\Fresh", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Fresh");
    reg.WriteString("Name", "value");
    const win::BYTE bytes[3] = {1, 2, 3};
    reg.WriteBinaryData("Data", bytes, 3);
    // Five characters and the closing NUL make six bytes; the size is that of the stored data, not
    // of the text.
    EXPECT_EQ(reg.GetDataSize("Name"), 6);
    win::BYTE back[3] = {};
    EXPECT_EQ(reg.ReadBinaryData("Data", back, 3), 3);
    EXPECT_EQ(std::memcmp(back, bytes, 3), 0);
}

TEST_F(Accessor, ReadStringTypesAndSizes)
{
    // A missing value and empty data both read as empty text, while a wrong type raises. Text ends
    // at the first NUL or, if none is stored, at the end of the data, so "abc" keeps its last
    // letter. Expandable strings come back unexpanded.
    struct Case {
        const char *name;
        std::optional<std::pair<win::DWORD, std::vector<win::BYTE>>> value;
        std::optional<std::string> result; // empty: raises
    };
    const Case cases[] = {
        {"missing value", std::nullopt, ""},
        {"empty data", std::make_pair(reg::kString, std::vector<win::BYTE>{}), ""},
        {"string", std::make_pair(reg::kString, text("Berlin")), "Berlin"},
        {"cut at first NUL", std::make_pair(reg::kString, std::vector<win::BYTE>{'a', 'b', 0, 'c', 0}), "ab"},
        {"no NUL stored", std::make_pair(reg::kString, text("abc", false)), "abc"},
        {"expandable string", std::make_pair(reg::kExpandString, text("%x%")), "%x%"},
        {"dword", std::make_pair(reg::kDword, dword(5)), std::nullopt},
        {"binary", std::make_pair(reg::kBinary, text("abc")), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This also drops the fixture's keys, leaving K as the whole store. It comes before the
        // accessor opens K, so no handle from an earlier case is used.
        registry::resetStore();
        createKey("K");
        if (c.value)
            setValue("K", "V", c.value->first, c.value->second);
        TRegistry r;
        r.SetRootKey(reg::kLocalMachine);
        ASSERT_TRUE(r.OpenKey("K", false));
        if (c.result) {
            EXPECT_EQ(r.ReadString("V"), *c.result);
        } else {
            try {
                r.ReadString("V");
                ADD_FAILURE() << "no error";
            } catch (const ERegistryException &e) {
                EXPECT_STREQ(e.what(), "Invalid data type for 'V'");
                EXPECT_EQ(r.CurrentPath(), "K"); // the key stays current after an error
            }
        }
    }
}

TEST_F(Accessor, ReadBinaryDataTypesAndSizes)
{
    // A value shorter than the buffer is read and its real length returned. One that is longer
    // raises instead of being cut, with the same message as a wrong type.
    struct Case {
        const char *name;
        std::optional<std::pair<win::DWORD, std::vector<win::BYTE>>> value;
        int result; // -1: raises
    };
    const Case cases[] = {
        {"binary of 44", std::make_pair(reg::kBinary, std::vector<win::BYTE>(44, 7)), 44},
        {"binary of 43", std::make_pair(reg::kBinary, std::vector<win::BYTE>(43, 7)), 43},
        {"binary of 45", std::make_pair(reg::kBinary, std::vector<win::BYTE>(45, 7)), -1},
        {"string of 44", std::make_pair(reg::kString, std::vector<win::BYTE>(44, 'x')), -1},
        {"dword", std::make_pair(reg::kDword, dword(1)), -1},
        {"missing value", std::nullopt, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registry::resetStore();
        createKey("K");
        if (c.value)
            setValue("K", "TZI", c.value->first, c.value->second);
        TRegistry r;
        r.SetRootKey(reg::kLocalMachine);
        ASSERT_TRUE(r.OpenKey("K", false));
        // The filler differs from the stored 7s, so untouched bytes can be told from written ones.
        // With 43 bytes of data, the last byte must still be 0xAA.
        std::vector<win::BYTE> buffer(44, 0xAA);
        if (c.result >= 0) {
            EXPECT_EQ(r.ReadBinaryData("TZI", buffer.data(), 44), c.result);
            for (int i = 0; i < 44; ++i)
                ASSERT_EQ(buffer[i], i < c.result ? 7 : 0xAA) << i;
        } else {
            try {
                r.ReadBinaryData("TZI", buffer.data(), 44);
                ADD_FAILURE() << "no error";
            } catch (const ERegistryException &e) {
                EXPECT_STREQ(e.what(), "Invalid data type for 'TZI'");
            }
            // A refused read may not leave part of the data behind.
            EXPECT_EQ(buffer, std::vector<win::BYTE>(44, 0xAA));
        }
    }
}

TEST_F(Accessor, GetDataSizeAndGetKeyNames)
{
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Vendor\\Zones"));
    EXPECT_EQ(reg.GetDataSize("Marker"), 6);
    EXPECT_EQ(reg.GetDataSize("Nothing"), -1);

    // The old entry shows that the list is replaced, not added to, and that it is emptied even
    // when there is nothing to list.
    std::vector<std::string> names{"stale"};
    reg.GetKeyNames(names);
    EXPECT_EQ(names, std::vector<std::string>{"Inner"});
    ASSERT_TRUE(reg.OpenKeyReadOnly("Inner"));
    names = {"stale"};
    reg.GetKeyNames(names);
    EXPECT_TRUE(names.empty());
    // Without a key nothing can be listed or measured, and nothing is raised.
    reg.CloseKey();
    names = {"stale"};
    reg.GetKeyNames(names);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(reg.GetDataSize("Marker"), -1);
}

TEST_F(Accessor, TimeZonesKeyPathByPlatform)
{
    const std::string nt = "\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";
    const std::string other = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Time Zones";
    EXPECT_EQ(TimeZonesKeyPath(2), nt);
    EXPECT_EQ(TimeZonesKeyPath(0), other);
    EXPECT_EQ(TimeZonesKeyPath(1), other);
    EXPECT_EQ(TimeZonesKeyPath(3), other);
    // Without an argument the path follows the platform setting, which the base fixture puts back
    // after the test, so the change below does not reach other tests.
    EXPECT_EQ(TimeZonesKeyPath(), nt);
    SetWin32Platform(1);
    EXPECT_EQ(TimeZonesKeyPath(), other);
}

TEST_F(Accessor, MoveKeyCopiesTheWholeTreeThenRemovesTheOld)
{
    // Two levels below the key that moves, so a copy that stopped at direct subkeys would be
    // noticed.
    setValue("Software\\Vendor\\Zones\\Inner\\Deep", "Data", reg::kBinary, {1, 2, 3});
    TRegistry r;
    r.SetRootKey(reg::kLocalMachine);
    r.MoveKey("\\Software\\Vendor\\Zones", "\\Software\\Vendor\\Moved", true);
    EXPECT_FALSE(r.KeyExists("\\Software\\Vendor\\Zones"));
    ASSERT_TRUE(r.OpenKey("\\Software\\Vendor\\Moved", false));
    EXPECT_EQ(r.ReadString("Marker"), "zones");
    ASSERT_TRUE(r.OpenKey("Inner\\Deep", false));
    EXPECT_EQ(r.GetDataSize("Data"), 3);
    r.CloseKey();

    // Nothing happens when the target exists, the source is missing, or the target
    // lies inside the source.
    createKey("Software\\Vendor\\Taken");
    // The target is spelled in capitals but exists as "Taken": names match without regard to
    // letter case, so the move is refused.
    r.MoveKey("\\Software\\Vendor\\Moved", "\\Software\\Vendor\\TAKEN", true);
    r.MoveKey("\\Software\\Vendor\\Missing", "\\Software\\Vendor\\Other", true);
    // Copying a tree into itself would keep finding the keys it had just made, so this must be
    // turned down before anything is copied.
    r.MoveKey("\\Software\\Vendor\\Moved", "\\Software\\Vendor\\Moved\\Inner\\Copy", true);
    EXPECT_TRUE(r.KeyExists("\\Software\\Vendor\\Moved\\Inner\\Deep"));
    EXPECT_FALSE(r.KeyExists("\\Software\\Vendor\\Other"));
    EXPECT_FALSE(r.KeyExists("\\Software\\Vendor\\Moved\\Inner\\Copy"));
    std::vector<std::string> names;
    ASSERT_TRUE(r.OpenKey("\\Software\\Vendor\\Taken", false));
    r.GetKeyNames(names);
    // "Taken" was made without subkeys; an empty list shows that the refused move did not merge
    // the source into it.
    EXPECT_TRUE(names.empty());

    // Without Delete the old key stays.
    r.CloseKey();
    r.MoveKey("\\Software\\Vendor\\Moved", "\\Software\\Vendor\\Copy", false);
    EXPECT_TRUE(r.KeyExists("\\Software\\Vendor\\Moved\\Inner\\Deep"));
    EXPECT_TRUE(r.KeyExists("\\Software\\Vendor\\Copy\\Inner\\Deep"));
}

} // namespace
