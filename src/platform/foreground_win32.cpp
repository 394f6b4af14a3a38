// Handing the foreground on: Windows' own permission, passed to whichever process asks next.
#include "platform/foreground.h"

#include "platform/win32_api.h"

namespace foreground {

void letAnotherProcessComeForward()
{
    ::AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace foreground
