// The machine's zone record, built from the zone the process runs in.
#include "platform/machine_zone.h"

#include "platform/civil.h"
#include "platform/files.h"
#include "platform/posix_tz.h"
#include "platform/system_clock.h"
#include "platform/tzif.h"
#include "platform/zone_builder.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

constexpr const char *kLocaltimePath = "/etc/localtime";
// The clock tick asks on every tick; /etc/localtime is looked at again at most
// this often, so that a warm call makes no system call at all.
constexpr std::int64_t kFileCheckIntervalNs = 1'000'000'000;

// Only paces the looks at /etc/localtime: it measures the time since the last look,
// never tells what time it is, so it stays on the monotonic clock, which a jump of
// the wall clock does not move.
std::int64_t monotonicNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

void storeName(win::WCHAR (&field)[32], const std::string &text)
{
    // Abbreviations are ASCII; any other byte of a damaged file shows as '?'.
    std::size_t n = 0;
    for (; n < text.size() && n < 31; ++n) {
        const auto c = static_cast<unsigned char>(text[n]);
        field[n] = c < 0x80 ? static_cast<win::WCHAR>(c) : u'?';
    }
    for (; n < 32; ++n)
        field[n] = 0;
}

// The zone TZ or /etc/localtime names; empty when neither gives a usable one.
std::optional<TzifZone> loadMachineZone(const char *tz)
{
    if (!tz) {
        const auto bytes = readZoneFile(kLocaltimePath);
        return bytes ? ParseTzif(*bytes) : std::nullopt;
    }
    std::string_view name(tz);
    const bool fileOnly = !name.empty() && name.front() == ':';
    if (fileOnly)
        name.remove_prefix(1);
    if (name.empty())
        return std::nullopt; // an empty TZ means UTC
    const std::string path = name.front() == '/' ? std::string(name) : zoneInfoDir() + std::string(name);
    if (const auto bytes = readZoneFile(path))
        return ParseTzif(*bytes);
    if (fileOnly)
        return std::nullopt;
    // Not a zone file: a rule written out, as in TZ="EST5EDT,M3.2.0,M11.1.0".
    const std::optional<PosixTz> rule = ParsePosixTz(name);
    if (!rule)
        return std::nullopt;
    TzifZone zone;
    zone.version = 2;
    zone.types.push_back(TzifType{rule->standardOffsetSeconds, false, rule->standardName});
    zone.footer.assign(name);
    return zone;
}

win::TIME_ZONE_INFORMATION utcRecord()
{
    win::TIME_ZONE_INFORMATION info;
    storeName(info.StandardName, "UTC");
    storeName(info.DaylightName, "UTC");
    return info;
}

struct MachineZoneCache {
    std::mutex lock;
    bool valid = false;
    bool tzSet = false;
    std::string tz;
    files::FileIdentity localtime; // a changed link or a replaced file shows here
    std::int64_t lastFileCheckNs = 0;
    std::int64_t validFrom = 0, validTo = 0; // the record's year, as UTC seconds
    win::TIME_ZONE_INFORMATION info;
};

MachineZoneCache &cache()
{
    static MachineZoneCache c;
    return c;
}

// The record for the year the zone's standard clock reads at `now`.
void rebuild(MachineZoneCache &c, const char *tz, std::int64_t now)
{
    c.tzSet = tz != nullptr;
    c.tz = tz ? tz : "";
    if (!tz) {
        c.localtime = files::identityOf(kLocaltimePath);
        c.lastFileCheckNs = monotonicNs();
    }
    c.info = utcRecord();
    std::int64_t year = civil::dateFromUnixDays(civil::floorDiv(now, 86'400)).year;
    const std::optional<TzifZone> zone = loadMachineZone(tz);
    if (zone) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            ZoneAbbreviations names;
            const auto built = BuildZoneRecordFromZone(*zone, static_cast<int>(year), {}, &names);
            if (!built)
                break;
            c.info = built->info;
            storeName(c.info.StandardName, names.standard);
            storeName(c.info.DaylightName, names.daylight);
            const std::int64_t localYear =
                civil::dateFromUnixDays(civil::floorDiv(now - std::int64_t{c.info.Bias} * 60, 86'400)).year;
            if (localYear == year)
                break;
            year = localYear;
        }
    }
    const std::int64_t biasSeconds = std::int64_t{c.info.Bias} * 60;
    c.validFrom = civil::unixDaysFromDate(year, 1, 1) * 86'400 + biasSeconds;
    c.validTo = civil::unixDaysFromDate(year + 1, 1, 1) * 86'400 + biasSeconds;
    c.valid = true;
}

bool cacheHolds(MachineZoneCache &c, const char *tz, std::int64_t now)
{
    if (!c.valid || c.tzSet != (tz != nullptr) || (tz && c.tz != tz))
        return false;
    if (now < c.validFrom || now >= c.validTo)
        return false;
    if (!tz) {
        const std::int64_t mono = monotonicNs();
        if (mono - c.lastFileCheckNs >= kFileCheckIntervalNs) {
            c.lastFileCheckNs = mono;
            if (!(files::identityOf(kLocaltimePath) == c.localtime))
                return false;
        }
    }
    return true;
}

} // namespace

win::TIME_ZONE_INFORMATION machineZoneAt(std::int64_t unixSeconds)
{
    MachineZoneCache &c = cache();
    const std::lock_guard<std::mutex> guard(c.lock);
    const char *tz = std::getenv("TZ");
    if (!cacheHolds(c, tz, unixSeconds))
        rebuild(c, tz, unixSeconds);
    return c.info;
}

void win::GetTimeZoneInformation(TIME_ZONE_INFORMATION *info)
{
    *info = machineZoneAt(civil::floorDiv(utcMillisecondsSinceEpoch(), 1000));
}
