// Where Qt's colour picker would keep its custom colours, on Windows: nowhere.
#include "appearance/color_dialog.h"

namespace appearance {

void keepPickerColoursInMemory()
{
    // There the toolkit's settings are the user's registry, which no path can move.
    // The Qt that the Windows build links is patched to keep the picker's custom
    // colours in memory alone (resources/windows/qt-patches/), so nothing is left
    // to redirect.
}

} // namespace appearance
