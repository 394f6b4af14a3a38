// Records built for an instant: exact over the whole span they claim, on the pinned
// zone files, against the C library reading the same files.

#include "support/system_tz.h"
#include "base/civil.h"
#include "tz/zone_builder.h"
#include "tz/zone_history.h"
#include "support/pinned_tz.h"
#include "zoneclock/clock.h"
#include "zoneclock/record_span.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Compares zone records with the C library at sampled instants across the span each record claims.
// recordFor builds a record from a pinned zone file, and expectExactOverItsSpan checks it against
// helpers that take no zone name, so a ScopedTz for the same zone must be alive around that call.
// One test takes chosen instants with a least length for each span, another chains records from
// end to start over five years. The year here is a leap year's 366 days, so two of them are never
// shorter than two calendar years.
constexpr std::int64_t kYear = 366 * 86'400;

std::int64_t at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return civil::unixDaysFromDate(year, month, day) * 86'400 + hour * 3600 + minute * 60;
}

ZoneRecordSpan recordFor(const char *zoneName, std::int64_t t)
{
    const auto zone = ParseTzif(*readZoneFile(std::string(test_support::pinnedZoneDir()) + zoneName));
    // The window reaches two years to either side of t, and its end is passed on to RecordAround
    // together with the spans read for it.
    const auto spans = ZoneOffsetsBetween(*zone, instantOfUnixSeconds(t - 2 * kYear), instantOfUnixSeconds(t + 2 * kYear));
    return RecordAround(*spans, instantOfUnixSeconds(t + 2 * kYear), instantOfUnixSeconds(t));
}

int biasAt(const ZoneRecordSpan &r, std::int64_t t) { return ZoneBiasAt(r.info, instantOfUnixSeconds(t)); }

// tm_isdst is negative when the C library cannot tell, so only a positive value counts as daylight
// time.
bool libcDaylight(std::int64_t t)
{
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    ::localtime_r(&tt, &tm);
    return tm.tm_isdst > 0;
}

// The record against the zone at its span's ends, at both sides of every change
// inside, and every three hours between.
void expectExactOverItsSpan(const ZoneRecordSpan &r)
{
    const std::int64_t from = unixSecondsOf(r.validFrom);
    // validUntil is exclusive. Stepping back a millisecond, dropping the fraction and adding one
    // rounds it up to a whole second: 10.000 stays 10 and 10.500 becomes 11, so until - 1 still
    // lies inside the span.
    const std::int64_t until = unixSecondsOf(r.validUntil - std::chrono::milliseconds{1}) + 1;
    std::vector<std::int64_t> instants = {from, until - 1};
    for (const std::int64_t c : systemtz::offsetChanges(from, until)) {
        instants.push_back(c - 1);
        instants.push_back(c);
    }
    for (std::int64_t t = from; t < until; t += 3 * 3600)
        instants.push_back(t);
    for (const std::int64_t t : instants) {
        // Bias is in minutes and is what must be added to local time to get UTC, hence the sign
        // and the factor: a bias of 300 is an offset of -18000 seconds. A failed ASSERT leaves
        // only this helper; the calling test goes on.
        ASSERT_EQ(-biasAt(r, t) * 60, systemtz::offsetAt(t)) << "at " << t;
        // A zero month marks a record without daylight rules, which leaves no daylight flag to
        // compare; the offset is still checked.
        if (r.info.DaylightDate.wMonth != 0) {
            ASSERT_EQ(ZoneInDaylightAt(r.info, instantOfUnixSeconds(t)), libcDaylight(t))
                << "at " << t;
        }
    }
}

TEST(RecordAround, ExactOverTheWholeSpanItClaims)
{
    const test_support::PinnedZones pinned;
    struct Case {
        const char *what;
        const char *zone;
        std::int64_t t;
        std::int64_t spanAtLeastUntil; // the record lasts at least this long
    } cases[] = {
        {"America/New_York: summer, until the same date next spring", "America/New_York", at(2026, 7, 1), at(2027, 3, 8, 7)},
        {"America/New_York: winter across New Year", "America/New_York", at(2026, 12, 31, 23), at(2027, 11, 7, 6)},
        {"Australia/Sydney: summer across New Year", "Australia/Sydney", at(2026, 12, 31, 13), at(2027, 4, 3, 16)},
        {"Africa/Casablanca: three changes in 2030, first", "Africa/Casablanca", at(2030, 1, 2), at(2030, 1, 6)},
        {"Africa/Casablanca: three changes in 2030, last", "Africa/Casablanca", at(2030, 12, 31), at(2031, 1, 1)},
        {"Asia/Hebron: Ramadan break in 2011", "Asia/Hebron", at(2011, 8, 15), at(2011, 8, 30)},
        {"Asia/Colombo: standard offset change in 1996", "Asia/Colombo", at(1996, 6, 1), at(1996, 10, 25)},
        {"Australia/Lord_Howe: 1981", "Australia/Lord_Howe", at(1981, 6, 1), at(1981, 10, 25)},
        {"Europe/Dublin: negative daylight time", "Europe/Dublin", at(2026, 1, 10), at(2026, 3, 29, 1)},
        {"America/Santiago: 24:00 changes", "America/Santiago", at(2026, 5, 1), at(2026, 9, 6, 4)},
        {"Asia/Kolkata: one offset", "Asia/Kolkata", at(2026, 5, 1), at(2027, 5, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const systemtz::ScopedTz tz(c.zone);
        const ZoneRecordSpan r = recordFor(c.zone, c.t);
        EXPECT_TRUE(r.contains(instantOfUnixSeconds(c.t)));
        // Exactness alone would let a uselessly short span pass, so each case also sets a least
        // end.
        EXPECT_GE(r.validUntil, instantOfUnixSeconds(c.spanAtLeastUntil));
        expectExactOverItsSpan(r);
    }
}

TEST(RecordAround, EveryInstantOfAYearIsCoveredBySuccessiveRecords)
{
    // As a running clock sees it: each record leads to the next at its end.
    const test_support::PinnedZones pinned;
    for (const char *zoneName : {"Africa/Casablanca", "Asia/Hebron", "America/Santiago"}) {
        SCOPED_TRACE(zoneName);
        const systemtz::ScopedTz tz(zoneName);
        std::int64_t t = at(2026, 1, 1);
        int records = 0;
        while (t < at(2031, 1, 1)) {
            const ZoneRecordSpan r = recordFor(zoneName, t);
            ASSERT_TRUE(r.contains(instantOfUnixSeconds(t)));
            // A record ending at or before t would leave the walk below standing still and the
            // loop without an end.
            ASSERT_GT(r.validUntil, instantOfUnixSeconds(t));
            expectExactOverItsSpan(r);
            // The next record starts at the first whole second this one does not cover.
            t = unixSecondsOf(r.validUntil - std::chrono::milliseconds{1}) + 1;
            ++records;
        }
        // Four changes a year over five years would make about 20 records, so 40 leaves room.
        EXPECT_LT(records, 40); // about one a change, not one a tick
    }
}

TEST(FixedOffsetRecord, HoldsAtEveryInstant)
{
    // The argument is minutes ahead of UTC, so -210 is three and a half hours behind, and Bias
    // holds it with the opposite sign.
    const ZoneRecordSpan r = FixedOffsetRecord(-210);
    EXPECT_EQ(r.info.Bias, 210);
    EXPECT_EQ(r.info.DaylightDate.wMonth, 0);
    EXPECT_TRUE(r.contains(instantOfUnixSeconds(at(1970, 1, 1))));
    EXPECT_TRUE(r.contains(instantOfUnixSeconds(at(2099, 12, 31))));
    EXPECT_TRUE(r.contains(kFarPast));
    EXPECT_FALSE(r.contains(kFarFuture)); // the end of time is the span's end
}

} // namespace
