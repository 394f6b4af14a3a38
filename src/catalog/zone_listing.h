#pragma once
// The zone listing of horizel-zones: its command line and its output lines, kept
// here so that they are tested without running the tool.

#include "catalog/system_zones.h"
#include "base/wintypes.h"
#include "zoneclock/datetime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZoneListingOptions {
    std::optional<Instant> at;        // the instant to list; empty with `in`, or for now
    std::optional<TDateTime> localAt; // with `in`: a local time there
    std::string in;                   // a catalogue index or a tz id; empty: no local time
    bool help = false;                // print the usage and list nothing
};

// args excludes the program name. Accepted: nothing; "--help"; "--at" followed by
// YYYY-MM-DDTHH:MM:SSZ (a real calendar date, year 0001..9999, UTC); or, in either
// order, "--at" followed by a local time "YYYY-MM-DD HH:MM[:SS]" and "--in"
// followed by the zone it is read in. Empty for anything else.
std::optional<ZoneListingOptions> ParseZoneListingArgs(const std::vector<std::string> &args);
// A strict YYYY-MM-DDTHH:MM:SSZ instant; empty when malformed or not a real date.
std::optional<Instant> ParseUtcInstant(std::string_view text);
// A strict local time, YYYY-MM-DD HH:MM or YYYY-MM-DD HH:MM:SS ("T" may stand for
// the space); empty when malformed or not a real date.
std::optional<TDateTime> ParseLocalTime(std::string_view text);

// The catalogue zone `--in` names: its index, or the zone that follows the tz id (in
// any letter case, or under another id of the same zone where the zone files tell);
// -1 when none does.
int FindListingZone(const std::string &in, SystemZoneRecords &records);

// A local time in a catalogue zone read as the instant to list, with what was done
// to read it, one line for standard error: whether the time occurs once, not at all
// (read with the offset before the change) or twice (read as the first).
struct ListingMoment {
    Instant utc;
    std::string note;
};
ListingMoment ReadListingLocalTime(int index, TDateTime local, SystemZoneRecords &records);

extern const char *const kZoneListingUsage;

// index<TAB>key name<TAB>display name<TAB>YYYY-MM-DD HH:MM:SS<TAB>bias<TAB>D|S
// for the zone's local time, effective bias (minutes) and daylight state at `utc`.
std::string ZoneListingLine(int index, const std::string &keyName, const std::string &displayName,
                            const win::TIME_ZONE_INFORMATION &zoneInfo, Instant utc);

// The seventh field of a zone's line: empty when its tz file was read, else why it
// runs on the fixed offset of its display name ("no tz file" or "damaged tz file",
// then the tz id).
std::string fixedOffsetNote(SystemZoneRecords::FileState state, const std::string &ianaId);
// The seventh field of a zone whose tz file was read, at an instant when its offset
// has seconds: "rounded to the minute: the zone runs on UTC+00:09:21".
std::string unevenOffsetNote(std::int32_t offsetSeconds);

// The whole listing at `utc`: a line for each catalogue zone, its time from the
// record exact at that instant, then two more fields: the fixed-offset note (empty
// for a zone whose tz file was read) and the tz id the zone follows.
std::string ListZones(Instant utc, SystemZoneRecords &records);
