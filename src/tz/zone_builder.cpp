// A zone's record for one year, built from its TZif file.
#include "tz/zone_builder.h"

#include "base/civil.h"
#include "os/files.h"
#include "tz/posix_tz.h"
#include "tz/tzif.h"
#include "tz/zone_files.h"
#include "tz/zone_history.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
// Every zone's offset lies within a day of UTC: a timeline this far beyond the
// year holds every change whose wall clock reads a time of the year.
constexpr std::int64_t kYearMarginSeconds = 2 * kSecondsPerDay;

// Where a change the year lacks stands: at the year's first midnight or at its
// last, on the clock in force before it. The rules recur every year, so one at the
// last midnight has already happened in the year before and states a period that
// is under way when the year begins.
enum class Stands { Real, AtYearStart, AtYearEnd };

// A change of offset within the year, with the wall clock in force before it.
struct Change {
    std::int64_t at;
    std::int32_t beforeSeconds;
    std::int32_t afterSeconds;
    Stands stands = Stands::Real;
};

// A stretch of the year itself, clipped to it.
struct Segment {
    std::int64_t from, to;
    std::size_t span; // index into the timeline's spans
    std::int32_t offsetSeconds;
    bool isDst;
};

struct YearView {
    std::int64_t start = 0, end = 0; // the year's bounds as UTC seconds
    std::vector<Segment> segments;
    std::vector<Change> changes;
};

YearView viewYear(const std::vector<OffsetSpan> &spans, std::int64_t year)
{
    YearView v;
    v.start = civil::unixDaysFromDate(year, 1, 1) * kSecondsPerDay;
    v.end = civil::unixDaysFromDate(year + 1, 1, 1) * kSecondsPerDay;
    auto segment = [&](std::int64_t from, std::int64_t to, std::size_t i) {
        v.segments.push_back(Segment{from, to, i, spans[i].offsetSeconds, spans[i].isDst});
    };
    // A change belongs to the year in which the wall clock reads it.
    std::size_t current = 0;
    std::int64_t from = v.start;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const OffsetSpan &s = spans[i];
        // The year's record is stated in the file's whole seconds, as its timeline
        // was built.
        const std::int64_t at = unixSecondsOf(s.from);
        const std::int64_t wall = at + spans[i - 1].offsetSeconds;
        if (wall < v.start) {
            current = i;
            continue;
        }
        if (wall >= v.end)
            break;
        v.changes.push_back(Change{at, spans[i - 1].offsetSeconds, s.offsetSeconds});
        const std::int64_t to = std::clamp(at, v.start, v.end);
        if (to > from)
            segment(from, to, current);
        from = std::max(from, to);
        current = i;
    }
    if (v.end > from)
        segment(from, v.end, current);
    if (v.segments.empty())
        segment(v.start, v.end, current);
    return v;
}

bool yearHasOffset(const YearView &v, std::int32_t offset)
{
    return std::any_of(v.segments.begin(), v.segments.end(),
                       [&](const Segment &s) { return s.offsetSeconds == offset; });
}

// The display name's offset when the year has it, else the non-daylight offset
// in force in the middle of the year (the nearest one when daylight time holds then).
std::int32_t chooseStandard(const YearView &v, std::optional<int> preferredMinutes)
{
    if (preferredMinutes && yearHasOffset(v, *preferredMinutes * 60))
        return *preferredMinutes * 60;
    const std::int64_t middle = v.start + (v.end - v.start) / 2;
    const Segment *best = nullptr;
    std::int64_t bestDistance = 0;
    for (const Segment &s : v.segments) {
        const std::int64_t distance =
            middle < s.from ? s.from - middle : (middle >= s.to ? middle - s.to + 1 : 0);
        if (!s.isDst && (!best || distance < bestDistance)) {
            best = &s;
            bestDistance = distance;
        }
    }
    if (best)
        return best->offsetSeconds;
    for (const Segment &s : v.segments)
        if (s.from <= middle && middle < s.to)
            return s.offsetSeconds;
    return v.segments.front().offsetSeconds;
}

// The other offset of the year: the one in force longest when there are several.
std::optional<std::int32_t> chooseDaylight(const YearView &v, std::int32_t standard)
{
    std::vector<std::pair<std::int32_t, std::int64_t>> totals;
    for (const Segment &s : v.segments) {
        if (s.offsetSeconds == standard)
            continue;
        auto it = std::find_if(totals.begin(), totals.end(),
                               [&](const auto &p) { return p.first == s.offsetSeconds; });
        if (it == totals.end())
            totals.emplace_back(s.offsetSeconds, s.to - s.from);
        else
            it->second += s.to - s.from;
    }
    if (totals.empty())
        return std::nullopt;
    return std::max_element(totals.begin(), totals.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

std::int64_t overlap(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1)
{
    return std::max<std::int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
}

// How long, within the year, a record with daylight time from `start` to `end`
// (spanning the turn of the year when end comes first) would show the wrong offset.
std::int64_t mismatchSeconds(const YearView &v, std::int32_t daylight, std::int64_t start, std::int64_t end)
{
    std::int64_t actual = 0, shown = 0, both = 0;
    std::int64_t ranges[2][2] = {{start, end}, {0, 0}};
    if (start >= end) {
        ranges[0][0] = v.start;
        ranges[0][1] = end;
        ranges[1][0] = start;
        ranges[1][1] = v.end;
    }
    for (const auto &r : ranges)
        shown += overlap(r[0], r[1], v.start, v.end);
    for (const Segment &s : v.segments) {
        if (s.offsetSeconds != daylight)
            continue;
        actual += s.to - s.from;
        for (const auto &r : ranges)
            both += overlap(r[0], r[1], s.from, s.to);
    }
    return actual + shown - 2 * both;
}

struct ChosenChanges {
    Change start; // standard -> daylight
    Change end;   // daylight -> standard
};

// The pair of changes that one yearly daylight period can state. A year with one
// period has exactly one pair; a year with more (a zone that also moves its
// standard offset, or interrupts daylight time) gets the pair that is wrong for
// the shortest time. A year lacking one of the changes gets one at its start or
// its end (see Stands).
std::optional<ChosenChanges> chooseChanges(const YearView &v, std::int32_t standard, std::int32_t daylight)
{
    std::vector<Change> starts, ends;
    for (const Change &c : v.changes) {
        if (c.beforeSeconds == standard && c.afterSeconds == daylight)
            starts.push_back(c);
        else if (c.beforeSeconds == daylight && c.afterSeconds == standard)
            ends.push_back(c);
    }
    if (starts.empty() && ends.empty())
        return std::nullopt;
    // The change the year lacks is placed outside the year's UTC bounds, so that the
    // year's first and last hours keep the clock they really have. Written on the
    // clock in force before it (standard for a start, daylight for an end), the
    // year's first midnight comes before the year's first instant east of UTC, and
    // its last midnight after the year's last instant west of UTC: a year that
    // starts daylight time and keeps it (Cuba in 2026) ends it at 24:00 of 31
    // December west of UTC, and at the year's first midnight east of it.
    if (starts.empty())
        starts.push_back(standard < 0 ? Change{v.end - standard, standard, daylight, Stands::AtYearEnd}
                                      : Change{v.start - standard, standard, daylight, Stands::AtYearStart});
    if (ends.empty())
        ends.push_back(daylight < 0 ? Change{v.end - daylight, daylight, standard, Stands::AtYearEnd}
                                    : Change{v.start - daylight, daylight, standard, Stands::AtYearStart});
    std::optional<ChosenChanges> best;
    std::int64_t bestMismatch = 0;
    for (const Change &s : starts) {
        for (const Change &e : ends) {
            const std::int64_t m = mismatchSeconds(v, daylight, s.at, e.at);
            if (!best || m < bestMismatch) {
                best = ChosenChanges{s, e};
                bestMismatch = m;
            }
        }
    }
    return best;
}

// The change at the midnight that ends the year: 24:00 of the last such weekday
// of December, which in every earlier year falls in the last week of December too.
win::SYSTEMTIME ruleAtYearEnd(const Change &c)
{
    const std::int64_t lastDay = civil::floorDiv(c.at + c.beforeSeconds, kSecondsPerDay) - 1;
    win::SYSTEMTIME st;
    st.wMonth = 12;
    st.wDayOfWeek = static_cast<win::WORD>(civil::weekdayOfUnixDays(lastDay));
    st.wDay = 5;
    // 24:00 is written as 23:59:59.999 of the day it ends.
    st.wHour = 23;
    st.wMinute = 59;
    st.wSecond = 59;
    st.wMilliseconds = 999;
    return st;
}

// The change as it falls in its year: the weekday's occurrence in the month,
// 5 when it is the last one.
win::SYSTEMTIME ruleAsItFalls(const Change &c)
{
    if (c.stands == Stands::AtYearEnd)
        return ruleAtYearEnd(c);
    const std::int64_t wall = c.at + c.beforeSeconds;
    const std::int64_t days = civil::floorDiv(wall, kSecondsPerDay);
    const std::int64_t secondOfDay = wall - days * kSecondsPerDay;
    const civil::Date d = civil::dateFromUnixDays(days);
    win::SYSTEMTIME st;
    st.wMonth = static_cast<win::WORD>(d.month);
    st.wDayOfWeek = static_cast<win::WORD>(civil::weekdayOfUnixDays(days));
    st.wDay = static_cast<win::WORD>(civil::weekOfMonth(d.day, civil::daysInMonth(d.year, d.month)));
    st.wHour = static_cast<win::WORD>(secondOfDay / 3600);
    st.wMinute = static_cast<win::WORD>(secondOfDay / 60 % 60);
    st.wSecond = static_cast<win::WORD>(secondOfDay % 60);
    return st;
}

// The footer's own form of a rule, which holds in later years too; only for a
// Mm.w.d rule at a time of day from 0 to 24 h.
std::optional<win::SYSTEMTIME> ruleFromFooter(const PosixDateRule &r)
{
    if (r.kind != PosixDateRule::Kind::MonthWeekDay || r.timeSeconds < 0 || r.timeSeconds > kSecondsPerDay)
        return std::nullopt;
    win::SYSTEMTIME st;
    st.wMonth = static_cast<win::WORD>(r.month);
    st.wDayOfWeek = static_cast<win::WORD>(r.weekday);
    st.wDay = static_cast<win::WORD>(r.week);
    if (r.timeSeconds == kSecondsPerDay) {
        // 24:00 is written as 23:59:59.999 of the rule's own day.
        st.wHour = 23;
        st.wMinute = 59;
        st.wSecond = 59;
        st.wMilliseconds = 999;
    } else {
        st.wHour = static_cast<win::WORD>(r.timeSeconds / 3600);
        st.wMinute = static_cast<win::WORD>(r.timeSeconds / 60 % 60);
        st.wSecond = static_cast<win::WORD>(r.timeSeconds % 60);
    }
    return st;
}

// The footer's rule when it produces this very change in one of the years around
// the change, else the change as it falls.
win::SYSTEMTIME encodeChange(const Change &c, const PosixTz *footer, bool footerStart)
{
    if (c.stands == Stands::Real && footer) {
        const PosixDateRule &rule = footerStart ? footer->start : footer->end;
        const std::int64_t year = civil::dateFromUnixDays(civil::floorDiv(c.at, kSecondsPerDay)).year;
        for (std::int64_t y = year - 1; y <= year + 1; ++y) {
            const PosixYearChanges pc = PosixChangesInYear(*footer, y);
            if ((footerStart ? pc.daylightStartUtc : pc.daylightEndUtc) != c.at)
                continue;
            if (const auto st = ruleFromFooter(rule))
                return *st;
            break;
        }
    }
    return ruleAsItFalls(c);
}

std::optional<BuiltZone> buildFromParsed(const TzifZone &zone, int year, std::optional<int> preferred,
                                         ZoneAbbreviations *abbreviations)
{
    const std::int64_t yearStart = civil::unixDaysFromDate(year, 1, 1) * kSecondsPerDay;
    const std::int64_t yearEnd = civil::unixDaysFromDate(std::int64_t{year} + 1, 1, 1) * kSecondsPerDay;
    const std::optional<ZoneTimeline> timeline =
        ZoneTimeline::build(zone, instantOfUnixSeconds(yearStart - kYearMarginSeconds),
                            instantOfUnixSeconds(yearEnd + kYearMarginSeconds));
    if (!timeline)
        return std::nullopt;
    const std::optional<PosixTz> &footer = timeline->footer();
    const YearView view = viewYear(timeline->spans(), year);

    const std::int32_t standard = chooseStandard(view, preferred);
    const std::optional<std::int32_t> daylight = chooseDaylight(view, standard);
    std::optional<ChosenChanges> changes;
    if (daylight)
        changes = chooseChanges(view, standard, *daylight);

    // Offsets east of UTC in seconds become biases west of UTC in minutes here.
    BuiltZone built;
    built.standardOffsetMinutes = standard / 60;
    built.info.Bias = -(standard / 60);
    built.info.StandardBias = 0;
    if (changes) {
        built.info.DaylightBias = -((*daylight - standard) / 60);
        // The footer's rules swap roles where its daylight offset is our standard one.
        const bool footerMatches = footer && footer->hasDst &&
                                   ((footer->standardOffsetSeconds == standard &&
                                     footer->daylightOffsetSeconds == *daylight) ||
                                    (footer->standardOffsetSeconds == *daylight &&
                                     footer->daylightOffsetSeconds == standard));
        const bool swapped = footerMatches && footer->standardOffsetSeconds != standard;
        const PosixTz *rules = footerMatches ? &*footer : nullptr;
        built.info.DaylightDate = encodeChange(changes->start, rules, !swapped);
        built.info.StandardDate = encodeChange(changes->end, rules, swapped);
    }

    if (abbreviations) {
        auto nameOf = [&](std::int32_t offset) -> std::string {
            for (const Segment &s : view.segments)
                if (s.offsetSeconds == offset)
                    return timeline->abbreviation(zone, s.span);
            return {};
        };
        abbreviations->standard = nameOf(standard);
        abbreviations->daylight = changes ? nameOf(*daylight) : abbreviations->standard;
    }
    return built;
}

} // namespace

std::optional<BuiltZone> BuildZoneRecordFromZone(const TzifZone &zone, int year,
                                                 std::optional<int> preferredStandardMinutes,
                                                 ZoneAbbreviations *abbreviations)
{
    return buildFromParsed(zone, year, preferredStandardMinutes, abbreviations);
}

std::optional<BuiltZone> BuildZoneRecordFromData(const std::string &tzifBytes, int year,
                                                 std::optional<int> preferredStandardMinutes)
{
    const std::optional<TzifZone> zone = ParseTzif(tzifBytes);
    if (!zone)
        return std::nullopt;
    return buildFromParsed(*zone, year, preferredStandardMinutes, nullptr);
}

namespace {

bool isZoneIdChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '+';
}

} // namespace

bool isPlausibleZoneId(std::string_view id)
{
    if (id.empty() || id.size() > 64)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = id.find('/', start);
        const std::string_view part = id.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part.empty())
            return false;
        for (const char c : part)
            if (!isZoneIdChar(c))
                return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

std::optional<std::string> readZoneFile(const std::string &path, files::FileIdentity *identity)
{
    // Through the shared reader: a name may point at a pipe, a device or a folder,
    // and a read interrupted by a signal is read on, never taken for a short file.
    std::optional<std::string> bytes = files::tryReadWholeFile(path, kMaxTzifBytes, nullptr, identity);
    if (bytes && bytes->empty())
        return std::nullopt;
    return bytes;
}

std::optional<BuiltZone> BuildZoneRecord(const std::string &ianaId, int year,
                                         std::optional<int> preferredStandardMinutes)
{
    if (ianaId.empty())
        return std::nullopt;
    const ZoneFile file = zoneFiles().read(zoneInfoDir() + ianaId);
    if (!file.zone)
        return std::nullopt;
    return BuildZoneRecordFromZone(*file.zone, year, preferredStandardMinutes);
}
