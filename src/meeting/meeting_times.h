#pragma once
// When a meeting suits every place: the stretches in which each place is in its
// working hours on one of its own working days, found in instants from each place's
// offsets, so that a change of summer time inside a stretch, a zone of half or
// three quarters of an hour, a weekend of Friday and Saturday or a day a zone
// skipped all come out as the clocks there show them.

#include "locale/day_part.h"
#include "base/instant.h"
#include "tz/zone_history.h"

#include <cstdint>
#include <optional>
#include <vector>

struct MeetingPlace {
    // The place's offsets over the stretch searched and a day either side: the first
    // span starts at or before it, each holds until the next one's start.
    std::vector<OffsetSpan> offsets;
    RestDays restDays{};
};

struct Stretch {
    Instant from;
    Instant to;
    bool operator==(const Stretch &) const = default;
};

// The least a stretch must last to be offered.
inline constexpr std::chrono::hours kLeastMeeting{1};
// How far a search looks.
inline constexpr std::chrono::hours kMeetingWindow{14 * 24};

enum class MeetingHours {
    Working, // working hours on a working day
    Awake,   // early, working hours or evening on a working day: nobody's night or weekend
};

// The stretches of at least kLeastMeeting within [from, to) in which every place is
// in `hours`, in order; a stretch under way at `from` or still going at `to` is cut
// there.
std::vector<Stretch> CommonStretches(const std::vector<MeetingPlace> &places, Instant from, Instant to,
                                     MeetingHours hours = MeetingHours::Working);

// The best there is when nothing suits all: the first stretch of at least
// kLeastMeeting that starts within [from, to) with the most places in working hours
// (at least one; with `latest`, the last such), and which they are (bit n for
// places[n]).
struct PartialStretch {
    Stretch stretch;
    std::uint32_t working = 0;
};
std::optional<PartialStretch> MostInWorkingHours(const std::vector<MeetingPlace> &places, Instant from, Instant to,
                                                bool latest = false);

// A place at an instant: its offset then (seconds east) and the part of its day.
struct PlaceMoment {
    std::int32_t offsetSeconds = 0;
    int weekday = 1;    // 1 = Sunday .. 7 = Saturday, of the place's own date
    int minuteOfDay = 0; // of the place's own clock
    DayPart part = DayPart::Night;
};
PlaceMoment PlaceMomentAt(const MeetingPlace &place, Instant at);

// What a search from a moment gives: the next stretch that suits all that starts
// after `after` (or, going back, the last that starts before it), within
// kMeetingWindow; failing that, the first stretch in which all are awake, then the
// one with the most places in working hours.
struct MeetingSearch {
    enum class Kind { AllWorking, AllAwake, Partial, Nothing } kind = Kind::Nothing;
    Stretch stretch{};
    std::uint32_t working = 0; // the places in working hours at its start, bit n for places[n]
};
MeetingSearch FindMeeting(const std::vector<MeetingPlace> &places, Instant after, bool forward = true);
