/*
 * Checks the catalogue of time zones that is loaded from the registry, and the way changed entries
 * are written back. The first tests use the global catalogue: they fill the store, create the
 * catalogue and read it by index, so the store has to be complete before CreateZoneCatalog. The
 * write-back tests own a separate catalogue and change its entries through setters, then look at
 * the registry through a second accessor. Two kinds of failure are kept apart there: missing write
 * access on the catalogue raises, while a refusal by the registry shows in LastWriteOk. The last
 * test calls the functions that read and write one zone directly.
 */
#include "catalog/time_zones.h"
#include "base/errors.h"
#include "test_store.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace teststore;

namespace {

// The order is that of the catalogue, which the callers compare. A failed lookup is recorded with
// EXPECT because the ASSERT macros can't be used in a function that returns a value.
std::vector<std::string> catalogueKeys()
{
    std::vector<std::string> keys;
    std::string key, display;
    win::TIME_ZONE_INFORMATION info;
    for (int i = 0; i < GetZoneCount(); ++i) {
        EXPECT_TRUE(GetZoneAt(i, key, display, info));
        keys.push_back(key);
    }
    return keys;
}

using Catalogue = StoreTest;

TEST_F(Catalogue, KeepsEnumerationOrderAndLeavesOutUnusableZones)
{
    const std::string db = databasePath();
    // Zulu is added before Alpha, so a catalogue sorted by name or by offset would fail the
    // comparison below.
    addZone("Zulu Standard Time", "(UTC+05:00) Zulu", -300);
    addZone("Alpha Standard Time", "(UTC-05:00) Alpha", 300);
    // Leftovers that the catalogue skips without a word.
    setValue(db + "\\No TZI", "Display", reg::kString, text("(UTC) No TZI"));
    // One byte too few and one too many are both skipped without an error, although reading 45
    // bytes into a 44-byte buffer raises in the accessor.
    setValue(db + "\\Short TZI", "TZI", reg::kBinary, std::vector<win::BYTE>(43));
    setValue(db + "\\Long TZI", "TZI", reg::kBinary, std::vector<win::BYTE>(45));
    addZone("Locked", "(UTC) Locked", 0);
    // The key is locked after it is filled, because the helper opens it with full access.
    registry::setKeyReadable(reg::kLocalMachine, db + "\\Locked", false);
    addZone("Mike Standard Time", "(UTC) Mike", 0);
    // Equal display names are both kept.
    addZone("Echo Standard Time", "(UTC) Mike", 0);
    // Loading must manage with read access. This comes last because adding a zone has to create a
    // key below this one.
    registry::setKeyWritable(reg::kLocalMachine, db, false);

    CreateZoneCatalog();
    ASSERT_NE(ZoneCatalog, nullptr);
    EXPECT_EQ(catalogueKeys(), (std::vector<std::string>{"Zulu Standard Time", "Alpha Standard Time",
                                                          "Mike Standard Time", "Echo Standard Time"}));

    std::string key, display;
    win::TIME_ZONE_INFORMATION info;
    ASSERT_TRUE(GetZoneAt(1, key, display, info));
    EXPECT_EQ(display, "(UTC-05:00) Alpha");
    // The expected record takes its names from what addZone stores: the key name for standard
    // time, and the same with " (daylight)" added. An offset of 300 minutes is five hours west of
    // UTC.
    EXPECT_TRUE(SameZoneInfo(info, [] {
        win::TIME_ZONE_INFORMATION r = record(300);
        SetZoneName(r.StandardName, "Alpha Standard Time");
        SetZoneName(r.DaylightName, "Alpha Standard Time (daylight)");
        return r;
    }()));

    for (int i = 0; i < ZoneCatalog->Count(); ++i) {
        const TQzRegistryTimeZone &zone = ZoneCatalog->Items(i);
        EXPECT_EQ(zone.StoredKeyName(), zone.KeyName());
        EXPECT_EQ(zone.Owner(), ZoneCatalog);
        // A loaded entry starts out as successfully written, unlike one made without a catalogue.
        EXPECT_TRUE(zone.LastWriteOk());
    }
}

TEST_F(Catalogue, EmptyWhenTheDatabaseIsMissingOrHoldsNoZone)
{
    CreateZoneCatalog();
    EXPECT_EQ(GetZoneCount(), 0);

    // A has texts but no TZI and B has no values at all; neither counts as a zone.
    setValue(databasePath() + "\\A", "Display", reg::kString, text("(UTC) A"));
    createKey(databasePath() + "\\B");
    CreateZoneCatalog();
    EXPECT_EQ(GetZoneCount(), 0);

    // The database of the other platform family is another key.
    addZone("C", "(UTC) C", 0);
    // The zones were stored under the path for the earlier setting. After the switch the catalogue
    // looks under another key, which does not exist here.
    SetWin32Platform(1);
    CreateZoneCatalog();
    EXPECT_EQ(GetZoneCount(), 0);
    SetWin32Platform(kWin32PlatformNt);
    CreateZoneCatalog();
    // Just C is counted: A and B are still in the store but remain unusable.
    EXPECT_EQ(GetZoneCount(), 1);
}

TEST_F(Catalogue, MissingTextsReadAsEmpty)
{
    setValue(databasePath() + "\\Bare", "TZI", reg::kBinary, tzi(record(-60)));
    CreateZoneCatalog();
    // The old text shows that a missing "Display" overwrites the output with empty text rather
    // than leaving it alone.
    std::string key, display = "old";
    win::TIME_ZONE_INFORMATION info;
    ASSERT_TRUE(GetZoneAt(0, key, display, info));
    EXPECT_EQ(key, "Bare");
    EXPECT_EQ(display, "");
    EXPECT_EQ(info.StandardName[0], 0);
    EXPECT_EQ(info.DaylightName[0], 0);
    EXPECT_EQ(info.Bias, -60);
}

TEST_F(Catalogue, WrongValueTypeStopsLoadingAndLeavesNoCatalogue)
{
    // A wrong type ends the load, whereas a wrong size merely skips the zone. The TZI case has the
    // right 44 bytes, so the type alone is at fault.
    struct Case {
        const char *value;
        win::DWORD type;
        std::vector<win::BYTE> data;
    };
    const Case cases[] = {
        {"Display", reg::kDword, dword(1)},
        {"Std", reg::kBinary, text("Std")},
        {"Dlt", reg::kDword, dword(1)},
        {"TZI", reg::kString, std::vector<win::BYTE>(44, 'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        registry::resetStore();
        addZone("Good", "(UTC) Good", 0);
        // The faulty zone stands between two good ones. "Good" comes before it, yet must not
        // survive in a half-filled catalogue.
        addZone("Bad", "(UTC) Bad", 0);
        setValue(databasePath() + "\\Bad", c.value, c.type, c.data);
        addZone("After", "(UTC) After", 0);
        try {
            CreateZoneCatalog();
            ADD_FAILURE() << "no error";
        } catch (const ERegistryException &e) {
            EXPECT_EQ(std::string(e.what()), std::string("Invalid data type for '") + c.value + "'");
        }
        EXPECT_EQ(ZoneCatalog, nullptr);
        EXPECT_EQ(GetZoneCount(), 0);
    }
    // The same error from a catalogue created directly.
    EXPECT_THROW(TQzRegistryTimeZones{}, ERegistryException);
}

TEST_F(Catalogue, OutOfRangeIndexesLeaveOutputsAlone)
{
    addZone("A", "(UTC) A", 0);
    addZone("B", "(UTC) B", -60);
    CreateZoneCatalog();
    ASSERT_EQ(GetZoneCount(), 2);

    win::TIME_ZONE_INFORMATION sentinel{};
    sentinel.Bias = 12345;
    // 2 equals the count and is the first index past the end. GetZoneAt answers false for such an
    // index, while Items raises.
    for (int index : {-1, 2, 1000}) {
        SCOPED_TRACE(index);
        std::string key = "key", display = "display";
        win::TIME_ZONE_INFORMATION info = sentinel;
        EXPECT_FALSE(GetZoneAt(index, key, display, info));
        EXPECT_EQ(key, "key");
        EXPECT_EQ(display, "display");
        // Comparing the whole record, not just Bias, catches a partial write to the output.
        EXPECT_EQ(std::memcmp(&info, &sentinel, sizeof info), 0);
        try {
            ZoneCatalog->Items(index);
            ADD_FAILURE() << "no error";
        } catch (const EListError &e) {
            EXPECT_STREQ(e.what(), "List index out of bounds");
        }
    }
    DestroyZoneCatalog();
    std::string key = "key", display;
    win::TIME_ZONE_INFORMATION info;
    // With no catalogue at all, index 0 is treated like one out of range.
    EXPECT_FALSE(GetZoneAt(0, key, display, info));
    EXPECT_EQ(key, "key");
}

// ---- write-back ---------------------------------------------------------------

class WriteBack : public StoreTest {
protected:
    void SetUp() override
    {
        // The base step clears the store, so the zones are added after it. They must also be there
        // before the catalogue is made, since it loads them in its constructor; Alpha becomes
        // entry 0 and Bravo entry 1.
        StoreTest::SetUp();
        addZone("Alpha Standard Time", "(UTC+01:00) Alpha", -60);
        addZone("Bravo Standard Time", "(UTC+02:00) Bravo", -120);
        catalogue = std::make_unique<TQzRegistryTimeZones>();
        ASSERT_EQ(catalogue->Count(), 2);
    }
    // The zone's values as the registry holds them now.
    static std::optional<std::pair<std::string, win::TIME_ZONE_INFORMATION>> stored(const std::string &key)
    {
        // A new accessor for each call makes the result come from the registry and not from the
        // entry under test. An empty result means that the key can't be opened or holds no usable
        // TZI.
        TBetterRegistry reg;
        reg.SetRootKey(reg::kLocalMachine);
        if (!reg.OpenKeyReadOnly(TimeZonesKeyPath() + '\\' + key))
            return std::nullopt;
        std::pair<std::string, win::TIME_ZONE_INFORMATION> values;
        if (!ReadZoneValues(&reg, values.first, values.second))
            return std::nullopt;
        return values;
    }
    // The fixture object is destroyed after TearDown, so this catalogue outlives the reset of the
    // store.
    std::unique_ptr<TQzRegistryTimeZones> catalogue;
};

TEST_F(WriteBack, UnchangedValueWritesNothing)
{
    TQzRegistryTimeZone &zone = catalogue->Items(0);
    // No WriteAccess: any write would raise.
    zone.SetDisplayName("(UTC+01:00) Alpha");
    zone.SetKeyName("Alpha Standard Time");
    zone.SetZoneInfo(zone.ZoneInfo());
    EXPECT_TRUE(zone.LastWriteOk());
}

TEST_F(WriteBack, WithoutWriteAccessTheValueIsStoredAndTheErrorRaised)
{
    // The setter takes the new value first and checks access afterwards. After the error the entry
    // therefore holds the new text while the registry holds the old, and LastWriteOk keeps its
    // earlier true.
    TQzRegistryTimeZone &zone = catalogue->Items(0);
    try {
        zone.SetDisplayName("(UTC+01:00) ALPHA"); // letter case alone is a change
        FAIL() << "no error";
    } catch (const Exception &e) {
        EXPECT_STREQ(e.what(), "TQzRegistryTimeZones: WriteAccess not set.");
    }
    EXPECT_EQ(zone.DisplayName(), "(UTC+01:00) ALPHA");
    EXPECT_TRUE(zone.LastWriteOk());
    EXPECT_EQ(stored("Alpha Standard Time")->first, "(UTC+01:00) Alpha");
    EXPECT_THROW(catalogue->WriteZone(zone), Exception);
    EXPECT_THROW(catalogue->CheckWriteAccess(), Exception);

    // An entry without an owner just takes the value.
    TQzRegistryTimeZone loose;
    // False until the first setter call. Without an owner there is nothing to write to, and that
    // call counts as a success.
    EXPECT_FALSE(loose.LastWriteOk());
    loose.SetDisplayName("x");
    EXPECT_TRUE(loose.LastWriteOk());
    EXPECT_EQ(loose.DisplayName(), "x");
}

TEST_F(WriteBack, WithWriteAccessChangesReachTheRegistry)
{
    catalogue->SetWriteAccess(true);
    // The same call raises when access is not set; here it has to return quietly.
    catalogue->CheckWriteAccess();
    TQzRegistryTimeZone &zone = catalogue->Items(1);

    zone.SetDisplayName("(UTC+02:00) Bravo renamed");
    EXPECT_TRUE(zone.LastWriteOk());
    win::TIME_ZONE_INFORMATION changed = zone.ZoneInfo();
    // From -120 to -180 minutes moves the zone from two to three hours east of UTC. The daylight
    // hour changes too, so both a bias and a date have to reach the stored record.
    changed.Bias = -180;
    changed.DaylightDate.wHour = 1;
    zone.SetZoneInfo(changed);
    EXPECT_TRUE(zone.LastWriteOk());
    auto values = stored("Bravo Standard Time");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->first, "(UTC+02:00) Bravo renamed");
    EXPECT_TRUE(SameZoneInfo(values->second, changed)); // "Std" and "Dlt" stay as they were

    // A new key name moves the key with all its values.
    zone.SetKeyName("Charlie Standard Time");
    EXPECT_TRUE(zone.LastWriteOk());
    // The stored name follows once the key has moved, so later writes go to the new key.
    EXPECT_EQ(zone.StoredKeyName(), "Charlie Standard Time");
    EXPECT_FALSE(stored("Bravo Standard Time"));
    values = stored("Charlie Standard Time");
    ASSERT_TRUE(values);
    EXPECT_TRUE(SameZoneInfo(values->second, changed));
}

TEST_F(WriteBack, KeyNameChangedInLetterCaseOnlyMovesNothing)
{
    catalogue->SetWriteAccess(true);
    TQzRegistryTimeZone &zone = catalogue->Items(0);
    // The registry ignores letter case, so the new name already denotes the existing key and there
    // is nothing to move. The entry still takes the new spelling for both of its names.
    zone.SetKeyName("ALPHA standard time");
    EXPECT_TRUE(zone.LastWriteOk());
    EXPECT_EQ(zone.KeyName(), "ALPHA standard time");
    EXPECT_EQ(zone.StoredKeyName(), "ALPHA standard time");

    // Still one key, at its first position and with the spelling it was made with.
    TBetterRegistry reg;
    reg.SetRootKey(reg::kLocalMachine);
    ASSERT_TRUE(reg.OpenKeyReadOnly(TimeZonesKeyPath()));
    std::vector<std::string> names;
    reg.GetKeyNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha Standard Time", "Bravo Standard Time"}));
    // The values went to that same key.
    zone.SetDisplayName("(UTC+01:00) Alpha again");
    EXPECT_EQ(stored("alpha STANDARD time")->first, "(UTC+01:00) Alpha again");
}

TEST_F(WriteBack, ReadOnlyZoneKeyGivesLastWriteOkFalse)
{
    // The catalogue allows writing and the key refuses it, so the setter returns normally and
    // reports the refusal through LastWriteOk. The entry keeps the new text even so.
    registry::setKeyWritable(reg::kLocalMachine, databasePath() + "\\Alpha Standard Time", false);
    catalogue->SetWriteAccess(true);
    TQzRegistryTimeZone &zone = catalogue->Items(0);
    zone.SetDisplayName("(UTC+01:00) Changed");
    EXPECT_FALSE(zone.LastWriteOk());
    EXPECT_EQ(zone.DisplayName(), "(UTC+01:00) Changed");
    EXPECT_EQ(stored("Alpha Standard Time")->first, "(UTC+01:00) Alpha");
    // The next call that changes nothing reports success again.
    zone.SetDisplayName("(UTC+01:00) Changed");
    // The text equals what the entry already holds, so nothing is written and the key still has
    // the old one. True means that the last call did not fail, not that entry and registry agree.
    EXPECT_TRUE(zone.LastWriteOk());
}

TEST_F(WriteBack, ReloadAndClear)
{
    addZone("Delta Standard Time", "(UTC) Delta", 0);
    catalogue->Reload();
    // Three, not five: the reload replaces the two entries loaded before instead of adding to
    // them.
    EXPECT_EQ(catalogue->Count(), 3);
    catalogue->Clear();
    EXPECT_EQ(catalogue->Count(), 0);
}

TEST_F(Catalogue, ReadAndWriteZoneValuesNeedAnAccessorAndA44ByteTZI)
{
    std::string display = "kept";
    win::TIME_ZONE_INFORMATION info{};
    info.Bias = 77;
    EXPECT_FALSE(ReadZoneValues(nullptr, display, info));
    EXPECT_FALSE(WriteZoneValues(nullptr, display, info));

    setValue("Zone", "Display", reg::kString, text("(UTC) Zone"));
    // "Display" is readable here but the TZI has the wrong size. The read must then leave both
    // outputs as they were, so a caller never gets the text of one zone with the record of
    // another.
    setValue("Zone", "TZI", reg::kBinary, std::vector<win::BYTE>(45));
    TBetterRegistry reg;
    reg.SetRootKey(reg::kLocalMachine);
    ASSERT_TRUE(reg.OpenKeyReadOnly("Zone"));
    EXPECT_FALSE(ReadZoneValues(&reg, display, info));
    EXPECT_EQ(display, "kept");
    EXPECT_EQ(info.Bias, 77);
}

} // namespace
