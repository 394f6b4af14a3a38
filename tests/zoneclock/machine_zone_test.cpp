/*
 * Compares the machine's time zone record, in the Windows layout, with expected names and biases
 * and with the offsets systemtz reports. Each case first sets the zone through a ScopedTz and only
 * then asks for the record, since the answer depends on that setting.
 */
#include "zoneclock/machine_zone.h"

#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"
#include "zoneclock/record_span.h"

#include "support/pinned_tz.h"
#include "support/system_tz.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MachineZone, NamedAfterTheZonesAbbreviations)
{
    const test_support::PinnedZones pinned;
    struct Case {
        const char *tz;
        int bias;
        std::u16string standardName, daylightName;
    };
    // Bias is what must be added to local time to reach UTC, so zones east of Greenwich are
    // negative. A POSIX rule counts the same way: the -3 in "AAA-3BBB" is three hours east, giving
    // -180.
    const Case cases[] = {
        {"Europe/Berlin", -60, u"CET", u"CEST"},
        {":America/New_York", 300, u"EST", u"EDT"},
        {"Asia/Kolkata", -330, u"IST", u"IST"},
        {"", 0, u"UTC", u"UTC"},
        {"No/Such_Zone", 0, u"UTC", u"UTC"},
        {"../../../../dev/zero", 0, u"UTC", u"UTC"},
        {"AAA-3BBB,M3.5.0,M10.5.0", -180, u"AAA", u"BBB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tz);
        const systemtz::ScopedTz tz(c.tz);
        win::TIME_ZONE_INFORMATION info;
        win::GetTimeZoneInformation(&info);
        EXPECT_EQ(info.Bias, c.bias);
        EXPECT_EQ(std::u16string(info.StandardName), c.standardName);
        EXPECT_EQ(std::u16string(info.DaylightName), c.daylightName);
    }
}

// The machine's record is exact at every instant, as the panels' are: at New Year,
// where a record of one year gives way to the next, and at both sides of every
// change, in zones whose rules move from one year to the next.
TEST(MachineZone, ItsOffsetIsTheZonesAtNewYearAndAtEveryChange)
{
    const test_support::PinnedZones pinned;
    const char *zones[] = {"Australia/Sydney",   "Pacific/Apia",    "America/Havana",
                           "Africa/Casablanca",  "Asia/Almaty",     "Australia/Lord_Howe",
                           "America/Santiago",   "Europe/Dublin",   "America/Nuuk"};
    for (const char *zone : zones) {
        SCOPED_TRACE(zone);
        const systemtz::ScopedTz tz(zone);
        const auto expectExact = [](std::int64_t t) {
            const win::TIME_ZONE_INFORMATION info = machineZoneAt(instantOfUnixSeconds(t));
            // The bias is in minutes west and offsetAt in seconds east: summer in Sydney is -660,
            // which becomes 39,600.
            EXPECT_EQ(-ZoneBiasAt(info, instantOfUnixSeconds(t)) * 60L, systemtz::offsetAt(t))
                << "at " << t;
        };
        for (int year = 2019; year <= 2028; ++year) {
            const std::int64_t newYear = systemtz::yearStartUtc(year);
            // Local New Year comes at most 14 hours from the UTC one, so a day on either side
            // covers it in these zones.
            for (std::int64_t t = newYear - 86'400; t <= newYear + 86'400; t += 1800)
                expectExact(t);
            for (std::int64_t change : systemtz::offsetChanges(newYear, systemtz::yearStartUtc(year + 1))) {
                // The change instant already has the new offset; the second before it is the last
                // with the old one.
                expectExact(change - 1);
                expectExact(change);
            }
        }
    }
}

} // namespace
