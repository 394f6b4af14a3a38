// A POSIX TZ rule, as a zone file's footer or the TZ variable gives it: parsed, and
// its changes found for the years the clock can meet.
#include "tz/posix_tz.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<PosixTz> tz = ParsePosixTz(fuzz::bytesOf(data, size));
    if (!tz || !tz->hasDst)
        return 0;
    for (const std::int64_t year : {1601, 1970, 2026, 2100, 9999}) {
        PosixRuleLocalSeconds(tz->start, year);
        PosixRuleLocalSeconds(tz->end, year);
        PosixChangesInYear(*tz, year);
    }
    return 0;
}
