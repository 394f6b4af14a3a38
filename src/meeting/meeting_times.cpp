// When a meeting suits every place, in instants.

#include "meeting/meeting_times.h"

#include <algorithm>
#include <bit>

namespace {

using std::chrono::milliseconds;
// Turns each place's offsets and rest days into ordered stretches of instants, and finds where
// those of several places meet. placeHours does the conversion for one place, allIn intersects the
// results, and CommonStretches and startingIn keep those that are long enough. MostInWorkingHours
// instead sweeps over all starts and ends to see who is at work between them. FindMeeting tries
// these from the best outcome to the weakest. Stretches and windows include their start and
// exclude their end, and the offset spans must be sorted by start.
constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr std::int64_t kHourMs = 60 * 60 * 1000;
// A place's working hours never last a day, nor does anyone's waking one: a day's
// margin either side of a window is enough for a stretch to be seen whole.
constexpr milliseconds kMargin{kDayMs};

// The day and hour constants are in milliseconds, so the count taken here must be in milliseconds
// too.
std::int64_t ms(Instant t) { return t.time_since_epoch().count(); }
Instant at(std::int64_t count) { return Instant{milliseconds{count}}; }

// Division in C++ rounds towards zero, which would put instants before 1970 on the wrong day. For
// a = -1 and b = kDayMs the quotient is 0, but the remainder is not zero and the signs differ, so
// the result is -1, the day before.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// 1 = Sunday .. 7 = Saturday for a count of days since 1970-01-01, a Thursday.
int weekdayOfDay(std::int64_t day) { return static_cast<int>(((day + 4) % 7 + 7) % 7) + 1; }

void append(std::vector<Stretch> &out, Instant from, Instant to)
{
    // Callers clip hours to a span, which can leave nothing or a reversed pair; both are dropped
    // here. Stretches must arrive in order of start, as only the last one is considered for
    // joining.
    if (from >= to)
        return;
    // Across a change of offset, the hours before and after it are one stretch.
    if (!out.empty() && out.back().to >= from)
        out.back().to = std::max(out.back().to, to);
    else
        out.push_back({from, to});
}

// The stretches within [from, to) in which the place is in `hours`, in order.
std::vector<Stretch> placeHours(const MeetingPlace &place, Instant from, Instant to, MeetingHours hours)
{
    // Local hours: 8 to 18 for working, 6 to 22 for awake, the end hour excluded.
    const std::int64_t lo = (hours == MeetingHours::Working ? 8 : 6) * kHourMs;
    const std::int64_t hi = (hours == MeetingHours::Working ? 18 : 22) * kHourMs;
    std::vector<Stretch> out;
    const auto &spans = place.offsets;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // A span lasts until the next one starts, and the last until `to`. Time before the first
        // span yields no hours.
        const Instant s = std::max(spans[i].from, from);
        const Instant e = std::min(i + 1 < spans.size() ? spans[i + 1].from : to, to);
        if (s >= e)
            continue;
        // The end is exclusive, hence the -1: a span that ends exactly at local midnight does not
        // touch the day that begins there.
        const std::int64_t offset = std::int64_t{spans[i].offsetSeconds} * 1000;
        // Each local day the span touches, at the place's clock in this span; a day
        // the zone skipped has no instants, and so no hours.
        const std::int64_t first = floorDiv(ms(s) + offset, kDayMs), last = floorDiv(ms(e) - 1 + offset, kDayMs);
        for (std::int64_t day = first; day <= last; ++day) {
            if (place.restDays[static_cast<std::size_t>(weekdayOfDay(day) - 1)])
                continue;
            // Subtracting the offset turns a local hour into an instant: at -4 hours, 8:00 to
            // 18:00 becomes 12:00 to 22:00 UTC. Clipping to the span keeps this offset from being
            // used where another is in force.
            const Instant a = std::max(s, at(day * kDayMs + lo - offset));
            const Instant b = std::min(e, at(day * kDayMs + hi - offset));
            append(out, a, b);
        }
    }
    return out;
}

std::vector<Stretch> intersect(const std::vector<Stretch> &x, const std::vector<Stretch> &y)
{
    std::vector<Stretch> out;
    // Both lists must be sorted and free of overlaps. After each comparison the stretch that ends
    // first is passed, as it can meet nothing further. With x 12:00 to 22:00 and y 6:00 to 16:00,
    // 12:00 to 16:00 is kept and y moves on; x may still meet y's next stretch.
    std::size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        const Instant from = std::max(x[i].from, y[j].from), to = std::min(x[i].to, y[j].to);
        if (from < to)
            out.push_back({from, to});
        (x[i].to < y[j].to ? i : j)++;
    }
    return out;
}

std::vector<Stretch> allIn(const std::vector<MeetingPlace> &places, Instant from, Instant to, MeetingHours hours)
{
    if (places.empty() || from >= to)
        return {};
    std::vector<Stretch> common = placeHours(places.front(), from, to, hours);
    // Stops as soon as nothing is shared, since another place can only take time away.
    for (std::size_t n = 1; n < places.size() && !common.empty(); ++n)
        common = intersect(common, placeHours(places[n], from, to, hours));
    return common;
}

bool longEnough(const Stretch &s) { return s.to - s.from >= kLeastMeeting; }

// The stretches whole, of at least the least length, that start in [from, to).
std::vector<Stretch> startingIn(const std::vector<MeetingPlace> &places, Instant from, Instant to, MeetingHours hours)
{
    // The wider search shows each stretch with its real start. If shared hours run from 12:00 to
    // 16:00 and `from` is 14:00, a search cut to the window would report a start at 14:00; here
    // the start is 12:00 and the stretch is left out.
    std::vector<Stretch> out;
    for (const Stretch &s : allIn(places, from - kMargin, to + kMargin, hours))
        if (s.from >= from && s.from < to && longEnough(s))
            out.push_back(s);
    return out;
}

std::uint32_t workingAt(const std::vector<MeetingPlace> &places, Instant t)
{
    // Bit n stands for places[n], so the shift needs fewer than 33 places.
    std::uint32_t mask = 0;
    for (std::size_t n = 0; n < places.size(); ++n)
        if (PlaceMomentAt(places[n], t).part == DayPart::Working)
            mask |= 1u << n;
    return mask;
}

} // namespace

std::vector<Stretch> CommonStretches(const std::vector<MeetingPlace> &places, Instant from, Instant to,
                                     MeetingHours hours)
{
    // Cut to the window before the length is tested, unlike startingIn: hours already under way at
    // `from` count from there, and a remainder that is too short is dropped.
    std::vector<Stretch> out = allIn(places, from, to, hours);
    std::erase_if(out, [](const Stretch &s) { return !longEnough(s); });
    return out;
}

std::optional<PartialStretch> MostInWorkingHours(const std::vector<MeetingPlace> &places, Instant from, Instant to,
                                                bool latest)
{
    const Instant lo = from - kMargin, hi = to + kMargin;
    std::vector<std::vector<Stretch>> each;
    // The window's own ends are edges too, so the pieces between edges cover all of it, including
    // times when nobody is at work.
    std::vector<Instant> edges{lo, hi};
    for (const MeetingPlace &place : places) {
        each.push_back(placeHours(place, lo, hi, MeetingHours::Working));
        for (const Stretch &s : each.back()) {
            edges.push_back(s.from);
            edges.push_back(s.to);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    // Between two edges the same places are at work: runs of one set are one stretch.
    std::vector<std::size_t> next(places.size(), 0);
    std::vector<PartialStretch> runs;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        std::uint32_t mask = 0;
        for (std::size_t n = 0; n < places.size(); ++n) {
            // The cursor only moves forward, which works because the edges ascend and each place's
            // stretches are sorted.
            auto &i = next[n];
            while (i < each[n].size() && each[n][i].to <= edges[k])
                ++i;
            // The stretch ends after this edge, and no other edge lies before the next one, so a
            // place at work at the edge is at work for the whole piece.
            if (i < each[n].size() && each[n][i].from <= edges[k])
                mask |= 1u << n;
        }
        if (!runs.empty() && runs.back().working == mask && runs.back().stretch.to == edges[k])
            runs.back().stretch.to = edges[k + 1];
        else
            runs.push_back({{edges[k], edges[k + 1]}, mask});
    }
    std::optional<PartialStretch> best;
    for (const PartialStretch &run : runs) {
        // A run belongs to one exact set of places and ends when another joins or leaves, so the
        // least length applies to each run by itself. Runs that began before the window are left
        // out, not shortened.
        if (run.working == 0 || run.stretch.from < from || run.stretch.from >= to || !longEnough(run.stretch))
            continue;
        const int count = std::popcount(run.working);
        // Runs come in order of time. The strict comparison keeps the earliest of equal counts;
        // with `latest`, an equal count replaces it, leaving the last.
        if (!best || count > std::popcount(best->working) || (latest && count == std::popcount(best->working)))
            best = run;
    }
    return best;
}

PlaceMoment PlaceMomentAt(const MeetingPlace &place, Instant t)
{
    PlaceMoment m;
    const auto &spans = place.offsets;
    // Finds the first span that starts after t, then steps back to the one holding t. Before the
    // first span, that span's offset is used; with no spans, m.offsetSeconds keeps its initial
    // value.
    auto it = std::upper_bound(spans.begin(), spans.end(), t, [](Instant v, const OffsetSpan &s) { return v < s.from; });
    if (it != spans.begin())
        --it;
    if (it != spans.end())
        m.offsetSeconds = it->offsetSeconds;
    // Flooring keeps the remainder within the day, so minuteOfDay is 0 to 1439 even before 1970.
    // 12:00 UTC at -14400 seconds is 8:00 local: minute 480, hour 8.
    const std::int64_t local = ms(t) + std::int64_t{m.offsetSeconds} * 1000;
    const std::int64_t day = floorDiv(local, kDayMs);
    m.weekday = weekdayOfDay(day);
    m.minuteOfDay = static_cast<int>((local - day * kDayMs) / 60000);
    m.part = dayPartAt(m.weekday, m.minuteOfDay / 60, place.restDays);
    return m;
}

MeetingSearch FindMeeting(const std::vector<MeetingPlace> &places, Instant after, bool forward)
{
    // Starts after `after` going forward, before it going back.
    const Instant from = forward ? after + milliseconds{1} : after - kMeetingWindow;
    // Neither direction can return a start equal to `after`, so passing in the start of an earlier
    // result moves on from it.
    const Instant to = forward ? after + kMeetingWindow : after;
    const auto pick = [forward](const std::vector<Stretch> &found) -> std::optional<Stretch> {
        if (found.empty())
            return std::nullopt;
        // The stretches are in order of time, so the nearest to `after` is the first going forward
        // and the last going back.
        return forward ? found.front() : found.back();
    };
    // One bit for each place: four places give 16 - 1 = 15. Shifting a 32-bit value by 32 or more
    // is undefined, hence the separate case.
    const std::uint32_t everyone = places.size() >= 32 ? ~0u : (1u << places.size()) - 1;
    if (places.empty())
        return {};
    if (const auto s = pick(startingIn(places, from, to, MeetingHours::Working)))
        return {MeetingSearch::Kind::AllWorking, *s, everyone};
    // Here the mask tells who is at work at the start of the stretch; it may change before the
    // end.
    if (const auto s = pick(startingIn(places, from, to, MeetingHours::Awake)))
        return {MeetingSearch::Kind::AllAwake, *s, workingAt(places, s->from)};
    // Going back, `latest` is set so that among equal counts the run nearest to `after` wins.
    if (const auto best = MostInWorkingHours(places, from, to, !forward))
        return {MeetingSearch::Kind::Partial, best->stretch, best->working};
    return {};
}
