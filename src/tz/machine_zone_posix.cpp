// The zone the machine names, read from its zone file or its TZ rule.
#include "tz/machine_zone.h"

#include "tz/machine_zone_name.h"
#include "tz/posix_tz.h"
#include "tz/zone_builder.h"
#include "tz/zone_files.h"

#include <mutex>
#include <string>

namespace {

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

struct MachineZoneCache {
    std::mutex lock;
    bool valid = false;
    bool tzSet = false;
    std::string tz;
    LocaltimeWatch localtime; // a changed link or a replaced file shows here
    std::shared_ptr<const TzifZone> zone;
};

} // namespace

std::shared_ptr<const TzifZone> machineTzifZone(bool lookAgain)
{
    static MachineZoneCache c;
    const std::lock_guard<std::mutex> guard(c.lock);
    const MachineZoneName name = machineZoneName();
    const bool holds = c.valid && !lookAgain && c.tzSet == name.tzSet && (!name.tzSet || c.tz == name.tz)
                       && (name.tzSet || !c.localtime.changed());
    if (!holds) {
        c.tzSet = name.tzSet;
        c.tz = name.tz;
        if (!name.tzSet)
            c.localtime.restart();
        c.zone = loadMachineZone(name);
        c.valid = true;
    }
    return c.zone;
}
