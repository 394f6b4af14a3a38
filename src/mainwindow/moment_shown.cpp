/*
 * Sets or clears the shown instant together with its note and fold flag, so neither outlives its
 * moment.
 */
#include "mainwindow/moment_shown.h"

void MomentShown::show(Instant at)
{
    m_instant = at;
    m_note.reset();
    m_inFold = false;
}

void MomentShown::showTyped(Instant at, std::optional<Note> note, std::optional<Instant> later)
{
    show(at);
    m_note = std::move(note);
    if (later) {
        m_inFold = true;
        m_foldInstants = {at, *later};
    }
}

// The slot stays, because BackToNow reads it afterwards.
void MomentShown::clear()
{
    m_instant.reset();
    m_note.reset();
    m_inFold = false;
}

int MomentShown::wheelNotches(int delta)
{
    // A notch is 120.
    m_wheelRest += delta;
    // Division truncates toward zero: -150 gives -1 and leaves -30.
    const int notches = m_wheelRest / 120;
    m_wheelRest %= 120;
    return notches;
}
