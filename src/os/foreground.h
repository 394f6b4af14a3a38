#pragma once
// Handing the foreground to another of the user's processes. Windows lets only the
// process the user is working with bring a window to the front; a second start,
// which the user has just launched, passes that right on to the running window it
// asks to come forward. Elsewhere the window system decides, and this does nothing.

#include <cstdint>

namespace foreground {

// Lets any process bring its window to the front until the user's next input.
void letAnotherProcessComeForward();

// Makes the window (its system handle) the one the user types into, as well as the
// frontmost. On Windows a window raised on another process's behalf gets neither
// by itself while another program has the keyboard; elsewhere the window system
// does it, and this does nothing.
void takeKeyboard(std::uintptr_t window);

} // namespace foreground
