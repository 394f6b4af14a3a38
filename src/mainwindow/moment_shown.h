#pragma once
// The instant the clocks show instead of now, while the user looks at another
// moment; never written anywhere: a restart always shows now.

#include "base/instant.h"
#include "zoneclock/datetime.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>

class MomentShown {
public:
    // What became of a time that skips or repeats, kept as its parts so that a new
    // language can say it again.
    struct Note {
        bool gap = false;     // the time does not occur (else it occurs twice)
        TDateTime local = 0;  // the time typed
        std::string zone;     // the zone's display name
        TDateTime clockBefore = 0, clockAfter = 0; // the zone's clock at the change
        TDateTime shown = 0;  // a gap: the time shown instead
    };

    // The moment shown; nullopt while the clocks show now.
    const std::optional<Instant> &instant() const { return m_instant; }
    explicit operator bool() const { return m_instant.has_value(); }
    // One instant, whatever a fold's choice or a note was before it.
    void show(Instant at);
    // A typed time: `at`, with what became of it where it skips or repeats, and the
    // second instant of a time that occurs twice.
    void showTyped(Instant at, std::optional<Note> note, std::optional<Instant> later);
    // Back to now.
    void clear();
    // The moment moved by elapsed time, one instant then.
    void move(std::chrono::milliseconds by) { show(*m_instant + by); }

    const std::optional<Note> &note() const { return m_note; }
    // A repeated time is shown, as its first or its second instant.
    bool inFold() const { return m_inFold; }
    bool showingFirst() const { return m_instant && *m_instant == m_foldInstants[0]; }
    void showOtherFold() { m_instant = m_foldInstants[showingFirst() ? 1 : 0]; }

    // The panel the moment was typed in, or -1.
    int slot() const { return m_slot; }
    void setSlot(int slot) { m_slot = slot; }

    // Whole wheel notches in `delta`, with what is left of a touchpad's small steps
    // kept for the next.
    int wheelNotches(int delta);

private:
    std::optional<Instant> m_instant;
    int m_slot = -1;
    std::optional<Note> m_note;
    bool m_inFold = false;
    std::array<Instant, 2> m_foldInstants{}; // a repeated time's first and second instants
    int m_wheelRest = 0;
};
