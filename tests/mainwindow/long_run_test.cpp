// A week of clock ticks under a clock that runs on: the program's memory stays
// where it was once the first hours have filled Qt's caches.
#include "main_window_support.h"

#include "mainwindow/locale_formats.h"
#include "toolkit/widgets.h"
#include "support/sanitizer.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

#ifdef HORIZEL_ASAN
// The sanitizer's own count of live heap bytes (its allocator replaces malloc's).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace mainwindow_test;

namespace {

// Bytes the program holds on its heap now.
long heapInUse()
{
#ifdef HORIZEL_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
}

long residentKiB()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// A clock that moves on by one timer interval for each tick, counted in whole
// milliseconds from a start, so that where it ends is known to the millisecond.
class RunningClock : public FixedClock {
public:
    explicit RunningClock(TDateTime start) : m_start(InstantOf(start)) { now = start; }
    void advance()
    {
        ++m_ticks;
        now = DateTimeOf(utcNow());
    }
    Instant utcNow() override { return m_start + m_ticks * std::chrono::milliseconds{450}; }

private:
    Instant m_start;
    long m_ticks = 0;
};

} // namespace

TEST_F(StandInCatalogueTest, AWeekOfTicksLeavesMemoryWhereItWas)
{
    // 7 days of 450 ms ticks. Under the sanitizers a tick costs about three times
    // as much; there one day stands for the week, in which a leak of even a byte a
    // tick still shows. (Resident memory means little there: freed blocks wait in
    // the sanitizer's quarantine. The heap count is what is checked.)
    constexpr long kTicks = test_support::kUnderAddressSanitizer ? 192'000 : 1'350'000;
    constexpr long kWarmUpTicks = 8'000; // one simulated hour

    RunningClock running(EncodeDateTime(2024, 3, 28, 0, 0, 0)); // across a change of the clocks
    setClockSource(&running);
    writeFile(settingsPath(), "11\r\n-1\r\n10\r\n0\r\n");
    TForm1 &f = start();
    f.Timer1->stop(); // the test drives the ticks
    f.Formats.leadingZeroItem = "1";
    f.Formats.clockItem = "1"; // 24 hours, whatever the machine's locale
    // A panel on European daylight rules, so that the week crosses a change.
    f.Slots[3].ZoneInfo.DaylightBias = -60;
    f.Slots[3].ZoneInfo.DaylightDate = win::SYSTEMTIME{0, 3, 0, 5, 2, 0, 0, 0};
    f.Slots[3].ZoneInfo.StandardDate = win::SYSTEMTIME{0, 10, 0, 5, 3, 0, 0, 0};

    // The event loop runs between ticks in the program; here it runs every so
    // often, so that what a tick posts is delivered as it would be.
    auto run = [&](long ticks) {
        for (long i = 0; i < ticks; ++i) {
            running.advance();
            f.Timer1Timer();
            if (i % 64 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    };
    run(kWarmUpTicks);
    const long heapBefore = heapInUse();
    const long residentBefore = residentKiB();
    run(kTicks);
    const long heapAfter = heapInUse();
    const long residentAfter = residentKiB();
    setClockSource(&clock);

    std::printf("%ld ticks: heap %ld -> %ld bytes (%+ld), resident %ld -> %ld KiB\n", kTicks,
                heapBefore, heapAfter, heapAfter - heapBefore, residentBefore, residentAfter);
    // Less than a byte for every hundred ticks: no tick keeps anything.
    EXPECT_LT(heapAfter - heapBefore, kTicks / 100);
    // The ticks really ran, on to the end: 1,358,000 ticks of 450 ms are 7 days, 1 hour
    // and 45 minutes, to 01:45 UTC on 4 April, 02:45 in summer time since 31 March;
    // under the sanitizers 200,000 ticks reach 01:00 UTC on 29 March, still winter.
    EXPECT_EQ(f.Label9->text().toStdString(), test_support::kUnderAddressSanitizer ? "01:00:00" : "02:45:00");
}
