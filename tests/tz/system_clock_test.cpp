#include "base/civil.h"
#include "tz/system_clock.h"
#include "support/system_tz.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The local wall clock follows the zone the process is in, even one set while it runs.
TEST(SystemClock, LocalTimeIsUtcShiftedByTheProcessZone)
{
    for (auto [zone, offsetSeconds] : {std::pair{"Asia/Kolkata", 19800}, {"Etc/GMT+10", -36000}}) {
        SCOPED_TRACE(zone);
        const systemtz::ScopedTz tz(zone);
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

// TZ naming a pipe, or a link to a device: the C library would wait on it, or
// read it, for ever; the clock reads UTC instead, at once.
TEST(SystemClock, AZoneThatIsNoFileIsNeverOpened)
{
    char folder[] = "/tmp/system_clock_test-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string pipe = std::string(folder) + "/pipe", device = std::string(folder) + "/device";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", device.c_str()), 0);
    ::alarm(20); // a wait shows as a test that ends with a signal
    for (const std::string &tz : {pipe, ":" + pipe, device}) {
        SCOPED_TRACE(tz);
        // Set by hand: ScopedTz asks the C library itself.
        ::setenv("TZ", tz.c_str(), 1);
        const std::int64_t before = utcMillisecondsSinceEpoch();
        win::SYSTEMTIME st;
        win::GetLocalTime(&st);
        const std::int64_t localMs =
            (civil::unixDaysFromDate(st.wYear, st.wMonth, st.wDay) * 86'400 + st.wHour * 3600 +
             st.wMinute * 60 + st.wSecond) * 1000 + st.wMilliseconds;
        EXPECT_GE(localMs, before);
        EXPECT_LE(localMs, utcMillisecondsSinceEpoch());
    }
    ::alarm(0);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    ::unlink(pipe.c_str());
    ::unlink(device.c_str());
    ::rmdir(folder);
}

} // namespace
