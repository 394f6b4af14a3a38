// What a slot's record costs when the clock leaves it: a rebuild from the zone
// already read, a rebuild that reads the zone file, and the check a tick makes when
// the record still holds.

#include "catalog/zone_records.h"
#include "base/civil.h"
#include "zoneclock/clock.h"
#include "zoneclock/zone_slot.h"

#include <benchmark/benchmark.h>

namespace {

Instant at(int year, int month, int day)
{
    return instantOfUnixSeconds(civil::unixDaysFromDate(year, month, day) * 86'400);
}

// A rebuild as New Year or a clock jump causes it: the zone is cached.
void BM_RebuildFromCachedZone(benchmark::State &state, const char *keyName)
{
    TzDatabaseRecords records;
    const Instant t = at(2027, 2, 11);
    records.recordAround(keyName, t);
    for (auto _ : state) {
        auto span = records.recordAround(keyName, t);
        benchmark::DoNotOptimize(span);
    }
}
BENCHMARK_CAPTURE(BM_RebuildFromCachedZone, Morocco, "Morocco Standard Time");
BENCHMARK_CAPTURE(BM_RebuildFromCachedZone, Eastern, "Eastern Standard Time");
BENCHMARK_CAPTURE(BM_RebuildFromCachedZone, India, "India Standard Time");

// A rebuild after the zone files changed on disk: the file is read again.
void BM_RebuildReadingTheFile(benchmark::State &state)
{
    const Instant t = at(2027, 2, 11);
    for (auto _ : state) {
        TzDatabaseRecords records;
        auto span = records.recordAround("Morocco Standard Time", t);
        benchmark::DoNotOptimize(span);
    }
}
BENCHMARK(BM_RebuildReadingTheFile);

// What every tick pays per slot while the record holds.
void BM_SlotRecordStillValid(benchmark::State &state)
{
    TzDatabaseRecords records;
    setZoneRecordSource(&records);
    TZoneSlot slot;
    slot.KeyName = "Morocco Standard Time";
    const TDateTime t = DateTimeOf(at(2027, 6, 1));
    SlotRecordAt(slot, InstantOf(t));
    for (auto _ : state) {
        auto local = ZoneLocalTime(slot, t);
        benchmark::DoNotOptimize(local);
    }
    setZoneRecordSource(nullptr);
}
BENCHMARK(BM_SlotRecordStillValid);

} // namespace

BENCHMARK_MAIN();
