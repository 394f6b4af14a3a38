#pragma once
// horizel-zones --meet: the stretches in which two to four zones of the catalogue
// are all in working hours, one a line, and the best there is when none is.

#include "catalog/system_zones.h"
#include "base/instant.h"

#include <optional>
#include <string>
#include <vector>

struct MeetListingOptions {
    std::vector<std::string> zones; // catalogue indexes or tz ids, 2 to 4
    std::optional<Instant> from;    // empty: now
    int days = 14;                  // 1 to 366
};

extern const char *const kMeetListingUsage;

// args excludes the program name: "--meet" followed by zones joined by commas, then,
// in any order and each at most once, "--from" with a YYYY-MM-DDTHH:MM:SSZ instant
// and "--days" with a whole number of days. The reason when they do not read.
struct MeetArgs {
    std::optional<MeetListingOptions> options;
    std::string error;
};
MeetArgs ParseMeetListingArgs(const std::vector<std::string> &args);

// The listing from `from` over the days asked, from the catalogue's records: every
// stretch of at least an hour within them that suits all, a line each,
//   all<TAB>UTC start/end<TAB>tz id=local start/end...
// with each end in ISO 8601 with the offset in force then; where none does, one
// line of the best there is, "best: all awake" or "best: 3 of 4 in working hours"
// in the first field and the part of the day each zone is in at its start after
// its times. Empty text and a reason when a zone is not in the catalogue.
struct MeetListing {
    std::string text;
    std::string error;
};
MeetListing ListMeetings(const MeetListingOptions &options, Instant from, SystemZoneRecords &records);
