// On Windows: the machine's registry as it stands, and each zone's record for the
// year from the key's Dynamic DST entries, as Windows itself reads them.
#include "catalog/system_zones.h"

#include "catalog/registry_accessor.h"
#include "platform/tz_database.h"
#include "platform/win32_api.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

// The years GetTimeZoneInformationForYear takes.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;

class RegistryZoneRecords final : public SystemZoneRecords {
public:
    RegistryZoneRecords()
    {
        for (const ZoneNameEntry &entry : zoneNameTable())
            m_table.emplace(entry.keyName, &entry);
        m_changed = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
        // Asked for notification only: a right to read, never to change.
        const std::wstring path = win32::wide(TimeZonesKeyPath().substr(1));
        if (m_changed &&
            ::RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_NOTIFY, &m_zonesKey) == ERROR_SUCCESS)
            watch();
    }
    ~RegistryZoneRecords() override
    {
        if (m_zonesKey)
            ::RegCloseKey(m_zonesKey);
        if (m_changed)
            ::CloseHandle(m_changed);
    }

    std::optional<ZoneRecordSpan> recordAround(const std::string &keyName, std::int64_t utcMs) override
    {
        const TDateTime utc = FromMilliseconds(utcMs);
        int year = DecodeDateTime(utc).year;
        auto record = yearRecord(keyName, year);
        if (!record)
            return std::nullopt;
        // Windows reads a zone's rules in the year of its local time, which near New
        // Year is not always the UTC one.
        const int localYear = DecodeDateTime(ZoneLocalTime(*record, utc)).year;
        if (localYear != year) {
            year = localYear;
            record = yearRecord(keyName, year);
            if (!record)
                return std::nullopt;
        }
        ZoneRecordSpan span;
        span.info = *record;
        span.validFromMs = firstInstantOfYear(*record, year);
        span.validUntilMs = firstInstantOfYear(*record, year + 1);
        if (!span.contains(utcMs)) {
            span.validFromMs = utcMs;
            span.validUntilMs = utcMs + 1;
        }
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

    std::optional<int> statedOffsetMinutes(const std::string &keyName) const override
    {
        const auto it = m_table.find(keyName);
        if (it == m_table.end())
            return std::nullopt;
        std::size_t headLength = 0;
        return DisplayNameOffsetMinutes(it->second->displayName, headLength);
    }

    std::optional<std::string> ianaIdOf(const std::string &keyName) const override
    {
        const auto it = m_table.find(keyName);
        if (it == m_table.end())
            return std::nullopt;
        return std::string(it->second->ianaId);
    }

private:
    void watch()
    {
        if (::RegNotifyChangeKeyValue(m_zonesKey, TRUE, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET,
                                      m_changed, TRUE) != ERROR_SUCCESS) {
            ::RegCloseKey(m_zonesKey);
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

    // The first UTC instant at which the record's local time is in `year` or later:
    // near 1 January, within the widest offsets there are.
    static std::int64_t firstInstantOfYear(const win::TIME_ZONE_INFORMATION &record, int year)
    {
        constexpr std::int64_t kMargin = 2 * kMsPerDay;
        const std::int64_t newYear = ToMilliseconds(EncodeDateTime(std::clamp(year, 1, 9999), 1, 1));
        std::int64_t low = newYear - kMargin, high = newYear + kMargin;
        if (year > 9999)
            return ToMilliseconds(EncodeDateTime(9999, 12, 31, 23, 59, 59, 999)) + 1;
        while (low < high) {
            const std::int64_t mid = low + (high - low) / 2;
            if (DecodeDateTime(ZoneLocalTime(record, FromMilliseconds(mid))).year >= year)
                high = mid;
            else
                low = mid + 1;
        }
        return low;
    }

    std::unordered_map<std::string, const ZoneNameEntry *> m_table;
    std::map<std::pair<std::string, int>, win::TIME_ZONE_INFORMATION> m_years;
    HKEY m_zonesKey = nullptr;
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
