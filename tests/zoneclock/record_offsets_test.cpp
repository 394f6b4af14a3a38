// The offsets a clock shows over a stretch, read off the records it follows one
// after another: each offset once, from the instant it starts.

#include "support/zone_rules.h"
#include "base/civil.h"
#include "zoneclock/record_offsets.h"
#include "zoneclock/record_span.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

Instant at(int year, int month, int day, int hour = 0)
{
    return instantOfUnixSeconds(civil::unixDaysFromDate(year, month, day) * 86'400 + hour * 3600);
}

using test_support::zoneWithRules;

// Central Europe's rules: last Sunday of March 02:00, last Sunday of October 03:00
// (31 March and 27 October 2024, 01:00 UTC both).
const win::TIME_ZONE_INFORMATION kBerlin = zoneWithRules(-60, -60, {0, 3, 0, 5, 2, 0, 0, 0}, {0, 10, 0, 5, 3, 0, 0, 0});

using Offsets = std::vector<std::pair<Instant, std::int32_t>>;

// The clock follows `first` until `switchAt`, then `second`.
Offsets offsetsFollowing(const win::TIME_ZONE_INFORMATION &first, const win::TIME_ZONE_INFORMATION &second,
                         Instant from, Instant switchAt, Instant to)
{
    const auto recordAt = [&](Instant t) {
        ZoneRecordSpan span;
        span.info = t < switchAt ? first : second;
        span.validFrom = t < switchAt ? kFarPast : switchAt;
        span.validUntil = t < switchAt ? switchAt : kFarFuture;
        return span;
    };
    Offsets offsets;
    for (const OffsetSpan &s : RecordOffsetsBetween(recordAt, from, to))
        offsets.emplace_back(s.from, s.offsetSeconds);
    return offsets;
}

TEST(RecordOffsetsBetween, ARecordThatKeepsTheOffsetGoesOnWithTheOneBefore)
{
    const Instant from = at(2024, 1, 1), to = at(2025, 1, 1);
    win::TIME_ZONE_INFORMATION plusOne{}, plusTwo{};
    plusOne.Bias = -60;
    plusTwo.Bias = -120;
    // Rules whose two changes fall on one instant: a daylight period of no length.
    const win::TIME_ZONE_INFORMATION tie = zoneWithRules(-60, -60, {0, 3, 0, 5, 2, 0, 0, 0}, {0, 3, 0, 5, 3, 0, 0, 0});
    struct Case {
        const char *what;
        const win::TIME_ZONE_INFORMATION &first, &second;
        Instant switchAt;
        Offsets offsets;
    } cases[] = {
        {"two records of +01:00", plusOne, plusOne, at(2024, 6, 1), {{from, 3600}}},
        {"from Berlin's rules to a fixed +02:00 in summer", kBerlin, plusTwo, at(2024, 6, 1),
         {{from, 3600}, {at(2024, 3, 31, 1), 7200}}},
        {"from a fixed +01:00 to Berlin's rules in winter", plusOne, kBerlin, at(2024, 2, 1),
         {{from, 3600}, {at(2024, 3, 31, 1), 7200}, {at(2024, 10, 27, 1), 3600}}},
        {"a daylight period of no length", tie, tie, to, {{from, 3600}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(offsetsFollowing(c.first, c.second, from, c.switchAt, to), c.offsets);
    }
}

} // namespace
