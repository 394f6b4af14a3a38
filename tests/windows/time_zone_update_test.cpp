// A time-zone update of Windows reaches the clocks while they run. The test changes
// the registry's zone data, so it runs only in a scratch Wine prefix of its own
// (HORIZEL_SCRATCH_REGISTRY, set by the build's test for it), never on a machine's
// real registry; it puts the value back before it ends.
#include "windows_zones.h"

#include "catalog/system_zones.h"
#include "zoneclock/datetime.h"
#include "zoneclock/zone_slot.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using namespace windows_zones;

const wchar_t *const kZoneKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones\\W. Europe Standard Time";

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
    const bool written = ::RegSetValueExW(key, L"TZI", 0, REG_BINARY, tzi.data(), DWORD(tzi.size())) == ERROR_SUCCESS;
    ::RegCloseKey(key);
    return written;
}

TEST(TimeZoneUpdate, ASlotFollowsAChangeOfTheRegistrysZoneData)
{
    const char *scratch = std::getenv("HORIZEL_SCRATCH_REGISTRY");
    if (!scratch || std::strcmp(scratch, "1") != 0)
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
        const win::TIME_ZONE_INFORMATION &record = SlotRecordAt(slot, july);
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

} // namespace
