#pragma once
// The machine's zone as the system names it: what the zone code reads to build the
// machine's record.

#include "os/files.h"
#include "base/wintypes.h"

#include <cstdint>
#include <string>

// Elsewhere than on Windows: TZ when it is set, else the link /etc/localtime.
struct MachineZoneName {
    bool tzSet = false;
    std::string tz; // TZ as set, so that a change of it shows
    // The zone file the name points at: absolute, or under the zone folder; empty
    // when the name is UTC (an empty TZ, or a bare ":").
    std::string file;
    bool fileUnderZoneFolder = false;
    // TZ without a leading ':' may be a rule written out ("EST5EDT,M3.2.0,M11.1.0"),
    // read as one when no zone file has that name.
    bool mayBeRule = false;
};
MachineZoneName machineZoneName();

// Whether /etc/localtime points elsewhere, or was replaced, since the last time this
// returned true or since the watch began. Looks at the file at most once a second,
// so that a warm call makes no system call at all.
class LocaltimeWatch {
public:
    void restart();
    bool changed();

private:
    files::FileIdentity m_identity;
    std::int64_t m_lastLookNs = 0;
};

// On Windows: the machine's zone record as the system keeps it for its own present.
win::TIME_ZONE_INFORMATION systemZoneRecord();
