#pragma once
// A wall-clock time in a zone, read as an instant. Around a change of the zone's
// offset a local time may not occur at all (the clocks jump over it) or occur twice
// (the clocks go back over it); the reading says which, and never chooses silently.

#include "zoneclock/datetime.h"

#include <functional>
#include <optional>

struct LocalReading {
    enum class Kind {
        Exact, // the local time occurs once
        Gap,   // it does not occur: read with the offset in force before the change
        Fold,  // it occurs twice: read as the first, the second in `later`
    };
    Kind kind = Kind::Exact;
    Instant utc{};                // the instant read
    std::optional<Instant> later; // Fold: the second instant with that local time
    // Gap and Fold: the change the local time falls on: its instant, and what the
    // zone's clock reads just before it and at it (02:00 and 03:00 for a spring
    // change in New York, 02:00 and 01:00 for its autumn one), wall-clock readings
    // as `local` is.
    Instant changeUtc{};
    TDateTime clockBefore = 0, clockAfter = 0;
    // Gap: what the zone's clock reads at `utc`, past the change (03:30 for 02:30 in
    // that spring change).
    TDateTime shown = 0;
};

// The zone's offset east of UTC, in minutes, in force at a UTC instant.
using OffsetAt = std::function<int(Instant utc)>;

// What the local time `local` (a wall-clock reading of the zone) is as an instant.
// Offsets are looked at over a day and a half either side, so every change that
// can bear on the reading is seen, including a zone skipping a whole day.
LocalReading ReadLocalTime(TDateTime local, const OffsetAt &offsetAt);
