#pragma once
// Handing the foreground to another of the user's processes. Windows lets only the
// process the user is working with bring a window to the front; a second start,
// which the user has just launched, passes that right on to the running window it
// asks to come forward. Elsewhere the window system decides, and this does nothing.

namespace foreground {

// Lets any process bring its window to the front until the user's next input.
void letAnotherProcessComeForward();

} // namespace foreground
