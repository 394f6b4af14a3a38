// The tz database's zone.tab, as the zone finder reads it: every zone name that
// passes must stay inside the zone folder.
#include "tz/zone_table.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    for (const ZoneTableRow &row : ParseZoneTable(fuzz::bytesOf(data, size))) {
        const std::string &id = row.zoneId;
        if (row.countryCode.size() != 2 || id.empty() || id.front() == '/' || id.find("..") != std::string::npos ||
            id.find('\0') != std::string::npos)
            fuzz::broken();
    }
    return 0;
}
