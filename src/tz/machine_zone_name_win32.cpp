// The machine's zone on Windows: the system's own record.
#include "tz/machine_zone_name.h"

#include "os/win32_api.h"

win::TIME_ZONE_INFORMATION systemZoneRecord()
{
    ::TIME_ZONE_INFORMATION system{};
    ::GetTimeZoneInformation(&system);
    return win32::fromSystem(system);
}
