// The machine's zone record on Windows: the system's own.
#include "zoneclock/machine_zone.h"

#include "tz/machine_zone_name.h"

win::TIME_ZONE_INFORMATION machineZoneAt(Instant)
{
    return systemZoneRecord();
}

void win::GetTimeZoneInformation(win::TIME_ZONE_INFORMATION *info)
{
    *info = systemZoneRecord();
}
