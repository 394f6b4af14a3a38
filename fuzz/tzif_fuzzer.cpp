// A zone file, as the zone database and the machine's zone read it: parsed, then
// a record built from it for a year.
#include "tz/tzif.h"
#include "tz/zone_builder.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<TzifZone> zone = ParseTzif(fuzz::bytesOf(data, size));
    if (!zone)
        return 0;
    if (zone->types.empty() || zone->transitionTimes.size() != zone->transitionTypes.size())
        fuzz::broken();
    for (const std::uint8_t type : zone->transitionTypes)
        if (type >= zone->types.size())
            fuzz::broken();
    // A year from the input's length, so that the corpus covers far years too.
    const int year = 1601 + static_cast<int>(size * 7919 % 8399);
    ZoneAbbreviations names;
    BuildZoneRecordFromZone(*zone, year, std::nullopt, &names);
    BuildZoneRecordFromZone(*zone, 2026, -60, nullptr);
    return 0;
}
