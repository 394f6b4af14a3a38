// Handing the foreground on: nothing to hand on, the window manager decides.
#include "os/foreground.h"

namespace foreground {

void letAnotherProcessComeForward() {}

void takeKeyboard(std::uintptr_t) {}

} // namespace foreground
