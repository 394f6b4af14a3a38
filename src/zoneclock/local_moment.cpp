// Reading a wall-clock time in a zone as an instant.

#include "zoneclock/local_moment.h"

#include <chrono>
#include <vector>

namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;

// No zone is more than 14 hours from UTC, and none skips more than a day: changes
// that bear on a reading lie within a day and a half of it.
constexpr milliseconds kReach = std::chrono::hours{36};
// No zone changes its offset twice within a quarter of an hour.
constexpr milliseconds kStep = minutes{15};

// A stretch of instants [from, to) over which the zone keeps one offset.
struct Stretch {
    Instant from, to;
    milliseconds offset;
};

// The local time is looked at as the instant its wall-clock reading would be in UTC,
// so that an offset takes it to the instant it is.
std::vector<Stretch> stretchesAround(Instant localAsUtc, const OffsetAt &offsetAt)
{
    const auto offsetOf = [&](Instant utc) { return milliseconds{minutes{offsetAt(utc)}}; };
    const Instant first = localAsUtc - kReach, last = localAsUtc + kReach;
    std::vector<Stretch> stretches{{first, last, offsetOf(first)}};
    Instant before = first;
    for (Instant at = first + kStep; at <= last; at += kStep) {
        const milliseconds offset = offsetOf(at);
        if (offset == stretches.back().offset) {
            before = at;
            continue;
        }
        // The change lies in (before, at]: the first instant with the new offset.
        Instant lo = before, hi = at;
        while (hi - lo > milliseconds{1}) {
            const Instant mid = lo + (hi - lo) / 2;
            (offsetOf(mid) == stretches.back().offset ? lo : hi) = mid;
        }
        stretches.back().to = hi;
        stretches.push_back({hi, last, offset});
        before = at;
    }
    return stretches;
}

} // namespace

LocalReading ReadLocalTime(TDateTime local, const OffsetAt &offsetAt)
{
    const Instant localAsUtc = InstantOf(local);
    const std::vector<Stretch> stretches = stretchesAround(localAsUtc, offsetAt);

    std::vector<std::size_t> holding; // the stretches whose offset gives the local time
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const Instant utc = localAsUtc - stretches[i].offset;
        if (utc >= stretches[i].from && utc < stretches[i].to)
            holding.push_back(i);
    }
    LocalReading reading;
    const auto describeChange = [&](std::size_t after) {
        const Stretch &was = stretches[after - 1], &is = stretches[after];
        reading.changeUtc = is.from;
        reading.clockBefore = DateTimeOf(is.from + was.offset);
        reading.clockAfter = DateTimeOf(is.from + is.offset);
    };
    if (holding.size() == 1) {
        reading.utc = localAsUtc - stretches[holding[0]].offset;
        return reading;
    }
    if (holding.size() >= 2) {
        // Twice (a zone going back twice within a day and a half would be a third
        // time: the first two are the ones that matter to whoever typed it).
        reading.kind = LocalReading::Kind::Fold;
        reading.utc = localAsUtc - stretches[holding[0]].offset;
        reading.later = localAsUtc - stretches[holding[1]].offset;
        describeChange(holding[0] + 1);
        return reading;
    }
    // Never: the local time lies in the stretch of wall-clock time a change jumps
    // over, [change + old offset, change + new offset).
    reading.kind = LocalReading::Kind::Gap;
    for (std::size_t i = 1; i < stretches.size(); ++i) {
        const Instant change = stretches[i].from;
        if (localAsUtc >= change + stretches[i - 1].offset && localAsUtc < change + stretches[i].offset) {
            reading.utc = localAsUtc - stretches[i - 1].offset;
            reading.shown = DateTimeOf(reading.utc + stretches[i].offset);
            describeChange(i);
            return reading;
        }
    }
    // Unreachable for offsets that only change inside the window; read with the
    // offset at the local time taken as UTC, rather than fail.
    reading.utc = localAsUtc - stretches.front().offset;
    reading.shown = local;
    return reading;
}
