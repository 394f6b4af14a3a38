// horizel-zones: lists the clock's zone catalogue with each zone's local time at
// one instant (now, --at YYYY-MM-DDTHH:MM:SSZ, or a local time in one of its zones,
// --at "YYYY-MM-DD HH:MM[:SS]" --in INDEX|TZ-ID), one tab-separated line a zone;
// --help prints its usage. With --meet ZONE,ZONE[,...] [--from INSTANT] [--days N], the
// stretches in which the zones are all in working hours instead (meet_tool.cpp).

#include "catalog/system_zones.h"
#include "catalog/zone_catalog.h"
#include "catalog/zone_listing.h"
#include "meet_tool.h"
#include "os/files.h"
#include "zoneclock/clock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    // One line ends in "\n" on every system, so that a listing reads the same anywhere.
    files::setBinaryMode(stdout);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--meet")
        return runMeetListing(args);
    const auto options = ParseZoneListingArgs(args);
    if (!options) {
        std::fprintf(stderr, "%s\n", kZoneListingUsage);
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", kZoneListingUsage);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    Instant utc = options->at ? *options->at : NowInstant();

    std::string out;
    try {
        // The registry holds the records of the instant's year, as the clock's does;
        // each line's time comes from the record exact at the instant itself.
        // With --in, the year of the local time typed.
        const int year = DecodeDateTime(options->localAt ? *options->localAt : DateTimeOf(utc)).year;
        PrepareZoneDatabase(year);
        CreateZoneCatalog();
        if (options->localAt) {
            const int zone = FindListingZone(options->in, systemZoneRecords());
            if (zone < 0) {
                std::fprintf(stderr, "horizel-zones: no zone of the catalogue is %s: give its index (0 to %d) "
                                     "or the tz id it follows\n",
                             options->in.c_str(), GetZoneCount() - 1);
                return 2;
            }
            const ListingMoment moment = ReadListingLocalTime(zone, *options->localAt, systemZoneRecords());
            std::fprintf(stderr, "horizel-zones: %s\n", moment.note.c_str());
            utc = moment.utc;
            if (const int utcYear = DecodeDateTime(DateTimeOf(utc)).year; utcYear != year) {
                DestroyZoneCatalog();
                PrepareZoneDatabase(utcYear);
                CreateZoneCatalog();
            }
        }
        out = ListZones(utc, systemZoneRecords());
        DestroyZoneCatalog();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "horizel-zones: %s\n", e.what());
        return 1;
    }
    errno = 0;
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        const int error = errno;
        std::fprintf(stderr, "horizel-zones: cannot write the listing: %s\n",
                     error != 0 ? std::strerror(error) : "write error");
        return 1;
    }
    return 0;
}
