// Every zone of the catalogue against the system tz database, as a running clock
// follows it: at both sides of every change from 1970 through 2099, and at a spread
// of instants between; and the catalogue's own record of each zone for last year,
// this year and next, at both sides of every change of its year and every half hour.

#include "support/instants.h"
#include "support/system_tz.h"
#include "catalog/tz_database_fill.h"
#include "catalog/zone_records.h"
#include "test_store.h"
#include "base/civil.h"
#include "tz/tz_database.h"
#include "tz/zone_builder.h"
#include "tz/zone_history.h"
#include "zoneclock/clock.h"
#include "support/zone_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>

namespace {

using namespace test_support;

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
        const auto spans = ZoneOffsetsBetween(*zone, instantOfUnixSeconds(from), instantOfUnixSeconds(until));
        ASSERT_TRUE(spans);

        std::vector<std::int64_t> instants;
        for (std::size_t i = 1; i < spans->size(); ++i) {
            instants.push_back(unixSecondsOf((*spans)[i].from) - 1);
            instants.push_back(unixSecondsOf((*spans)[i].from));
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
            const Instant utc = instantOfUnixSeconds(t);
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
    std::printf("[ note     ] %ld zone-instants checked over %ld changes, %ld wrong\n", checked, changes,
                wrong);
    EXPECT_EQ(wrong, 0);
}

class StoredRecords : public teststore::StoreTest {};

// A local time as the panels write it: "2027-03-28 02:00:00".
std::string localText(int year, int month, int day, int hour, int minute, int second)
{
    char text[80]; // room for any int in each field
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

// The catalogue's own record of each zone, for last year, this year and next: the
// local time it gives against the system's, at both sides of every change of the
// year and at every half hour between. The year a record states is the one UTC
// reads and the one the zone's own clock reads (standard or daylight time, whichever
// is in force at the turn of the year), which starts before or after it: the record
// holds over both, from the first instant to the last. A year that ends in daylight
// time west of UTC ends on that clock, before its standard clock would end it. One
// record states one standard offset and at most one daylight period; a zone whose
// year has more is listed, not compared.
TEST_F(StoredRecords, EveryZoneAgreesAtEveryChangeAndEveryHalfHourOfLastYearThisYearAndNext)
{
    for (const int year : {thisYear() - 1, thisYear(), thisYear() + 1}) {
        SCOPED_TRACE(year);
        FillTimeZoneDatabase(year);
        CreateZoneCatalog();
        ASSERT_GT(GetZoneCount(), 100);
        std::string unstatable;
        long checked = 0, wrong = 0;
        for (int i = 0; i < GetZoneCount(); ++i) {
            std::string key, display;
            win::TIME_ZONE_INFORMATION info;
            ASSERT_TRUE(GetZoneAt(i, key, display, info));
            const ZoneNameEntry *entry = tableEntry(key);
            ASSERT_NE(entry, nullptr) << key;
            SCOPED_TRACE(entry->ianaId);
            const systemtz::ScopedTz tz(std::string(":") + entry->ianaId);

            const std::int64_t yearStart = systemtz::yearStartUtc(year), yearEnd = systemtz::yearStartUtc(year + 1);
            const std::int64_t from = yearStart - std::max<std::int64_t>(0, systemtz::offsetAt(yearStart));
            const std::int64_t to = yearEnd + std::max<std::int64_t>(0, -systemtz::offsetAt(yearEnd - 1));
            const std::vector<std::int64_t> changes = systemtz::offsetChanges(from, to);
            std::set<long> offsets{systemtz::offsetAt(from)};
            std::vector<std::int64_t> instants{to - 1};
            for (const std::int64_t c : changes) {
                offsets.insert(systemtz::offsetAt(c));
                instants.push_back(c - 1);
                instants.push_back(c);
            }
            if (changes.size() > 2 || offsets.size() > 2) {
                unstatable += ' ' + std::string(entry->ianaId);
                continue;
            }
            // Between the changes too: a record whose daylight period the system
            // does not have shows only there.
            for (std::int64_t t = from; t < to; t += 1800)
                instants.push_back(t);
            int reported = 0;
            for (const std::int64_t t : instants) {
                const std::time_t tt = static_cast<std::time_t>(t);
                std::tm system{};
                ::localtime_r(&tt, &system);
                if (system.tm_gmtoff % 60 != 0)
                    continue; // a record counts whole minutes
                const DecodedDateTime ours =
                    DecodeDateTime(ZoneLocalTime(info, dateTimeAt(t)));
                ++checked;
                if (ours.year != system.tm_year + 1900 || ours.month != system.tm_mon + 1 ||
                    ours.day != system.tm_mday || ours.hour != system.tm_hour || ours.minute != system.tm_min ||
                    ours.second != system.tm_sec) {
                    ++wrong;
                    if (++reported <= 3)
                        ADD_FAILURE() << key << " at " << t << ": "
                                      << localText(ours.year, ours.month, ours.day, ours.hour, ours.minute,
                                                   ours.second)
                                      << ", the system says "
                                      << localText(system.tm_year + 1900, system.tm_mon + 1, system.tm_mday,
                                                   system.tm_hour, system.tm_min, system.tm_sec);
                }
            }
        }
        DestroyZoneCatalog();
        std::printf("[ note     ] %d: %ld zone-instants checked, %ld wrong; more than one record states:%s\n",
                    year, checked, wrong, unstatable.empty() ? " none" : unstatable.c_str());
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
