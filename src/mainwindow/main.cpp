// Program entry: locale, zone database and catalogue first, then the windows.
#include "catalog/tz_database_fill.h"
#include "catalog/zone_catalog.h"
#include "mainwindow/locale_formats.h"
#include "mainwindow/main_window.h"
#include "toolkit/application.h"
#include "toolkit/icon.h"
#include "zoneclock/clock.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QTimer>

#include <exception>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Lets a desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.horizel.Horizel"));

    // The weekday names are read once; the date and time formats are read by the
    // main window, which reads them again when the system's settings change.
    setWeekdayNames(weekdayNamesFromLocale(QLocale::system()));

    try {
        FillTimeZoneDatabase(QDate::currentDate().year());
        CreateZoneCatalog();
    } catch (const std::exception &e) {
        return reportStartupFailure(e);
    }

    int exitCode = 0;
    {
        auto form1 = std::make_unique<TForm1>();
        form1->setWindowIcon(programIcon());
        CreateHelpWindow(form1.get());
        form1->show();
        // The finder that knows places is built once the window is up, off the start.
        QTimer::singleShot(0, form1.get(), [form = form1.get()] { form->StartPlaceFinder(); });
        exitCode = app.exec();
    }
    DestroyZoneCatalog();
    return exitCode;
}
