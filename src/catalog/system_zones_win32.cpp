// On Windows: the machine's registry as it stands, and each zone's record for the
// year from the key's Dynamic DST entries, as Windows itself reads them.
#include "catalog/system_zones.h"

#include "catalog/registry_accessor.h"
#include "os/registry.h"
#include "os/win32_api.h"
#include "zoneclock/datetime.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The years GetTimeZoneInformationForYear takes.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;

class RegistryZoneRecords final : public SystemZoneRecords {
public:
    RegistryZoneRecords()
    {
        m_changed = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
        // Asked for notification only: a right to read, never to change.
        const std::string path = TimeZonesKeyPath().substr(1);
        if (m_changed &&
            reg::OpenKeyEx(reg::kLocalMachine, path.c_str(), 0, reg::kNotify, &m_zonesKey) == reg::kSuccess)
            watch();
    }
    ~RegistryZoneRecords() override
    {
        if (m_zonesKey)
            reg::CloseKey(m_zonesKey);
        if (m_changed)
            ::CloseHandle(m_changed);
    }

    // The record for the instant's year, exact over that year: Windows' own way,
    // GetTimeZoneInformationForYear for the year of the UTC instant, then its rules.
    std::optional<ZoneRecordSpan> recordAround(const std::string &keyName, Instant utc) override
    {
        const int year = DecodeDateTime(DateTimeOf(utc)).year;
        const auto record = yearRecord(keyName, year);
        if (!record)
            return std::nullopt;
        ZoneRecordSpan span;
        span.info = *record;
        span.validFrom = InstantOf(EncodeDateTime(year, 1, 1));
        span.validUntil = year < 9999 ? InstantOf(EncodeDateTime(year + 1, 1, 1))
                                      : InstantOf(EncodeDateTime(9999, 12, 31, 23, 59, 59, 999)) +
                                            std::chrono::milliseconds{1};
        return span;
    }

    // Costs one wait that does not wait, so that every tick may ask.
    std::uint64_t generation() override
    {
        checkDisk();
        return m_generation;
    }

    bool checkDisk() override
    {
        if (!m_zonesKey || ::WaitForSingleObject(m_changed, 0) != WAIT_OBJECT_0)
            return false;
        // A time-zone update: every zone is read again, as Windows itself does.
        m_years.clear();
        ++m_generation;
        watch();
        return true;
    }

    // The registry's records are the machine's own, never a guess.
    FileState zoneFileState(const std::string &) override { return FileState::Read; }

    // Windows' own translation: the key's MUI_Display, a string in its time-zone
    // resources, loaded in the user's interface language.
    std::optional<std::string> systemDisplayName(const std::string &keyName) override
    {
        const std::string path = TimeZonesKeyPath().substr(1) + "\\" + keyName;
        reg::HKEY key = nullptr;
        if (reg::OpenKeyEx(reg::kLocalMachine, path.c_str(), 0, reg::kRead, &key) != reg::kSuccess)
            return std::nullopt;
        std::string name;
        const bool loaded = reg::LoadMUIString(key, "MUI_Display", name) == reg::kSuccess && !name.empty();
        reg::CloseKey(key);
        return loaded ? std::optional<std::string>(std::move(name)) : std::nullopt;
    }

private:
    void watch()
    {
        // Thread-agnostic: the watch outlives the thread that set it.
        constexpr DWORD kChanges =
            REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET | REG_NOTIFY_THREAD_AGNOSTIC;
        if (::RegNotifyChangeKeyValue(win32::systemKey(m_zonesKey), TRUE, kChanges, m_changed, TRUE) !=
            ERROR_SUCCESS) {
            reg::CloseKey(m_zonesKey);
            m_zonesKey = nullptr;
        }
    }

    // The zone's record for the year, from its Dynamic DST entries where it has them
    // and its TZI value otherwise, as GetTimeZoneInformationForYear chooses.
    std::optional<win::TIME_ZONE_INFORMATION> yearRecord(const std::string &keyName, int year)
    {
        year = std::clamp(year, kFirstYear, kLastYear);
        const auto key = std::make_pair(keyName, year);
        if (const auto it = m_years.find(key); it != m_years.end())
            return it->second;
        DYNAMIC_TIME_ZONE_INFORMATION dynamic{};
        const std::wstring name = win32::wide(keyName);
        if (name.empty() || name.size() >= std::size(dynamic.TimeZoneKeyName))
            return std::nullopt;
        std::copy(name.begin(), name.end(), dynamic.TimeZoneKeyName);
        dynamic.DynamicDaylightTimeDisabled = FALSE;
        ::TIME_ZONE_INFORMATION info{};
        if (!::GetTimeZoneInformationForYear(USHORT(year), &dynamic, &info))
            return std::nullopt;
        win::TIME_ZONE_INFORMATION record = win32::fromSystem(info);
        // Names are the catalogue's; the clocks read only the numbers.
        std::fill(std::begin(record.StandardName), std::end(record.StandardName), u'\0');
        std::fill(std::begin(record.DaylightName), std::end(record.DaylightName), u'\0');
        return m_years.emplace(key, record).first->second;
    }

    std::map<std::pair<std::string, int>, win::TIME_ZONE_INFORMATION> m_years;
    reg::HKEY m_zonesKey = nullptr;
    HANDLE m_changed = nullptr;
    std::uint64_t m_generation = 1;
};

} // namespace

SystemZoneRecords &systemZoneRecords()
{
    static RegistryZoneRecords records;
    return records;
}

// The registry is the machine's: read as it stands, never filled.
void PrepareZoneDatabase(int) {}
