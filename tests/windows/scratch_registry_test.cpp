// What only a registry that can be changed shows: a time-zone update of Windows
// reaching the clocks while they run, and names and texts beyond ASCII. These tests
// write to the registry, so they run only in a scratch Wine prefix of their own
// (HORIZEL_SCRATCH_REGISTRY, set by the build's test for them), never on a machine's
// real registry; they put back what they change.
#include "windows_zones.h"

#include "catalog/registry_accessor.h"
#include "catalog/system_zones.h"
#include "zoneclock/datetime.h"
#include "zoneclock/zone_slot.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using namespace windows_zones;

const wchar_t *const kZoneKey =
    L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones\\W. Europe Standard Time";

bool waitForGeneration(SystemZoneRecords &records, std::uint64_t past)
{
    for (int i = 0; i < 100; ++i) {
        if (records.generation() != past)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool writeTzi(const std::vector<BYTE> &tzi)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kZoneKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return false;
    const bool written =
        ::RegSetValueExW(key, L"TZI", 0, REG_BINARY, tzi.data(), DWORD(tzi.size())) == ERROR_SUCCESS;
    ::RegCloseKey(key);
    return written;
}

bool inScratchRegistry()
{
    const char *scratch = std::getenv("HORIZEL_SCRATCH_REGISTRY");
    return scratch && std::strcmp(scratch, "1") == 0;
}

TEST(ScratchRegistry, ASlotFollowsAChangeOfTheRegistrysZoneData)
{
    if (!inScratchRegistry())
        GTEST_SKIP() << "changes the registry: runs only in a scratch Wine prefix";

    std::vector<BYTE> original;
    for (const RawZone &zone : registryZones())
        if (zone.keyName == L"W. Europe Standard Time")
            original = zone.tzi;
    ASSERT_EQ(original.size(), 44u);

    SystemZoneRecords &records = systemZoneRecords();
    setZoneRecordSource(&records);
    TZoneSlot slot;
    slot.KeyName = "W. Europe Standard Time";
    const TDateTime july = EncodeDateTime(currentYear(), 7, 1, 12);
    const auto biasInJuly = [&] {
        const win::TIME_ZONE_INFORMATION &record = SlotRecordAt(slot, InstantOf(july));
        return record.Bias + record.DaylightBias;
    };
    const int before = biasInJuly();

    // Daylight time one hour further ahead than it was.
    std::vector<BYTE> changed = original;
    win::LONG daylightBias = 0;
    std::memcpy(&daylightBias, changed.data() + 8, 4);
    daylightBias -= 60;
    std::memcpy(changed.data() + 8, &daylightBias, 4);
    const std::uint64_t generation = records.generation();
    ASSERT_TRUE(writeTzi(changed));
    const bool followed = waitForGeneration(records, generation);
    const int after = biasInJuly();

    const std::uint64_t changedGeneration = records.generation();
    ASSERT_TRUE(writeTzi(original));
    const bool restored = waitForGeneration(records, changedGeneration);
    setZoneRecordSource(nullptr);

    EXPECT_TRUE(followed) << "the update was not noticed";
    EXPECT_EQ(after, before - 60);
    EXPECT_TRUE(restored);
}

// Sizes on our side are bytes of UTF-8, which for such texts are more than the
// registry's UTF-16 units: every buffer the accessor sizes from them must hold them.
TEST(ScratchRegistry, NamesAndTextsBeyondAsciiCrossWhole)
{
    if (!inScratchRegistry())
        GTEST_SKIP() << "changes the registry: runs only in a scratch Wine prefix";
    const std::wstring parent = L"Software\\Horizel Scratch";
    const std::wstring child = L"Z\u00fcrich \u6771\u4eac \u2713 \U0001F550";
    const std::wstring text = L"(UTC+01:00) Z\u00fcrich, Gen\u00e8ve \u2014 \u6771\u4eac\u90fd \U0001F550";
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, (parent + L"\\" + child).c_str(), 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(::RegSetValueExW(key, child.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                               DWORD((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    ::RegCloseKey(key);

    TBetterRegistry registry;
    registry.SetRootKey(reg::kCurrentUser);
    ASSERT_TRUE(registry.OpenKeyReadOnly("\\" + win32::utf8(parent)));
    std::vector<std::string> names;
    registry.GetKeyNames(names);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], win32::utf8(child));
    ASSERT_TRUE(registry.OpenKeyReadOnly(names[0]));
    std::vector<std::string> values;
    registry.GetValueNames(values);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], win32::utf8(child));
    EXPECT_EQ(registry.ReadString(values[0]), win32::utf8(text));
    EXPECT_EQ(registry.GetDataSize(values[0]), int(win32::utf8(text).size() + 1));

    ::RegDeleteTreeW(HKEY_CURRENT_USER, parent.c_str());
}

} // namespace
