// The machine's registry through the program's own layer: read as Windows holds it,
// and never changed, whatever is asked and whatever rights the user has.
#include "windows_zones.h"

#include "catalog/registry_accessor.h"
#include "catalog/time_zones.h"
#include "catalog/zone_catalog.h"
#include "os/registry.h"

#include <cstring>

namespace {

using namespace windows_zones;

const std::string kZonesPath = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

// Asks Windows directly, past the program's own layer, so that a refusal by that layer can be
// checked against what the registry really holds. A key that exists but may not be read counts as
// absent.
bool keyExists(HKEY root, const wchar_t *path)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

// Names are compared by position, so the accessor must list the keys in the order Windows does.
// They are all gathered first, because each pass of the loop opens another key on the same
// accessor.
TEST(MachineRegistry, TheAccessorReadsTheTimeZonesKeyAsWindowsListsIt)
{
    const std::vector<RawZone> zones = registryZones();
    ASSERT_FALSE(zones.empty());
    TBetterRegistry registry;
    registry.SetRootKey(reg::kLocalMachine);
    ASSERT_TRUE(registry.OpenKeyReadOnly(TimeZonesKeyPath()));
    std::vector<std::string> names;
    registry.GetKeyNames(names);
    ASSERT_EQ(names.size(), zones.size());
    for (std::size_t i = 0; i < zones.size(); ++i) {
        ASSERT_EQ(names[i], win32::utf8(zones[i].keyName));
        ASSERT_TRUE(registry.OpenKeyReadOnly(TimeZonesKeyPath() + "\\" + names[i]));
        EXPECT_EQ(registry.ReadString("Display"), win32::utf8(zones[i].display)) << names[i];
        std::vector<BYTE> tzi(zones[i].tzi.size());
        // The count returned must be the whole size of the value, not merely something above zero.
        EXPECT_EQ(registry.ReadBinaryData("TZI", tzi.data(), int(tzi.size())), int(tzi.size()));
        EXPECT_EQ(tzi, zones[i].tzi) << names[i];
    }
}

// Each asks for a change: refused here, before Windows is asked at all.
TEST(MachineRegistry, EveryChangeIsRefused)
{
    // Opening for reading alone succeeds. This handle serves the attempts to write and delete
    // below, so those are refused on a key that is really open.
    reg::HKEY zonesKey = nullptr;
    ASSERT_EQ(reg::OpenKeyEx(reg::kLocalMachine, kZonesPath.c_str(), 0, reg::kRead, &zonesKey),
              reg::kSuccess);
    // One writing right is enough for a refusal, also when mixed with reading. MAXIMUM_ALLOWED
    // names no writing right itself, but would bring them along for a user who has them.
    for (const reg::REGSAM rights : {reg::kAllAccess, reg::kWrite, reg::kSetValue, reg::kCreateSubKey,
                                     reg::kRead | reg::kSetValue, reg::REGSAM(0x10000) /* DELETE */,
                                     reg::REGSAM(0x02000000) /* MAXIMUM_ALLOWED */,
                                     reg::REGSAM(0x10000000) /* GENERIC_ALL */}) {
        reg::HKEY opened = nullptr;
        EXPECT_EQ(reg::OpenKeyEx(reg::kLocalMachine, kZonesPath.c_str(), 0, rights, &opened),
                  reg::kAccessDenied)
            << std::hex << rights;
        EXPECT_EQ(opened, nullptr);
    }

    reg::HKEY created = nullptr;
    win::DWORD disposition = 0;
    // A user may normally create keys under HKEY_CURRENT_USER, so the refusal here does not hang
    // on the rights of whoever runs the test.
    EXPECT_EQ(reg::CreateKeyEx(reg::kCurrentUser, "Software\\Horizel Write Probe", 0, nullptr,
                               reg::kOptionNonVolatile, reg::kAllAccess, nullptr, &created, &disposition),
              reg::kAccessDenied);
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, L"Software\\Horizel Write Probe"));

    const char text[] = "changed";
    // The size counts the terminator too: eight bytes for "changed".
    EXPECT_EQ(reg::SetValueEx(zonesKey, "Horizel Probe", 0, reg::kString,
                              reinterpret_cast<const win::BYTE *>(text), sizeof text),
              reg::kAccessDenied);
    EXPECT_EQ(reg::DeleteKey(zonesKey, "W. Europe Standard Time"), reg::kAccessDenied);
    EXPECT_TRUE(
        keyExists(HKEY_LOCAL_MACHINE,
                  L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones\\W. Europe Standard Time"));
    // With no place given for type, data or size, this asks only whether the value exists. Not
    // found shows that the refused write above left nothing behind.
    EXPECT_EQ(reg::QueryValueEx(zonesKey, "Horizel Probe", nullptr, nullptr, nullptr, nullptr),
              reg::kFileNotFound);
    EXPECT_EQ(reg::CloseKey(zonesKey), reg::kSuccess);

    // The accessor's own writing paths meet the same refusal.
    TRegistry writer;
    writer.SetRootKey(reg::kLocalMachine);
    // The key exists and nothing is to be created, yet OpenKey is refused where OpenKeyReadOnly
    // succeeds on the same path.
    EXPECT_FALSE(writer.OpenKey(TimeZonesKeyPath(), false));
    EXPECT_FALSE(writer.OpenKey("\\Software\\Horizel Write Probe", true));
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, L"Software\\Horizel Write Probe"));
}

// Follows the usual Windows sequence: ask for the size, try a buffer too small, then read. Sizes
// must come out in UTF-8 bytes, so this name of 23 characters takes 24 with its terminator, not
// the 48 bytes of its UTF-16 form.
TEST(MachineRegistry, TextsCrossAsUtf8WithTheirSizesInBytes)
{
    reg::HKEY key = nullptr;
    ASSERT_EQ(reg::OpenKeyEx(reg::kLocalMachine, (kZonesPath + "\\W. Europe Standard Time").c_str(), 0,
                             reg::kRead, &key),
              reg::kSuccess);
    win::DWORD type = 0, size = 0;
    ASSERT_EQ(reg::QueryValueEx(key, "Std", nullptr, &type, nullptr, &size), reg::kSuccess);
    EXPECT_EQ(type, reg::kString);
    std::vector<win::BYTE> data(size);
    // One byte short, 23 for 24: the call must fail with kMoreData and set the size to what is
    // needed, so a caller can grow its buffer and ask again.
    win::DWORD small = size - 1;
    EXPECT_EQ(reg::QueryValueEx(key, "Std", nullptr, nullptr, data.data(), &small), reg::kMoreData);
    EXPECT_EQ(small, size);
    ASSERT_EQ(reg::QueryValueEx(key, "Std", nullptr, nullptr, data.data(), &size), reg::kSuccess);
    EXPECT_STREQ(reinterpret_cast<const char *>(data.data()), "W. Europe Standard Time");
    EXPECT_EQ(size, std::strlen("W. Europe Standard Time") + 1);
    reg::CloseKey(key);

    const struct {
        std::string utf8;
        std::wstring wide;
    } texts[] = {
        {"", L""},
        {"(UTC+01:00) Zürich", L"(UTC+01:00) Z\u00fcrich"},
        {"Hora estándar \xe2\x9c\x93", L"Hora est\u00e1ndar \u2713"},
        {"\xf0\x9f\x95\x90", L"\U0001F550"},
    };
    // Both directions are checked, so each text must survive the round trip. The last one lies
    // beyond U+FFFF: four bytes in UTF-8, and a pair of surrogates in Windows' wchar_t.
    for (const auto &t : texts) {
        EXPECT_EQ(win32::wide(t.utf8), t.wide) << t.utf8;
        EXPECT_EQ(win32::utf8(t.wide), t.utf8) << t.utf8;
    }
    // A byte that is not UTF-8 becomes U+FFFD and its neighbours stay. This goes one way only,
    // since the original byte cannot be had back. The literals are split because b is a hex digit
    // and would be read as part of the escape before it.
    EXPECT_EQ(win32::wide("a\xff" "b"), L"a\ufffd" L"b");
}

TEST(MachineRegistry, TheCatalogueIsTheRegistrysZonesInItsOrder)
{
    const std::vector<RawZone> zones = registryZones();
    CreateZoneCatalog();
    ASSERT_EQ(GetZoneCount(), int(zones.size()));
    for (int i = 0; i < GetZoneCount(); ++i) {
        std::string keyName, displayName;
        win::TIME_ZONE_INFORMATION info;
        ASSERT_TRUE(GetZoneAt(i, keyName, displayName, info));
        const RawZone &zone = zones[std::size_t(i)];
        EXPECT_EQ(keyName, win32::utf8(zone.keyName));
        EXPECT_EQ(displayName, win32::utf8(zone.display));
        // The layout of TZI, which the offsets below rely on: three LONG biases in the first 12
        // bytes, then the standard date at 12 and the daylight date at 28, 16 bytes each, which
        // makes 44.
        ASSERT_EQ(zone.tzi.size(), 44u) << keyName;
        win::LONG biases[3];
        std::memcpy(biases, zone.tzi.data(), sizeof biases);
        EXPECT_EQ(info.Bias, biases[0]) << keyName;
        EXPECT_EQ(info.StandardBias, biases[1]) << keyName;
        EXPECT_EQ(info.DaylightBias, biases[2]) << keyName;
        EXPECT_EQ(std::memcmp(&info.StandardDate, zone.tzi.data() + 12, 16), 0) << keyName;
        EXPECT_EQ(std::memcmp(&info.DaylightDate, zone.tzi.data() + 28, 16), 0) << keyName;
        // StandardName has room for 32 units with its terminator, so a longer name in the registry
        // is expected cut to its first 31.
        EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t *>(info.StandardName)), zone.std.substr(0, 31));
    }
    DestroyZoneCatalog();
}

} // namespace
