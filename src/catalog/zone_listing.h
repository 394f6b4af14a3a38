#pragma once
// The zone listing of horizel-zones: its command line and its output lines, kept
// here so that they are tested without running the tool.

#include "catalog/system_zones.h"
#include "platform/wintypes.h"
#include "zoneclock/datetime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZoneListingOptions {
    std::optional<TDateTime> at; // UTC instant; empty: now
    bool help = false;           // print the usage and list nothing
};

// args excludes the program name. Accepted: nothing, "--help", or "--at" followed by
// YYYY-MM-DDTHH:MM:SSZ (a real calendar date, year 0001..9999, UTC).
// Empty for anything else.
std::optional<ZoneListingOptions> ParseZoneListingArgs(const std::vector<std::string> &args);
// A strict YYYY-MM-DDTHH:MM:SSZ instant; empty when malformed or not a real date.
std::optional<TDateTime> ParseUtcInstant(std::string_view text);

extern const char *const kZoneListingUsage;

// index<TAB>key name<TAB>display name<TAB>YYYY-MM-DD HH:MM:SS<TAB>bias<TAB>D|S
// for the zone's local time, effective bias (minutes) and daylight state at `utc`.
std::string ZoneListingLine(int index, const std::string &keyName, const std::string &displayName,
                            const win::TIME_ZONE_INFORMATION &zoneInfo, TDateTime utc);

// The seventh field of a zone's line: empty when its tz file was read, else why it
// runs on the fixed offset of its display name ("no tz file" or "damaged tz file",
// then the tz id).
std::string fixedOffsetNote(SystemZoneRecords::FileState state, const std::string &ianaId);

// The whole listing at `utc`: a line for each catalogue zone, its time from the
// record exact at that instant, then two more fields: the fixed-offset note (empty
// for a zone whose tz file was read) and the tz id the zone follows.
std::string ListZones(TDateTime utc, SystemZoneRecords &records);
