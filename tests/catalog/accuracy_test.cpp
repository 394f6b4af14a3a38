// Every zone of the catalogue against the system tz database, as a running clock
// follows it: at both sides of every change from 1970 through 2099, and at a spread
// of instants between.

#include "../platform/system_tz.h"
#include "catalog/zone_records.h"
#include "platform/civil.h"
#include "platform/tz_database.h"
#include "platform/zone_builder.h"
#include "platform/zone_history.h"
#include "zoneclock/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

std::int64_t yearStart(int year) { return civil::unixDaysFromDate(year, 1, 1) * 86'400; }

TEST(Accuracy, EveryZoneAtBothSidesOfEveryChangeFrom1970Through2099)
{
    TzDatabaseRecords records;
    setZoneRecordSource(&records);
    const std::int64_t from = yearStart(1970);
    const std::int64_t until = yearStart(2100);
    long checked = 0, wrong = 0, changes = 0;
    for (const ZoneNameEntry &entry : zoneNameTable()) {
        SCOPED_TRACE(entry.ianaId);
        const auto bytes = readZoneFile(zoneInfoDir() + entry.ianaId);
        ASSERT_TRUE(bytes) << "no zone file";
        const auto zone = ParseTzif(*bytes);
        ASSERT_TRUE(zone);
        const auto spans = ZoneOffsetsBetween(*zone, from, until);
        ASSERT_TRUE(spans);

        std::vector<std::int64_t> instants;
        for (std::size_t i = 1; i < spans->size(); ++i) {
            instants.push_back((*spans)[i].fromSeconds - 1);
            instants.push_back((*spans)[i].fromSeconds);
        }
        changes += static_cast<long>(spans->size()) - 1;
        // About weekly between, at a different time of day each time.
        std::uint64_t mix = 0x9E3779B97F4A7C15ull;
        for (std::int64_t t = from; t < until; t += 7 * 86'400) {
            mix = mix * 6364136223846793005ull + 1442695040888963407ull;
            instants.push_back(t + static_cast<std::int64_t>(mix >> 40) % (7 * 86'400));
        }
        std::sort(instants.begin(), instants.end());

        const systemtz::ScopedTz tz(std::string(":") + entry.ianaId);
        TZoneSlot slot;
        slot.KeyName = entry.keyName;
        int reported = 0;
        for (const std::int64_t t : instants) {
            const long want = systemtz::offsetAt(t);
            if (want % 60 != 0)
                continue; // a record counts whole minutes
            const TDateTime utc = FromMilliseconds(clockMsFromUnixSeconds(t));
            const long got = -60L * ZoneBiasAt(SlotRecordAt(slot, utc), utc);
            ++checked;
            if (got != want) {
                ++wrong;
                if (++reported <= 3)
                    ADD_FAILURE() << "at " << t << ": offset " << got << ", the system says " << want;
            }
        }
    }
    setZoneRecordSource(nullptr);
    std::printf("[ note     ] %ld zone-instants checked over %ld changes, %ld wrong\n", checked, changes, wrong);
    EXPECT_EQ(wrong, 0);
}

} // namespace
