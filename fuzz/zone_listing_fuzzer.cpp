// horizel-zones' command line, and the listing line it leads to for zones of
// several kinds at the instant it names.
#include "catalog/zone_listing.h"

#include "fuzz_input.h"

namespace {

win::TIME_ZONE_INFORMATION zone(win::LONG bias, win::LONG daylightBias, win::SYSTEMTIME daylight,
                                win::SYSTEMTIME standard)
{
    win::TIME_ZONE_INFORMATION info{};
    info.Bias = bias;
    info.DaylightBias = daylightBias;
    info.DaylightDate = daylight;
    info.StandardDate = standard;
    return info;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::string> args = fuzz::splitAtNul(fuzz::bytesOf(data, size), 8);
    const std::optional<ZoneListingOptions> options = ParseZoneListingArgs(args);
    if (!options || !(options->at || options->localAt))
        return 0;
    // A local time is read here as if it were the instant: the line's arithmetic is
    // what is fuzzed.
    const Instant at = options->at ? *options->at : InstantOf(*options->localAt);
    static const win::TIME_ZONE_INFORMATION zones[] = {
        zone(0, 0, {}, {}),
        zone(-60, -60, {0, 3, 0, 5, 2, 0, 0, 0}, {0, 10, 0, 5, 3, 0, 0, 0}),   // Europe
        zone(600, -60, {0, 3, 0, 2, 2, 0, 0, 0}, {0, 11, 0, 1, 2, 0, 0, 0}),   // a day behind
        zone(-780, -60, {0, 9, 0, 5, 2, 0, 0, 0}, {0, 4, 0, 1, 3, 0, 0, 0}),   // a day ahead, south
        zone(-840, 0, {}, {}),
    };
    for (const win::TIME_ZONE_INFORMATION &z : zones)
        ZoneListingLine(0, "Zone Standard Time", "(UTC) Zone", z, at);
    return 0;
}
