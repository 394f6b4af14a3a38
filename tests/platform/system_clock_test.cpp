/*
 * Checks the local clock against the UTC clock in two zones, one on either side of UTC, by turning
 * the local fields back into milliseconds and comparing them with UTC plus the zone's offset.
 */
#include "tz/civil.h"
#include "platform/system_clock.h"
#include "support/system_tz.h"

#include <gtest/gtest.h>

namespace {

// The local wall clock follows the zone the process is in, even one set while it runs.
TEST(SystemClock, LocalTimeIsUtcShiftedByTheProcessZone)
{
    // Etc names count westwards: GMT+10 is ten hours behind UTC, hence -36000.
    for (auto [zone, offsetSeconds] : {std::pair{"Asia/Kolkata", 19800}, {"Etc/GMT+10", -36000}}) {
        SCOPED_TRACE(zone);
        const systemtz::ScopedTz tz(zone);
        // Read before and after, so time passing between the calls cannot fail the test.
        const std::int64_t before = utcMillisecondsSinceEpoch();
        win::SYSTEMTIME st;
        win::GetLocalTime(&st);
        const std::int64_t after = utcMillisecondsSinceEpoch();
        const std::int64_t localMs =
            (civil::unixDaysFromDate(st.wYear, st.wMonth, st.wDay) * 86'400 + st.wHour * 3600 +
             st.wMinute * 60 + st.wSecond) * 1000 + st.wMilliseconds;
        EXPECT_GE(localMs, before + offsetSeconds * 1000LL);
        EXPECT_LE(localMs, after + offsetSeconds * 1000LL);
        EXPECT_EQ(st.wDayOfWeek,
                  civil::weekdayOfUnixDays(civil::unixDaysFromDate(st.wYear, st.wMonth, st.wDay)));
    }
}

} // namespace
