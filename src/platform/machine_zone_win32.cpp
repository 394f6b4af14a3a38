// The machine's zone on Windows: the system's own record.
#include "platform/machine_zone.h"

#include "platform/win32_api.h"

win::TIME_ZONE_INFORMATION systemZoneRecord()
{
    ::TIME_ZONE_INFORMATION system{};
    ::GetTimeZoneInformation(&system);
    return win32::fromSystem(system);
}
