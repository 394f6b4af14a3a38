#include "tz/posix_tz.h"
#include "tz/tzif.h"
#include "tz/zone_builder.h"
#include "support/instants.h"
#include "support/system_tz.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"

#include "support/pinned_tz.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

// A yearly change in the terms of SYSTEMTIME: dayOfWeek counts from 0 for Sunday, and week is the
// how-manieth such day of the month, with 5 for the last. The time is read on the clock in force
// before the change.
struct Rule {
    int month, dayOfWeek, week, hour, minute, second, millisecond;
};

// preferredMinutes is an offset east of UTC, while bias has the opposite sign: New York prefers
// -300 and has bias 300. daylightBias is added to bias, so 300 - 60 = 240 minutes behind UTC in
// summer.
struct ZoneCase {
    const char *name;
    const char *zone;
    std::optional<int> preferredMinutes;
    int bias, daylightBias;
    Rule daylightDate; // month 0: no rules
    Rule standardDate;
    // The record cannot state the whole year: instants before this are not checked.
    std::int64_t checkedFrom = std::numeric_limits<std::int64_t>::min();
};

// Week numbers and the dates of Ramadan differ from year to year, so the expected rules of the big
// table hold for this year alone.
constexpr int kYear = 2026;
constexpr Rule kNone{0, 0, 0, 0, 0, 0, 0};

void expectRule(const win::SYSTEMTIME &st, const Rule &r, const char *which)
{
    SCOPED_TRACE(which);
    // Year 0 marks a rule that recurs by weekday; with a year set, wDay would mean a day of the
    // month instead of a week.
    EXPECT_EQ(st.wYear, 0);
    EXPECT_EQ(st.wMonth, r.month);
    // Month 0 means the record has no rule, and the other fields then carry no meaning.
    if (r.month == 0)
        return;
    EXPECT_EQ(st.wDayOfWeek, r.dayOfWeek);
    EXPECT_EQ(st.wDay, r.week);
    EXPECT_EQ(st.wHour, r.hour);
    EXPECT_EQ(st.wMinute, r.minute);
    EXPECT_EQ(st.wSecond, r.second);
    EXPECT_EQ(st.wMilliseconds, r.millisecond);
}

// The record's local time at t against the system's, at each of the year's
// changes (a second before, at it, a day after) and in the middle of the year.
void expectRecordAgreesWithSystem(const win::TIME_ZONE_INFORMATION &info, const std::string &zone,
                                  std::int64_t checkedFrom)
{
    // Set before the first question to the system, since offsetChanges and offsetAt answer for the
    // zone the process is in.
    const systemtz::ScopedTz tz(zone);
    const std::int64_t from = systemtz::yearStartUtc(kYear);
    const std::int64_t to = systemtz::yearStartUtc(kYear + 1);
    std::vector<std::int64_t> instants{from, from + (to - from) / 2, to - 1};
    for (std::int64_t c : systemtz::offsetChanges(from, to)) {
        // The last second of the old offset and the first of the new one: a rule that is an hour
        // out fails at one of them.
        instants.push_back(c - 1);
        instants.push_back(c);
        instants.push_back(c + 86'400);
    }
    for (std::int64_t t : instants) {
        if (t < checkedFrom)
            continue;
        const Instant got = test_support::wallClockAt(info, t);
        // Local time is held as if it were UTC, so adding the offset to t gives the wall clock
        // that the record must show.
        const Instant want = instantOfUnixSeconds(t + systemtz::offsetAt(t));
        EXPECT_EQ(got, want) << zone << " at " << t << ": off by " << (got - want).count() / 60000 << " min";
    }
}

TEST(ZoneBuilder, RealZonesIn2026)
{
    const test_support::PinnedZones pinned;
    // Some dates change form on the way into a record. Hour 24 cannot be stated, so Santiago's
    // midnight becomes the last millisecond of Saturday. Nuuk's change at 01:00 UTC on 29 March is
    // 23:00 on Saturday the 28th at -02, the month's last Saturday, hence week 5. Jerusalem's
    // 26:00 on Thursday 26 March is 02:00 on Friday the 27th, which is both the fourth and the
    // last Friday.
    const ZoneCase cases[] = {
        {"America/New_York: second Sunday of March, first of November", "America/New_York", -300,
         300, -60, {3, 0, 2, 2, 0, 0, 0}, {11, 0, 1, 2, 0, 0, 0}},
        {"Europe/London: last Sundays at 01:00 GMT and 02:00 BST", "Europe/London", 0,
         0, -60, {3, 0, 5, 1, 0, 0, 0}, {10, 0, 5, 2, 0, 0, 0}},
        {"Australia/Sydney: period across the turn of the year", "Australia/Sydney", 600,
         -600, -60, {10, 0, 1, 2, 0, 0, 0}, {4, 0, 1, 3, 0, 0, 0}},
        {"Australia/Lord_Howe: 30-minute daylight shift", "Australia/Lord_Howe", 630,
         -630, -30, {10, 0, 1, 2, 0, 0, 0}, {4, 0, 1, 2, 0, 0, 0}},
        {"Pacific/Chatham: changes at 02:45 and 03:45", "Pacific/Chatham", 765,
         -765, -60, {9, 0, 5, 2, 45, 0, 0}, {4, 0, 1, 3, 45, 0, 0}},
        {"America/Santiago: 24:00 written as 23:59:59.999 of the Saturday", "America/Santiago", -240,
         240, -60, {9, 6, 1, 23, 59, 59, 999}, {4, 6, 1, 23, 59, 59, 999}},
        // The display name's -03:00 is none of the year's offsets: -02:00 is standard.
        {"America/Nuuk: -1:00 on the last Sunday of March falls on the Saturday", "America/Nuuk", -180,
         120, -60, {3, 6, 5, 23, 0, 0, 0}, {10, 0, 5, 0, 0, 0, 0}},
        {"Asia/Jerusalem: 26:00 on the fourth Thursday is the last Friday at 02:00", "Asia/Jerusalem", 120,
         -120, -60, {3, 5, 5, 2, 0, 0, 0}, {10, 0, 5, 2, 0, 0, 0}},
        {"Asia/Kathmandu: no daylight time", "Asia/Kathmandu", 345, -345, 0, kNone, kNone},
        {"Asia/Kolkata: no daylight time", "Asia/Kolkata", 330, -330, 0, kNone, kNone},
        {"Pacific/Apia: 13 hours east, no daylight time since 2021", "Pacific/Apia", 780, -780, 0, kNone, kNone},
        {"Europe/Dublin: winter time as daylight time behind the display name's standard",
         "Europe/Dublin", 0, 0, -60, {3, 0, 5, 1, 0, 0, 0}, {10, 0, 5, 2, 0, 0, 0}},
        {"Europe/Dublin without a display name: summer time standard, as the zone file says",
         "Europe/Dublin", std::nullopt, -60, 60, {10, 0, 5, 2, 0, 0, 0}, {3, 0, 5, 1, 0, 0, 0}},
        // Ramadan 2026: +00 from 15 February 03:00 to 22 March 02:00.
        {"Africa/Casablanca: Ramadan as a daylight period behind standard time", "Africa/Casablanca", 60,
         -60, 60, {2, 0, 3, 3, 0, 0, 0}, {3, 0, 4, 2, 0, 0, 0}},
    };
    for (const ZoneCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto built = BuildZoneRecord(c.zone, kYear, c.preferredMinutes);
        ASSERT_TRUE(built);
        const win::TIME_ZONE_INFORMATION &info = built->info;
        EXPECT_EQ(info.Bias, c.bias);
        EXPECT_EQ(built->standardOffsetMinutes, -c.bias);
        // Bias alone has to state standard time, so that DaylightBias is the whole difference
        // between the two clocks.
        EXPECT_EQ(info.StandardBias, 0);
        EXPECT_EQ(info.DaylightBias, c.daylightBias);
        expectRule(info.DaylightDate, c.daylightDate, "DaylightDate");
        expectRule(info.StandardDate, c.standardDate, "StandardDate");
        // The record's own names stay empty; abbreviations come through the separate
        // ZoneAbbreviations argument.
        EXPECT_EQ(info.StandardName[0], 0);
        EXPECT_EQ(info.DaylightName[0], 0);
        expectRecordAgreesWithSystem(info, c.zone, c.checkedFrom);
    }
}

TEST(ZoneBuilder, CasablancaRamadanAsNegativeDaylightTime)
{
    const test_support::PinnedZones pinned;
    // 2025: +00 from 23 February to 6 April, +01 otherwise.
    for (std::optional<int> preferred : {std::optional<int>(60), std::optional<int>()}) {
        const auto built = BuildZoneRecord("Africa/Casablanca", 2025, preferred);
        ASSERT_TRUE(built);
        EXPECT_EQ(built->info.Bias, -60);
        EXPECT_EQ(built->info.DaylightBias, 60);
        // 23 February 2025 is the fourth Sunday and also the last, and is stated as week 5. In the
        // 2026 table 22 March is the fourth of five Sundays, and stays week 4.
        expectRule(built->info.DaylightDate, {2, 0, 5, 3, 0, 0, 0}, "DaylightDate");
        expectRule(built->info.StandardDate, {4, 0, 1, 2, 0, 0, 0}, "StandardDate");
    }
    // Preferring +00 turns the roles round: +01 is then the daylight offset.
    const auto built = BuildZoneRecord("Africa/Casablanca", 2025, 0);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->info.Bias, 0);
    EXPECT_EQ(built->info.DaylightBias, -60);
    // The two dates swap places but keep their hours, because each is still read on the clock that
    // runs before the change: 02:00 at +00 in April, 03:00 at +01 in February.
    expectRule(built->info.DaylightDate, {4, 0, 1, 2, 0, 0, 0}, "DaylightDate");
    expectRule(built->info.StandardDate, {2, 0, 5, 3, 0, 0, 0}, "StandardDate");
}

TEST(ZoneBuilder, FooterOnlyZoneFollowsItsRule)
{
    // A zone that is its rule alone, as TZ="EST5EDT,M3.2.0,M11.1.0" gives it.
    TzifZone zone;
    zone.version = 2;
    // With no transitions in the zone, both the daylight offset and the dates for 2030 can come
    // only from the footer.
    zone.types.push_back(TzifType{-18000, false, "EST"});
    zone.footer = "EST5EDT,M3.2.0,M11.1.0";
    ZoneAbbreviations names;
    const auto built = BuildZoneRecordFromZone(zone, 2030, std::nullopt, &names);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->info.Bias, 300);
    EXPECT_EQ(built->info.DaylightBias, -60);
    expectRule(built->info.DaylightDate, {3, 0, 2, 2, 0, 0, 0}, "DaylightDate");
    expectRule(built->info.StandardDate, {11, 0, 1, 2, 0, 0, 0}, "StandardDate");
    EXPECT_EQ(names.standard, "EST");
    EXPECT_EQ(names.daylight, "EDT");
}

TEST(ZoneBuilder, YearWithOneChangeOnly)
{
    // Daylight time kept from 1 April for good: the period runs to the year's end.
    TzifZone zone;
    zone.types = {TzifType{3600, false, "AAA"}, TzifType{7200, true, "BBB"}};
    zone.transitionTimes = {1775001600}; // 1 April 2026 00:00 UTC
    zone.transitionTypes = {1};
    const auto built = BuildZoneRecordFromZone(zone, 2026);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->info.Bias, -60);
    EXPECT_EQ(built->info.DaylightBias, -60);
    // 00:00 UTC is 01:00 at +01, and 1 April 2026 is the month's first Wednesday.
    expectRule(built->info.DaylightDate, {4, 3, 1, 1, 0, 0, 0}, "DaylightDate");
    // The first Thursday of January 2026 is the 1st, so standard time starts with the year and
    // daylight time, once begun in April, meets no end before the year is out.
    expectRule(built->info.StandardDate, {1, 4, 1, 0, 0, 0, 0}, "StandardDate");
    // One hour into the year, both sides of the change, and the last second of the year in UTC,
    // each with its offset in minutes.
    for (auto [t, offset] : {std::pair{1767225600 + 3600, 60}, {1775001599, 60}, {1775001600, 120},
                             {1798761599, 120}}) {
        EXPECT_EQ(test_support::wallClockAt(built->info, t), instantOfUnixSeconds(t + offset * 60)) << t;
    }
}

// The record against the system's zone (set by the caller) over [from, to): every
// half hour, and both sides of each change.
void expectSystemTimeEveryHalfHour(const win::TIME_ZONE_INFORMATION &info, std::int64_t from, std::int64_t to)
{
    // The last second lies off the half-hour grid and is added by hand. The list is not sorted,
    // which does no harm as each instant is checked by itself.
    std::vector<std::int64_t> instants{from, to - 1};
    for (std::int64_t t = from; t < to; t += 1800)
        instants.push_back(t);
    for (std::int64_t change : systemtz::offsetChanges(from, to)) {
        instants.push_back(change - 1);
        instants.push_back(change);
    }
    for (std::int64_t t : instants) {
        const Instant got = test_support::wallClockAt(info, t);
        const Instant want = instantOfUnixSeconds(t + systemtz::offsetAt(t));
        // Stops at the first difference: a year has some 17,500 half hours, and a wrong rule would
        // fail at thousands of them.
        ASSERT_EQ(got, want) << "at " << t << ": off by " << (got - want).count() / 60000 << " min";
    }
}

TEST(ZoneBuilder, GreenlandIn2023IsRightFromTheYearsFirstInstant)
{
    const test_support::PinnedZones pinned;
    // America/Nuuk: -03 until 26 March 2023 01:00 UTC, -02 after. Named -02, the
    // record's "daylight" -03 is under way when the year begins.
    const auto built = BuildZoneRecord("America/Nuuk", 2023, -120);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->info.Bias, 120);
    EXPECT_EQ(built->info.DaylightBias, 60);
    // 01:00 UTC on 26 March is 22:00 on Saturday the 25th at -03, the clock in force until then.
    expectRule(built->info.StandardDate, {3, 6, 5, 22, 0, 0, 0}, "StandardDate");
    // 31 December 2023 is the last Sunday of the month. Daylight time starting in the year's last
    // millisecond makes the period wrap round, so that it is already running on 1 January.
    expectRule(built->info.DaylightDate, {12, 0, 5, 23, 59, 59, 999}, "DaylightDate");

    // Every half hour of the year, as UTC reads it and as the zone's standard clock
    // reads it, and both sides of the change.
    const systemtz::ScopedTz tz("America/Nuuk");
    // At -02 the local year ends at 02:00 UTC on 1 January 2024, hence the two extra hours.
    expectSystemTimeEveryHalfHour(built->info, systemtz::yearStartUtc(2023), systemtz::yearStartUtc(2024) + 2 * 3600);
}

TEST(ZoneBuilder, SummerTimeKeptAcrossNewYearIsRightAtBothEndsOfEachYear)
{
    const test_support::PinnedZones pinned;
    // America/Havana (pinned as tzdata 2026f has it): -05 until 8 March 2026, -04
    // from then to 7 November 2027. 2026 starts daylight time and does not end it;
    // 2027 begins in it.
    const systemtz::ScopedTz tz("America/Havana");
    // Each year has its own record, and the change it lacks is put in the last millisecond of 31
    // December: a Thursday in 2026, where it ends daylight time, and a Friday in 2027, where it
    // starts it. Both days are the fifth of their kind in the month, so the week is 5.
    struct Case {
        int year;
        Rule daylight, standard;
    } cases[] = {
        {2026, {3, 0, 2, 0, 0, 0, 0}, {12, 4, 5, 23, 59, 59, 999}},
        {2027, {12, 5, 5, 23, 59, 59, 999}, {11, 0, 1, 1, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        const auto built = BuildZoneRecord("America/Havana", c.year, -300);
        ASSERT_TRUE(built);
        EXPECT_EQ(built->info.Bias, 300);
        EXPECT_EQ(built->info.DaylightBias, -60);
        expectRule(built->info.DaylightDate, c.daylight, "DaylightDate");
        expectRule(built->info.StandardDate, c.standard, "StandardDate");
        expectSystemTimeEveryHalfHour(built->info, systemtz::yearStartUtc(c.year), systemtz::yearStartUtc(c.year + 1));
    }
}

TEST(ZoneBuilder, ZoneInfoDirFollowsTzdir)
{
    const char *old = std::getenv("TZDIR");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv or
    // unsetenv has run.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("TZDIR", "/some/where", 1);
    // The slash at the end is added, so a zone's name can be appended directly.
    EXPECT_EQ(zoneInfoDir(), "/some/where/");
    ::unsetenv("TZDIR");
    EXPECT_EQ(zoneInfoDir(), "/usr/share/zoneinfo/");
    // If TZDIR was not set at the start, the unsetenv above has already restored that state. The
    // checks are EXPECTs, so a failure still gets here.
    if (saved)
        ::setenv("TZDIR", saved->c_str(), 1);
}

} // namespace
