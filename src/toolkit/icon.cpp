// The program's window icon, from the resources compiled into the program.
#include "toolkit/icon.h"

// Outside any namespace: Q_INIT_RESOURCE names a global function.
static void initIconResource()
{
    // The resource lives in a static library; without this call the linker may
    // drop it, and the windows would show no icon.
    Q_INIT_RESOURCE(horizel);
}

QIcon programIcon()
{
    static const bool ready = (initIconResource(), true);
    (void)ready;
    return QIcon(QStringLiteral(":/horizel/horizel.xpm"));
}
