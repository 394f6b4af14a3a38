// The memory each dialog keeps once it has closed: every dialog the window opens,
// opened and closed a thousand times, with the resident memory it then holds over
// what it held after a few openings. A clock that runs for months must not keep
// what its dialogs used. Counters: held_kB (in all) and held_B_per_opening. Run on
// a real display (QT_QPA_PLATFORM=xcb under xvfb-run) with
// --benchmark_repetitions=3: the resident size moves by a few pages either way
// from one run to the next.
#include "catalog/tz_database_fill.h"
#include "catalog/zone_catalog.h"
#include "mainwindow/main_window.h"
#include "toolkit/dialogs.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

constexpr int kOpenings = 1000;
constexpr int kWarmUp = 50; // caches Qt fills once (fonts, styles, icons)

long residentKb()
{
    long pages = 0, resident = 0;
    if (std::FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Closes the modal dialog that the next opening brings up, as Esc would.
void closeWhenUp()
{
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        else
            closeWhenUp();
    });
}

void measure(benchmark::State &state, const std::function<void()> &open)
{
    for (auto _ : state) {
        for (int i = 0; i < kWarmUp; ++i)
            open();
        QCoreApplication::processEvents();
        const long before = residentKb();
        for (int i = 0; i < kOpenings; ++i)
            open();
        QCoreApplication::processEvents();
        const long held = residentKb() - before;
        state.counters["held_kB"] = double(held);
        state.counters["held_B_per_opening"] = double(held) * 1024 / kOpenings;
    }
}

struct Window {
    QTemporaryDir dir;
    TForm1 form{dir.path().toStdString() + "/"};
    Window()
    {
        form.Timer1->stop();
        form.show();
    }
};

void BM_MessageBox(benchmark::State &state)
{
    Window w;
    measure(state, [] {
        closeWhenUp();
        MessageDlg("A message", mtInformation, btn(mbOK), 0);
    });
}

void BM_ErrorBox(benchmark::State &state)
{
    Window w;
    measure(state, [] {
        closeWhenUp();
        dialogService().errorBox("Horizel", "An error.");
    });
}

void BM_MomentPrompt(benchmark::State &state)
{
    Window w;
    measure(state, [] {
        closeWhenUp();
        std::string typed = "9:00";
        dialogService().askText("Show a Moment", "Type a time", typed);
    });
}

void BM_ColourPicker(benchmark::State &state)
{
    Window w;
    measure(state, [] {
        closeWhenUp();
        TColor colour = clRed;
        TCustomColors custom{};
        dialogService().chooseColor(colour, custom, "Panel Color");
    });
}

void BM_FontPicker(benchmark::State &state)
{
    Window w;
    measure(state, [] {
        closeWhenUp();
        TFont font;
        dialogService().chooseFont(font);
    });
}

void BM_ZoneList(benchmark::State &state)
{
    Window w;
    measure(state, [&w] {
        w.form.Panel1Click();
        QCoreApplication::processEvents();
        w.form.ListBox1Dismiss();
    });
}

BENCHMARK(BM_MessageBox)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErrorBox)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MomentPrompt)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourPicker)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontPicker)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoneList)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FillTimeZoneDatabase(QDate::currentDate().year());
    CreateZoneCatalog();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyZoneCatalog();
    return 0;
}
