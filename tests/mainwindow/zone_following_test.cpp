// The running window across New Year and a jump of the clock: every panel shows
// what the tz database says, on the pinned zone files.

#include "pinned_catalogue.h"

#include "support/system_tz.h"
#include "catalog/tz_database_fill.h"
#include "tz/tz_database.h"
#include "support/pinned_tz.h"
#include "toolkit/widgets.h"
#include "support/zone_table.h"

#include <ctime>

using namespace mainwindow_test;

namespace {

using namespace test_support;

// "yyyy-mm-dd hh:mm:ss" of the zone's wall clock at t, as the C library has it.
std::string systemWallClock(const char *zone, std::time_t t)
{
    const systemtz::ScopedTz tz(zone);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

class ZoneFollowingTest : public PinnedCatalogueTest {};

TEST_F(ZoneFollowingTest, PanelsFollowTheZonesAcrossNewYearAndAJump)
{
    struct Slot {
        const char *keyName, *zone;
    } const bound[] = {{"Morocco Standard Time", "Africa/Casablanca"},
                       {"West Bank Standard Time", "Asia/Hebron"},
                       {"Pacific SA Standard Time", "America/Santiago"},
                       {"Lord Howe Standard Time", "Australia/Lord_Howe"}};
    std::string lines;
    for (const Slot &s : bound)
        lines += std::to_string(tableIndex(s.keyName)) + "\r\n";
    writeFile(settingsPath(), lines);
    TForm1 &f = start();
    f.Formats.shortDateFormat = "yyyy-mm-dd";
    f.Formats.dateSeparator = "-";
    f.Formats.leadingZeroItem = "1";
    f.Formats.clockItem = "1";

    // The clock crosses New Year, then is set ahead into Ramadan 2027 and October.
    const std::time_t ticks[] = {1798761599 /* 2026-12-31 23:59:59 */, 1798761600, 1802311200 /* 2027-02-11 */,
                                 1803261600 /* 2027-02-22 */, 1824372000 /* 2027-10-24 */};
    for (const std::time_t t : ticks) {
        clock.now = DateTimeOf(instantOfUnixSeconds(t));
        f.Timer1Timer();
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(bound[n].zone);
            const std::string shown =
                (f.dateLabels()[n]->text() + ' ' + f.timeLabels()[n]->text()).toStdString();
            EXPECT_EQ(shown, systemWallClock(bound[n].zone, t)) << "at " << t;
        }
    }
}

} // namespace
