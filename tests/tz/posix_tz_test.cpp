/*
 * Checks POSIX TZ rules in two stages: ParsePosixTz turns a text into names, offsets and date
 * rules, and PosixChangesInYear turns a parsed rule into the two UTC instants of one year. The
 * tables are walked in loops that trace each row's text, so a failure names its rule. A malformed
 * text must give no result at all.
 */
#include "tz/posix_tz.h"

#include <gtest/gtest.h>

namespace {

using Kind = PosixDateRule::Kind;

// Offsets are seconds east, the opposite of the sign in the text: EST5 gives -5 * 3600 = -18000.
// Where daylightName is null the loop stops after hasDst, so the row's later values are fillers.
struct ParseCase {
    const char *text;
    const char *standardName;
    int standardOffset; // seconds east
    const char *daylightName; // nullptr: no daylight time
    int daylightOffset;
    Kind startKind;
    int startA, startB, startC; // Mm.w.d, or the day number in startA
    int startTime;
    int endA, endB, endC;
    int endTime;
};

TEST(PosixTz, ParsesTheFormsZoneFilesUse)
{
    // A daylight offset left out is one hour ahead of standard (-18000 + 3600 = -14400), and a
    // time left out is 02:00, or 7200. A time may be negative or pass 24 hours: /-1 gives -3600
    // and /26 gives 93600.
    const ParseCase cases[] = {
        {"EST5EDT,M3.2.0,M11.1.0", "EST", -18000, "EDT", -14400, Kind::MonthWeekDay, 3, 2, 0, 7200, 11, 1, 0, 7200},
        {"GMT0BST,M3.5.0/1,M10.5.0", "GMT", 0, "BST", 3600, Kind::MonthWeekDay, 3, 5, 0, 3600, 10, 5, 0, 7200},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", "+1030", 37800, "+11", 39600, Kind::MonthWeekDay, 10, 1, 0, 7200, 4, 1, 0, 7200},
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", "+1245", 45900, "+1345", 49500, Kind::MonthWeekDay, 9, 5, 0, 9900, 4, 1, 0, 13500},
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", "-04", -14400, "-03", -10800, Kind::MonthWeekDay, 9, 1, 6, 86400, 4, 1, 6, 86400},
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", "-02", -7200, "-01", -3600, Kind::MonthWeekDay, 3, 5, 0, -3600, 10, 5, 0, 0},
        {"IST-2IDT,M3.4.4/26,M10.5.0", "IST", 7200, "IDT", 10800, Kind::MonthWeekDay, 3, 4, 4, 93600, 10, 5, 0, 7200},
        {"IST-1GMT0,M10.5.0,M3.5.0/1", "IST", 3600, "GMT", 0, Kind::MonthWeekDay, 10, 5, 0, 7200, 3, 5, 0, 3600},
        {"EST5EDT,0/0,J365/25", "EST", -18000, "EDT", -14400, Kind::ZeroBased, 0, 0, 0, 0, 365, 0, 0, 90000},
        {"AAA3BBB,J60/+167:59:59,300/-167", "AAA", -10800, "BBB", -7200, Kind::Julian, 60, 0, 0, 604799, 300, 0, 0, -601200},
        {"<+0545>-5:45", "+0545", 20700, nullptr, 0, Kind::MonthWeekDay, 0, 0, 0, 0, 0, 0, 0, 0},
        {"UTC0", "UTC", 0, nullptr, 0, Kind::MonthWeekDay, 0, 0, 0, 0, 0, 0, 0, 0},
        // Without a rule the customary United States one applies.
        {"CET-1CEST", "CET", 3600, "CEST", 7200, Kind::MonthWeekDay, 3, 2, 0, 7200, 11, 1, 0, 7200},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.text);
        const auto tz = ParsePosixTz(c.text);
        ASSERT_TRUE(tz);
        EXPECT_EQ(tz->standardName, c.standardName);
        EXPECT_EQ(tz->standardOffsetSeconds, c.standardOffset);
        EXPECT_EQ(tz->hasDst, c.daylightName != nullptr);
        if (!c.daylightName)
            continue;
        EXPECT_EQ(tz->daylightName, c.daylightName);
        EXPECT_EQ(tz->daylightOffsetSeconds, c.daylightOffset);
        EXPECT_EQ(tz->start.kind, c.startKind);
        if (c.startKind == Kind::MonthWeekDay) {
            EXPECT_EQ(tz->start.month, c.startA);
            EXPECT_EQ(tz->start.week, c.startB);
            EXPECT_EQ(tz->start.weekday, c.startC);
            EXPECT_EQ(tz->end.month, c.endA);
            EXPECT_EQ(tz->end.week, c.endB);
            EXPECT_EQ(tz->end.weekday, c.endC);
        } else {
            EXPECT_EQ(tz->start.day, c.startA);
            EXPECT_EQ(tz->end.day, c.endA);
        }
        EXPECT_EQ(tz->start.timeSeconds, c.startTime);
        EXPECT_EQ(tz->end.timeSeconds, c.endTime);
    }
}

TEST(PosixTz, RefusesMalformedRules)
{
    // A name needs three characters, inside brackets too; an offset is required, and a start date
    // needs an end date. Weeks run from 1 to 5, weekdays from 0 to 6, J days from 1 to 365, and a
    // change's hour stays below 168. Text left over after a whole rule is refused.
    for (const char *text :
         {"", "ES5", "EST", "EST5EDT,M3.2.0", "EST5EDT,M3.2.0,M11.1.0,", "EST5EDT,M13.1.0,M11.1.0",
          "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.0.0,M11.1.0", "EST5EDT,M3.2.7,M11.1.0",
          "EST5EDT,J0,J365", "EST5EDT,J366,J365", "EST5EDT,366,0", "EST5EDT,M3.2.0/168,M11.1.0",
          "EST25", "EST5:60", "<+05", "<+5>-5", "EST5EDT;M3.2.0,M11.1.0", "EST5EDT,M3.2.0,M11.1.0x",
          "EST99999999999999999999", "EST5EDT,M3.2.0/1:2:3:4,M11.1.0", "EST 5"}) {
        EXPECT_FALSE(ParsePosixTz(text)) << text;
    }
}

struct YearCase {
    const char *text;
    int year;
    std::int64_t startUtc, endUtc;
};

TEST(PosixTz, ChangesOfAYear)
{
    // Each change is read on the clock in force before it: 02:00 at -05 is 07:00 UTC in March,
    // 02:00 at -04 is 06:00 UTC in November. The end can precede the start within the year, as in
    // the -04 row. In the last row, 29 February 00:00 at +01 is 28 February 23:00 UTC.
    const YearCase cases[] = {
        // 8 March 2026 07:00 UTC, 1 November 2026 06:00 UTC
        {"EST5EDT,M3.2.0,M11.1.0", 2026, 1772953200, 1793512800},
        // Week 5 is the last Sunday: 29 March and 25 October 2026, 01:00 UTC
        {"GMT0BST,M3.5.0/1,M10.5.0", 2026, 1774746000, 1792890000},
        // 24:00 of Saturday 5 September 2026 at -04 = 6 September 04:00 UTC;
        // 24:00 of Saturday 4 April 2026 at -03 = 5 April 03:00 UTC
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", 2026, 1788667200, 1775358000},
        // -1:00 on the last Sunday of March: Saturday 28 March 23:00 at -02 = 29 March 01:00 UTC
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 2026, 1774746000, 1792890000},
        // 26:00 on the fourth Thursday (26 March) = Friday 27 March 02:00 at +02
        {"IST-2IDT,M3.4.4/26,M10.5.0", 2026, 1774569600, 1792882800},
        // J60 is 1 March even in a leap year; zero-based 59 is 29 February in one.
        {"AAA0BBB,J60/0,59/0", 2024, 1709251200, 1709161200},
    };
    for (const YearCase &c : cases) {
        SCOPED_TRACE(c.text);
        const auto tz = ParsePosixTz(c.text);
        ASSERT_TRUE(tz);
        const PosixYearChanges changes = PosixChangesInYear(*tz, c.year);
        EXPECT_EQ(changes.daylightStartUtc, c.startUtc);
        EXPECT_EQ(changes.daylightEndUtc, c.endUtc);
    }
}

} // namespace
