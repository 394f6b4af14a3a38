// A wall-clock time read as an instant, on the pinned zones: once, never (spring
// changes, half-hour ones, a skipped day) or twice (autumn changes).
#include "zoneclock/local_moment.h"

#include "tz/zone_builder.h"
#include "tz/tzif.h"
#include "tz/zone_history.h"
#include "support/pinned_tz.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TDateTime at(int year, int month, int day, int hour, int minute)
{
    return EncodeDateTime(year, month, day, hour, minute);
}

// A pinned zone's offset at any instant, from its whole timeline.
OffsetAt offsetsOf(const std::string &zoneName)
{
    const auto zone = ParseTzif(*readZoneFile(std::string(test_support::pinnedZoneDir()) + zoneName));
    const auto spans =
        ZoneOffsetsBetween(*zone, instantOfUnixSeconds(-2'000'000'000), instantOfUnixSeconds(4'000'000'000));
    std::map<Instant, int> offsets; // from -> minutes east
    for (const OffsetSpan &span : *spans)
        offsets[span.from] = span.offsetSeconds / 60;
    return [offsets](Instant utc) { return std::prev(offsets.upper_bound(utc))->second; };
}

std::string text(Instant t);

std::string text(TDateTime t)
{
    const CalendarFields f = DecodeDateTime(t);
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d", f.year, f.month, f.day, f.hour, f.minute);
    return out;
}

std::string text(Instant t) { return text(DateTimeOf(t)); }

TEST(ReadLocalTime, OnceNeverOrTwiceAroundEachKindOfChange)
{
    using Kind = LocalReading::Kind;
    const struct Case {
        const char *zone;
        TDateTime local;
        Kind kind;
        const char *utc, *later;               // UTC read; the second one of a fold
        const char *clockBefore, *clockAfter;  // the change's wall clock, either side
    } cases[] = {
        {"America/New_York", at(2026, 7, 1, 12, 0), Kind::Exact, "2026-07-01 16:00", "", "", ""},
        {"America/New_York", at(2026, 12, 31, 23, 59), Kind::Exact, "2027-01-01 04:59", "", "", ""},
        // Spring: 02:00 becomes 03:00, and 02:30 is read with the winter offset,
        // which is 03:30 summer time.
        {"America/New_York", at(2026, 3, 8, 2, 30), Kind::Gap, "2026-03-08 07:30", "",
         "2026-03-08 02:00", "2026-03-08 03:00"},
        {"America/New_York", at(2026, 3, 8, 2, 0), Kind::Gap, "2026-03-08 07:00", "",
         "2026-03-08 02:00", "2026-03-08 03:00"},
        {"America/New_York", at(2026, 3, 8, 3, 0), Kind::Exact, "2026-03-08 07:00", "", "", ""},
        {"America/New_York", at(2026, 3, 8, 1, 59), Kind::Exact, "2026-03-08 06:59", "", "", ""},
        // Autumn: 02:00 becomes 01:00, and 01:30 happens first in summer time.
        {"America/New_York", at(2026, 11, 1, 1, 30), Kind::Fold, "2026-11-01 05:30", "2026-11-01 06:30",
         "2026-11-01 02:00", "2026-11-01 01:00"},
        {"America/New_York", at(2026, 11, 1, 1, 0), Kind::Fold, "2026-11-01 05:00", "2026-11-01 06:00",
         "2026-11-01 02:00", "2026-11-01 01:00"},
        {"America/New_York", at(2026, 11, 1, 2, 0), Kind::Exact, "2026-11-01 07:00", "", "", ""},
        // Lord Howe moves by half an hour: 02:00 to 02:30 in October, back in April.
        {"Australia/Lord_Howe", at(2026, 10, 4, 2, 15), Kind::Gap, "2026-10-03 15:45", "",
         "2026-10-04 02:00", "2026-10-04 02:30"},
        {"Australia/Lord_Howe", at(2026, 4, 5, 1, 45), Kind::Fold, "2026-04-04 14:45", "2026-04-04 15:15",
         "2026-04-05 02:00", "2026-04-05 01:30"},
        // Samoa went from the end of 29 December 2011 to 31 December: the whole 30th
        // never happened there.
        {"Pacific/Apia", at(2011, 12, 30, 12, 0), Kind::Gap, "2011-12-30 22:00", "",
         "2011-12-30 00:00", "2011-12-31 00:00"},
        {"Pacific/Apia", at(2011, 12, 29, 23, 59), Kind::Exact, "2011-12-30 09:59", "", "", ""},
        {"Pacific/Apia", at(2011, 12, 31, 0, 0), Kind::Exact, "2011-12-30 10:00", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + text(c.local));
        const LocalReading r = ReadLocalTime(c.local, offsetsOf(c.zone));
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(text(r.utc), c.utc);
        EXPECT_EQ(r.later ? text(*r.later) : "", c.later);
        if (c.kind != Kind::Exact) {
            EXPECT_EQ(text(r.clockBefore), c.clockBefore);
            EXPECT_EQ(text(r.clockAfter), c.clockAfter);
            EXPECT_EQ(InstantOf(r.clockBefore) - r.changeUtc,
                      std::chrono::minutes{offsetsOf(c.zone)(r.changeUtc - std::chrono::seconds{1})});
        }
    }
}

TEST(ReadLocalTime, AZoneWithoutChangesReadsEveryTimeOnce)
{
    for (const int offset : {-720, -210, 0, 345, 840}) {
        const LocalReading r = ReadLocalTime(at(2026, 6, 1, 0, 0), [=](Instant) { return offset; });
        EXPECT_EQ(r.kind, LocalReading::Kind::Exact);
        EXPECT_EQ(r.utc, InstantOf(at(2026, 6, 1, 0, 0)) - std::chrono::minutes{offset});
    }
}

} // namespace
