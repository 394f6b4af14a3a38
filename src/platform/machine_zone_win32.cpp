// The machine's zone record on Windows: the system's own.
#include "platform/machine_zone.h"

#include "platform/win32_api.h"

win::TIME_ZONE_INFORMATION machineZoneAt(std::int64_t)
{
    win::TIME_ZONE_INFORMATION info;
    win::GetTimeZoneInformation(&info);
    return info;
}

void win::GetTimeZoneInformation(win::TIME_ZONE_INFORMATION *info)
{
    ::TIME_ZONE_INFORMATION system{};
    ::GetTimeZoneInformation(&system);
    *info = win32::fromSystem(system);
}
