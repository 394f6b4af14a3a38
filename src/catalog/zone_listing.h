#pragma once
// The zone listing of horizel-zones: its command line and its output lines, kept
// here so that they are tested without running the tool.

#include "platform/wintypes.h"
#include "zoneclock/datetime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZoneListingOptions {
    std::optional<TDateTime> at; // UTC instant; empty: now
};

// args excludes the program name. Accepted: nothing, or "--at" followed by
// YYYY-MM-DDTHH:MM:SSZ (a real calendar date, year 0001..9999, UTC).
// Empty for anything else.
std::optional<ZoneListingOptions> ParseZoneListingArgs(const std::vector<std::string> &args);
// A strict YYYY-MM-DDTHH:MM:SSZ instant; empty when malformed or not a real date.
std::optional<TDateTime> ParseUtcInstant(std::string_view text);

extern const char *const kZoneListingUsage;

// index<TAB>key name<TAB>display name<TAB>YYYY-MM-DD HH:MM:SS<TAB>bias<TAB>D|S
// for the zone's local time, effective bias (minutes) and daylight state at `utc`.
std::string ZoneListingLine(int index, const std::string &keyName, const std::string &displayName,
                            const TIME_ZONE_INFORMATION &zoneInfo, TDateTime utc);

class TzDatabaseRecords;

// The whole listing at `utc`: a line for each catalogue zone, its time from the
// record exact at that instant. A zone whose tz file is missing runs on the fixed
// offset of its display name, and its line ends in a seventh field saying so.
std::string ListZones(TDateTime utc, TzDatabaseRecords &records);
