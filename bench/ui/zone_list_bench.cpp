// The zone list with the machine's own catalogue: what the window's start costs, and
// what one keystroke in the find field costs once the finder knows every place
// (narrowing, and the rows the list then shows).
#include "catalog/tz_database_fill.h"
#include "catalog/zone_catalog.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// The main window from its construction to the end of FormCreate (settings, names,
// colours, font and the zone list's rows), as the program's start pays for it.
void BM_WindowStart(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        TForm1 form(dir.path().toStdString() + "/");
        benchmark::DoNotOptimize(form.ListBox1->count());
    }
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond);

// One keystroke: the field's text changes and the list shows the rows found.
void BM_Keystroke(benchmark::State &state, const char *typed)
{
    QTemporaryDir dir;
    TForm1 form(dir.path().toStdString() + "/");
    form.Timer1->stop();
    form.StartPlaceFinder();
    form.ListBox1->waitForFinder();
    const QString text = QString::fromUtf8(typed);
    for (auto _ : state) {
        form.ListBox1->setFindText(text);
        state.PauseTiming();
        form.ListBox1->setFindText({});
        state.ResumeTiming();
    }
    state.counters["rows"] = [&] {
        form.ListBox1->setFindText(text);
        return form.ListBox1->count();
    }();
}
BENCHMARK_CAPTURE(BM_Keystroke, s, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, sa, "sa")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, sao_paulo, "sao paulo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, new_y, "new y")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, no_match, "zzzz")->Unit(benchmark::kMicrosecond);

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
