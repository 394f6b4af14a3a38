// Program entry: zone database and catalogue first, then the windows.
#include "catalog/system_zones.h"
#include "catalog/zone_catalog.h"
#include "locale/icu_zones.h"
#include "mainwindow/main_window.h"
#include "mainwindow/single_instance.h"
#include "os/files.h"
#include "os/foreground.h"
#include "os/freed_memory.h"
#include "locale/locale_environment.h"
#include "locale/locale_names.h"
#include "os/user_dirs.h"
#include "toolkit/application.h"
#include "toolkit/graphics.h"
#include "toolkit/icon.h"
#include "toolkit/translations.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Brings what the user last saw of the program to the front: a box or dialog that
// is up (start-up's error box included, before the main window is), else the
// visible window (the help window while it stands in for the main one),
// un-minimised.
void bringToFront(QWidget *mainWindow)
{
    QWidget *w = QApplication::activeModalWidget();
    if (w == nullptr && (mainWindow == nullptr || !mainWindow->isVisible())) {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && (top->windowType() == Qt::Window || top->windowType() == Qt::Dialog))
                w = top;
    }
    if (w == nullptr)
        w = mainWindow;
    if (w == nullptr)
        return;
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    foreground::takeKeyboard(static_cast<std::uintptr_t>(w->winId()));
}

} // namespace

int main(int argc, char **argv)
{
    keepFreedMemoryShort();
    localeenv::useOnlyTheSystemsLanguages();
    // Before Qt, the C library or ICU reads them: a name ICU cannot hold aborts it.
    localenames::dropUnusableLocaleNames();
    icu_zones::settleDefaultZone();
    QApplication app(argc, argv);
    useSystemUiFont();
    // Lets a desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.horizel.Horizel"));
    // The user's languages, before anything is said: start-up's error box included.
    translations::followSystem(
        QString::fromStdString(userdirs::helpFolder(files::programDir()) + "translations/"));

    // One window per folder of the user's files: two would overwrite each other's
    // choices. A second start hands over to the first and leaves.
    const std::string userFolder = userdirs::userFilesFolder(files::programDir());
    SingleInstance instance(userFolder);
    if (!instance.isFirst()) {
        if (instance.askFirstToRaise(10'000))
            return 0;
        std::fprintf(stderr, "horizel: already running for %s, but it does not answer\n", userFolder.c_str());
        return 1;
    }
    // Heard from here on, so that a start during a box that start-up shows still
    // finds this run; the main window is there to raise once it is made.
    TForm1 *window = nullptr;
    if (!instance.listen([&window] { bringToFront(window); }))
        std::fprintf(stderr, "horizel: cannot listen on %s; a second start will not find this window\n",
                     instance.socketPath().toLocal8Bit().constData());

    // The locale's formats and weekday names are read by the main window, which
    // reads them again when the system's settings change.

    try {
        PrepareZoneDatabaseForThisYear();
        CreateZoneCatalog();
    } catch (const std::exception &e) {
        return reportStartupFailure(e);
    }

    int exitCode = 0;
    {
        // Every window and dialog of the program carries its icon.
        QApplication::setWindowIcon(programIcon());
        auto form1 = std::make_unique<TForm1>();
        CreateHelpWindow(form1.get());
        window = form1.get();
        form1->show();
        // Once the first frame is out, the start's reading is done: its pages go.
        QTimer::singleShot(0, form1.get(), [] { dropPagesOnlyTheStartAndBuildRead(); });
        exitCode = app.exec();
        window = nullptr;
    }
    DestroyZoneCatalog();
    return exitCode;
}
