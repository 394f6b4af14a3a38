#pragma once
// The one time the engine hands around: an instant of UTC in whole milliseconds
// since 1 January 1970, as <chrono> counts the system clock. Zone records, the
// spans they are exact over, a zone's timeline, the clock source's present and the
// finder's windows all take and give it; the compiler then tells a count of
// seconds, a count from another epoch or a local wall-clock reading from it.
//
// Two other counts meet it at the edges, each turned into it in one place: the
// zone files' and ICU's whole seconds since 1970 (below; the readers of the files,
// tzif.h and posix_tz.h, keep the file's own counts), and the clock's date values,
// TDateTime, days since 30 December 1899 (zoneclock/datetime.h).

#include <chrono>
#include <cstdint>
#include <limits>

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

// Before and after every instant: the ends of a record that holds for ever.
inline constexpr Instant kFarPast = Instant::min();
inline constexpr Instant kFarFuture = Instant::max();

// A count of whole seconds since 1970 as a zone file or ICU holds it, kept within
// what an Instant can count (a hostile file may hold any 64-bit number).
constexpr Instant instantOfUnixSeconds(std::int64_t seconds)
{
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
    const std::int64_t s = seconds > kLimit ? kLimit : (seconds < -kLimit ? -kLimit : seconds);
    return Instant{std::chrono::seconds{s}};
}

// The whole seconds since 1970 at or before an instant.
constexpr std::int64_t unixSecondsOf(Instant t)
{
    return std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count();
}

// An instant's milliseconds since 1970, as ICU's dates and the system clock count.
constexpr std::int64_t unixMillisecondsOf(Instant t) { return t.time_since_epoch().count(); }
