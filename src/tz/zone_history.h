#pragma once
// A zone's timeline: its offsets over a stretch of time, from its TZif transitions
// and, past the file's last one, its POSIX footer. Built here and only here; the
// year's record and the spans the clocks follow are both read off it.
//
// Its times are Instants; the file's counts of seconds become them here. Offsets
// are seconds east of UTC, as the file holds them.

#include "base/instant.h"
#include "tz/posix_tz.h"
#include "tz/tzif.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct OffsetSpan {
    Instant from;               // this offset holds from here to the next span's start
    std::int32_t offsetSeconds; // east of UTC
    bool isDst;
    std::int16_t name = 0; // whose abbreviation it is: see ZoneTimeline::abbreviation
};

class ZoneTimeline {
public:
    // The timeline over [from, to): the first span starts at from, each further one where the offset changes. A change of name or
    // daylight flag that keeps the offset is no change: the clock does not move.
    // Empty when the zone's footer is malformed or its types are inconsistent.
    static std::optional<ZoneTimeline> build(const TzifZone &zone, Instant from, Instant to);

    const std::vector<OffsetSpan> &spans() const { return m_spans; }
    std::vector<OffsetSpan> takeSpans() && { return std::move(m_spans); }
    // The zone's rule past its last transition, when its file has one.
    const std::optional<PosixTz> &footer() const { return m_footer; }
    // The abbreviation in force during span i ("CET"), from the zone the timeline
    // was built from, which must still be alive.
    const std::string &abbreviation(const TzifZone &zone, std::size_t i) const;

private:
    // Where a span's abbreviation comes from: a type of the file, or the footer.
    static constexpr std::int16_t kFooterStandard = -1;
    static constexpr std::int16_t kFooterDaylight = -2;

    bool fill(const TzifZone &zone, Instant from, Instant to);
    void append(const OffsetSpan &s);
    void footerSpanAt(Instant from, bool daylight, bool append);

    std::vector<OffsetSpan> m_spans;
    std::optional<PosixTz> m_footer;
};

// The timeline's spans alone, as the clocks follow them.
std::optional<std::vector<OffsetSpan>> ZoneOffsetsBetween(const TzifZone &zone, Instant from, Instant to);
