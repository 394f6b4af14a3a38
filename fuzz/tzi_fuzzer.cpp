// The registry's 44-byte "TZI" value: unpacked into a zone record, which the clock
// arithmetic then reads at instants across the calendar.
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"
#include "zoneclock/zone_record.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The names travel beside the value; whatever follows the 44 bytes stands for them.
    const std::size_t tziBytes = std::min<std::size_t>(size, kRegistryTZISize);
    const std::vector<std::string> names =
        fuzz::splitAtNul(fuzz::bytesOf(data + tziBytes, size - tziBytes), 2);
    const std::optional<win::TIME_ZONE_INFORMATION> zone =
        UnpackRegistryTZI(data, tziBytes, names[0], names.size() > 1 ? names[1] : names[0]);
    if (!zone)
        return 0;
    for (const TDateTime utc : {EncodeDateTime(1601, 1, 1), EncodeDateTime(1970, 1, 1),
                                EncodeDateTime(2024, 3, 31, 1, 0, 0), EncodeDateTime(2026, 10, 25, 0, 59, 59),
                                EncodeDateTime(2026, 12, 31, 23, 59, 59), EncodeDateTime(9999, 12, 31, 12)}) {
        ZoneInDaylightAt(*zone, InstantOf(utc));
        ZoneBiasAt(*zone, InstantOf(utc));
        DecodeDateTime(ZoneLocalTime(*zone, utc));
    }
    // What the registry gives back must be what it was given.
    const TRegistryTZI packed = PackRegistryTZI(*zone);
    if (tziBytes == kRegistryTZISize && !std::equal(packed.bytes.begin(), packed.bytes.end(), data))
        fuzz::broken();
    return 0;
}
