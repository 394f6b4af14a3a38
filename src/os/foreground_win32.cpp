// Handing the foreground on: Windows' own permission, passed to whichever process asks next.
#include "os/foreground.h"

#include "os/win32_api.h"

namespace foreground {

void letAnotherProcessComeForward()
{
    ::AllowSetForegroundWindow(ASFW_ANY);
}

void takeKeyboard(std::uintptr_t window)
{
    const HWND hwnd = reinterpret_cast<HWND>(window);
    if (hwnd == nullptr)
        return;
    // The keyboard follows the thread whose input this one shares for the moment:
    // joined to the program that has it, this thread may give it to its own window.
    const DWORD self = ::GetCurrentThreadId();
    const HWND front = ::GetForegroundWindow();
    const DWORD other = front ? ::GetWindowThreadProcessId(front, nullptr) : 0;
    const bool joined = other != 0 && other != self && ::AttachThreadInput(other, self, TRUE);
    ::BringWindowToTop(hwnd);
    ::SetForegroundWindow(hwnd);
    ::SetActiveWindow(hwnd);
    ::SetFocus(hwnd);
    if (joined)
        ::AttachThreadInput(other, self, FALSE);
}

} // namespace foreground
