// The machine's zone record, built from the zone file or rule the machine names.
#include "tz/machine_zone.h"

#include "platform/machine_zone.h"
#include "platform/system_clock.h"
#include "tz/civil.h"
#include "tz/posix_tz.h"
#include "tz/tzif.h"
#include "tz/zone_builder.h"
#include "tz/zone_files.h"

#include <mutex>

namespace {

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

// The zone the machine names; empty when it names none usable.
std::shared_ptr<const TzifZone> loadMachineZone(const MachineZoneName &name)
{
    if (name.file.empty())
        return nullptr;
    const std::string path = name.fileUnderZoneFolder ? zoneInfoDir() + name.file : name.file;
    ZoneFile file = zoneFiles().read(path);
    if (file.readable)
        return std::move(file.zone);
    if (!name.mayBeRule)
        return nullptr;
    // Not a zone file: a rule written out, as in TZ="EST5EDT,M3.2.0,M11.1.0".
    const std::optional<PosixTz> rule = ParsePosixTz(name.file);
    if (!rule)
        return nullptr;
    auto zone = std::make_shared<TzifZone>();
    zone->version = 2;
    zone->types.push_back(TzifType{rule->standardOffsetSeconds, false, rule->standardName});
    zone->footer.assign(name.file);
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
    LocaltimeWatch localtime; // a changed link or a replaced file shows here
    std::int64_t validFrom = 0, validTo = 0; // the record's year, as UTC seconds
    win::TIME_ZONE_INFORMATION info;
};

MachineZoneCache &cache()
{
    static MachineZoneCache c;
    return c;
}

// The record for the year the zone's standard clock reads at `now`.
void rebuild(MachineZoneCache &c, const MachineZoneName &name, std::int64_t now)
{
    c.tzSet = name.tzSet;
    c.tz = name.tz;
    if (!name.tzSet)
        c.localtime.restart();
    c.info = utcRecord();
    std::int64_t year = civil::dateFromUnixDays(civil::floorDiv(now, 86'400)).year;
    const std::shared_ptr<const TzifZone> zone = loadMachineZone(name);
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

bool cacheHolds(MachineZoneCache &c, const MachineZoneName &name, std::int64_t now)
{
    if (!c.valid || c.tzSet != name.tzSet || (name.tzSet && c.tz != name.tz))
        return false;
    if (now < c.validFrom || now >= c.validTo)
        return false;
    return name.tzSet || !c.localtime.changed();
}

} // namespace

win::TIME_ZONE_INFORMATION machineZoneAt(std::int64_t unixSeconds)
{
    MachineZoneCache &c = cache();
    const std::lock_guard<std::mutex> guard(c.lock);
    const MachineZoneName name = machineZoneName();
    if (!cacheHolds(c, name, unixSeconds))
        rebuild(c, name, unixSeconds);
    return c.info;
}

void win::GetTimeZoneInformation(TIME_ZONE_INFORMATION *info)
{
    *info = machineZoneAt(civil::floorDiv(utcMillisecondsSinceEpoch(), 1000));
}
