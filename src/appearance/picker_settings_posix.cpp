// Where Qt's colour picker would keep its custom colours, on a POSIX system.
#include "appearance/color_dialog.h"

#include <QSettings>

namespace appearance {

void keepPickerColoursInMemory()
{
    // Qt's picker writes its custom colours to the toolkit's own settings file when
    // it closes, under the user's config folder, whatever the program asks. Those
    // settings are sent where no file can ever be made (a folder inside a device),
    // so that nothing is read from or written to it; Qt takes the failed save
    // silently.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

} // namespace appearance
