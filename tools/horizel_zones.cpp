// horizel-zones: lists the clock's zone catalogue with each zone's local time at
// one instant (now, or --at YYYY-MM-DDTHH:MM:SSZ), one tab-separated line a zone.

#include "catalog/zone_catalog.h"
#include "catalog/zone_listing.h"
#include "platform/errors.h"
#include "catalog/tz_database_fill.h"
#include "zoneclock/clock.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto options = ParseZoneListingArgs(args);
    if (!options) {
        std::fprintf(stderr, "%s\n", kZoneListingUsage);
        return 2;
    }
    const TDateTime utc = options->at ? *options->at : clockSource().utcNow();

    try {
        // The records are exact for the year of the instant listed.
        FillTimeZoneDatabase(DecodeDateTime(utc).year);
        CreateZoneCatalog();
        std::string keyName, displayName;
        TIME_ZONE_INFORMATION zoneInfo;
        std::string out;
        for (int i = 0; i < GetZoneCount(); ++i) {
            if (!GetZoneAt(i, keyName, displayName, zoneInfo))
                continue;
            out += ZoneListingLine(i, keyName, displayName, zoneInfo, utc);
            out += '\n';
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        DestroyZoneCatalog();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "horizel-zones: %s\n", e.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
