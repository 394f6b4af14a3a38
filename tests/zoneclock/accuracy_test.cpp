// Every zone the program lists, built for the current and the next year, against
// the system tz database at every half hour of the zone's year.

#include "support/instants.h"
#include "support/system_tz.h"
#include "tz/system_clock.h"
#include "tz/zone_builder.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char *kWindowsZones = "/usr/share/unicode/cldr/common/supplemental/windowsZones.xml";

struct ListedZone {
    std::string windowsName;
    std::string ianaId;
    std::optional<int> displayOffsetMinutes;
};

// The "(UTC±hh:mm)" of a group's comment, in minutes east; "(UTC)" is zero.
std::optional<int> displayOffset(const std::string &comment)
{
    static const std::regex offset(R"(\(UTC(([+-])(\d\d):(\d\d))?\))");
    std::smatch m;
    if (!std::regex_search(comment, m, offset))
        return std::nullopt;
    if (!m[1].matched)
        return 0;
    const int minutes = std::stoi(m[3]) * 60 + std::stoi(m[4]);
    return m[2] == "-" ? -minutes : minutes;
}

std::vector<ListedZone> listedZones()
{
    std::vector<ListedZone> zones;
    std::ifstream in(kWindowsZones);
    static const std::regex mapZone(R"re(<mapZone other="([^"]+)" territory="001" type="([^"]+)"/>)re");
    std::optional<int> offset;
    for (std::string line; std::getline(in, line);) {
        if (line.find("<!--") != std::string::npos) {
            offset = displayOffset(line);
            continue;
        }
        std::smatch m;
        if (std::regex_search(line, m, mapZone))
            zones.push_back(ListedZone{m[1], m[2], offset});
    }
    return zones;
}

int currentYear()
{
    const DecodedDateTime now =
        DecodeDateTime(DateTimeOf(Instant{std::chrono::milliseconds{utcMillisecondsSinceEpoch()}}));
    return now.year;
}

struct YearResult {
    int checked = 0;
    int mismatches = 0;
    std::int64_t firstMismatch = 0;
    int changes = 0;
    std::set<long> offsets;
};

YearResult compareYear(const win::TIME_ZONE_INFORMATION &info, const std::string &ianaId, int year)
{
    YearResult r;
    const systemtz::ScopedTz tz(ianaId);
    // The record's year is the zone's own: the year its clock reads, standard or
    // daylight time as in force at each turn of the year. Outside it a record states
    // the neighbouring years only as far as their rules repeat.
    const std::int64_t yearStart = systemtz::yearStartUtc(year), yearEnd = systemtz::yearStartUtc(year + 1);
    const std::int64_t from = yearStart - systemtz::offsetAt(yearStart);
    const std::int64_t to = yearEnd - systemtz::offsetAt(yearEnd - 1);
    std::vector<std::int64_t> instants;
    for (std::int64_t t = from; t < to; t += 1800)
        instants.push_back(t);
    // The offset holds between two changes, so the scan that found them gives it.
    const std::vector<std::int64_t> changes = systemtz::offsetChanges(from, to);
    std::vector<long> offsetAfter;
    for (std::int64_t c : changes) {
        offsetAfter.push_back(systemtz::offsetAt(c));
        instants.push_back(c - 1);
        instants.push_back(c);
        instants.push_back(c + 86'400);
    }
    const long initialOffset = systemtz::offsetAt(from);
    r.changes = static_cast<int>(changes.size());
    r.offsets.insert(initialOffset);
    r.offsets.insert(offsetAfter.begin(), offsetAfter.end());
    for (std::int64_t t : instants) {
        const auto after = std::upper_bound(changes.begin(), changes.end(), t) - changes.begin();
        const long offset =
            t >= to ? systemtz::offsetAt(t) : (after == 0 ? initialOffset : offsetAfter[after - 1]);
        const Instant got = test_support::wallClockAt(info, t);
        const Instant want = instantOfUnixSeconds(t + offset);
        ++r.checked;
        if (got != want && r.mismatches++ == 0)
            r.firstMismatch = t;
    }
    return r;
}

TEST(Accuracy, EveryListedZoneAgreesWithTheSystemTzDatabase)
{
    const std::vector<ListedZone> zones = listedZones();
    if (zones.empty())
        GTEST_SKIP() << "no zone list at " << kWindowsZones;
    const int year = currentYear();
    int checkedZones = 0;
    for (int y : {year, year + 1}) {
        std::printf("Zones checked for %d:", y);
        for (const ListedZone &z : zones) {
            const auto built = BuildZoneRecord(z.ianaId, y, z.displayOffsetMinutes);
            if (!built) {
                std::printf("\n  %s (%s): no zone file, left out", z.windowsName.c_str(), z.ianaId.c_str());
                continue;
            }
            const YearResult r = compareYear(built->info, z.ianaId, y);
            ++checkedZones;
            std::printf(" %s", z.ianaId.c_str());
            // One yearly daylight period states at most two changes between two offsets.
            const bool representable = r.changes <= 2 && r.offsets.size() <= 2;
            if (representable) {
                EXPECT_EQ(r.mismatches, 0)
                    << z.ianaId << " in " << y << ": " << r.mismatches << " of " << r.checked
                    << " instants wrong, first at " << r.firstMismatch << " UTC seconds";
            } else {
                std::printf("\n  %s in %d: %d changes between %zu offsets, more than one yearly "
                            "period states; %d of %d instants differ (first at %lld)\n",
                            z.ianaId.c_str(), y, r.changes, r.offsets.size(), r.mismatches, r.checked,
                            static_cast<long long>(r.firstMismatch));
            }
        }
        std::printf("\n");
    }
    EXPECT_GT(checkedZones, 100);
}

} // namespace
