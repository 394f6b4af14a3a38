// horizel-zones --meet: the stretches that suit two to four zones.

#include "meet_tool.h"

#include "catalog/system_zones.h"
#include "catalog/zone_catalog.h"
#include "meeting/meet_listing.h"
#include "zoneclock/clock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

// Parses the arguments, prepares the zone data for the year of the starting instant, and builds
// the whole listing before a byte reaches stdout. Messages go to stderr, so stdout carries only
// the listing. It returns 2 for arguments or a listing that report an error, 1 for an exception or
// failed write, otherwise 0.
int runMeetListing(const std::vector<std::string> &args)
{
    const MeetArgs parsed = ParseMeetListingArgs(args);
    if (!parsed.options) {
        std::fprintf(stderr, "horizel-zones: %s\n%s\n", parsed.error.c_str(), kMeetListingUsage);
        return 2;
    }
    const Instant from = parsed.options->from ? *parsed.options->from : NowInstant();
    MeetListing listing;
    try {
        PrepareZoneDatabase(DecodeDateTime(DateTimeOf(from)).year);
        CreateZoneCatalog();
        listing = ListMeetings(*parsed.options, from, systemZoneRecords());
        DestroyZoneCatalog();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "horizel-zones: %s\n", e.what());
        return 1;
    }
    if (!listing.error.empty()) {
        std::fprintf(stderr, "horizel-zones: %s\n", listing.error.c_str());
        return 2;
    }
    // Finding no stretch is not a failure: the write below then has zero bytes and the result is
    // still 0.
    if (listing.text.empty())
        std::fprintf(stderr, "horizel-zones: no hour within %d days has any of these zones in working hours\n",
                     parsed.options->days);
    // Cleared so that an older error is not reported as the cause of a failed write.
    errno = 0;
    if (std::fwrite(listing.text.data(), 1, listing.text.size(), stdout) != listing.text.size() ||
        std::fflush(stdout) != 0) {
        const int error = errno;
        std::fprintf(stderr, "horizel-zones: cannot write the listing: %s\n",
                     error != 0 ? std::strerror(error) : "write error");
        return 1;
    }
    return 0;
}
