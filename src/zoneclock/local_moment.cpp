// Reading a wall-clock time in a zone as an instant.

#include "zoneclock/local_moment.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::int64_t kMsPerMinute = 60'000;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
// No zone is more than 14 hours from UTC, and none skips more than a day: changes
// that bear on a reading lie within a day and a half of it.
constexpr std::int64_t kReach = 36 * kMsPerHour;
// No zone changes its offset twice within a quarter of an hour.
constexpr std::int64_t kStep = 15 * kMsPerMinute;

// A stretch of instants [from, to) over which the zone keeps one offset (ms).
struct Stretch {
    std::int64_t from, to, offset;
};

std::vector<Stretch> stretchesAround(std::int64_t localMs, const OffsetAt &offsetAt)
{
    const auto offsetMs = [&](std::int64_t utcMs) {
        return std::int64_t{offsetAt(FromMilliseconds(utcMs))} * kMsPerMinute;
    };
    const std::int64_t first = localMs - kReach, last = localMs + kReach;
    std::vector<Stretch> stretches{{first, last, offsetMs(first)}};
    std::int64_t before = first;
    for (std::int64_t at = first + kStep; at <= last; at += kStep) {
        const std::int64_t offset = offsetMs(at);
        if (offset == stretches.back().offset) {
            before = at;
            continue;
        }
        // The change lies in (before, at]: the first instant with the new offset.
        std::int64_t lo = before, hi = at;
        while (hi - lo > 1) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            (offsetMs(mid) == stretches.back().offset ? lo : hi) = mid;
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
    const std::int64_t localMs = ToMilliseconds(local);
    const std::vector<Stretch> stretches = stretchesAround(localMs, offsetAt);

    std::vector<std::size_t> holding; // the stretches whose offset gives the local time
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const std::int64_t utc = localMs - stretches[i].offset;
        if (utc >= stretches[i].from && utc < stretches[i].to)
            holding.push_back(i);
    }
    LocalReading reading;
    const auto describeChange = [&](std::size_t after) {
        const Stretch &was = stretches[after - 1], &is = stretches[after];
        reading.changeUtc = FromMilliseconds(is.from);
        reading.clockBefore = FromMilliseconds(is.from + was.offset);
        reading.clockAfter = FromMilliseconds(is.from + is.offset);
    };
    if (holding.size() == 1) {
        reading.utc = FromMilliseconds(localMs - stretches[holding[0]].offset);
        return reading;
    }
    if (holding.size() >= 2) {
        // Twice (a zone going back twice within a day and a half would be a third
        // time: the first two are the ones that matter to whoever typed it).
        reading.kind = LocalReading::Kind::Fold;
        reading.utc = FromMilliseconds(localMs - stretches[holding[0]].offset);
        reading.later = FromMilliseconds(localMs - stretches[holding[1]].offset);
        describeChange(holding[0] + 1);
        return reading;
    }
    // Never: the local time lies in the stretch of wall-clock time a change jumps
    // over, [change + old offset, change + new offset).
    reading.kind = LocalReading::Kind::Gap;
    for (std::size_t i = 1; i < stretches.size(); ++i) {
        const std::int64_t change = stretches[i].from;
        if (localMs >= change + stretches[i - 1].offset && localMs < change + stretches[i].offset) {
            reading.utc = FromMilliseconds(localMs - stretches[i - 1].offset);
            describeChange(i);
            return reading;
        }
    }
    // Unreachable for offsets that only change inside the window; read with the
    // offset at the local time taken as UTC, rather than fail.
    reading.utc = FromMilliseconds(localMs - stretches.front().offset);
    return reading;
}
