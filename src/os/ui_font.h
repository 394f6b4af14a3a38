#pragma once
// The face the system draws its own dialogs, menus and tooltips in. Windows names
// it in its settings (Segoe UI on Windows 10 and 11, Tahoma under Wine); the
// default that Qt for Windows starts from, "MS Shell Dlg", is an alias that may
// lead to any face, a serif one under Wine. Elsewhere the desktop's own font is
// Qt's default already, and nothing is named here.

#include <string>
#include <vector>

namespace uifont {

// The faces to try, the system's own first; empty where the desktop decides.
std::vector<std::string> systemFaces();

// The size of the system's message font in points, 0 where it names none.
int systemPointSize();

} // namespace uifont
