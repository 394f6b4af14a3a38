// The desktop's font is Qt's default here: nothing to name.
#include "os/ui_font.h"

namespace uifont {

std::vector<std::string> systemFaces() { return {}; }

int systemPointSize() { return 0; }

} // namespace uifont
