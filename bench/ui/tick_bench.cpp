// One clock tick with the window's labels in place: six clock reads, four zone
// conversions, fourteen texts formatted and compared with what the labels show.
#include "catalog/registry_accessor.h"
#include "catalog/zone_catalog.h"
#include "mainwindow/main_window.h"
#include "os/registry.h"
#include "toolkit/dialogs.h"
#include "zoneclock/clock.h"
#include "zoneclock/zone_record.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// Four zones with European daylight rules, so that every conversion decides on them.
void buildCatalogue()
{
    // The path goes without its first character, because the keys below are created relative to
    // kLocalMachine.
    const std::string db = TimeZonesKeyPath().substr(1);
    for (int i = 0; i < 4; ++i) {
        const std::string keyName = "Zone " + std::to_string(i) + " Standard Time";
        reg::HKEY key = nullptr;
        reg::CreateKeyEx(reg::kLocalMachine, (db + "\\" + keyName).c_str(), 0, nullptr, 0,
                       reg::kAllAccess, nullptr, &key, nullptr);
        win::TIME_ZONE_INFORMATION info{};
        // Bias is what is added to local time to get UTC, in minutes, so zones east of Greenwich
        // are negative: zone 2 gets -120 and is shown as "(UTC+02:00) Zone 2".
        info.Bias = -60 * i;
        info.DaylightBias = -60;
        // Year 0 makes this a yearly rule, in which day 5 means the last such weekday of the
        // month: the last Sunday of March at 2:00, and below the last Sunday of October at 3:00.
        info.DaylightDate = win::SYSTEMTIME{0, 3, 0, 5, 2, 0, 0, 0};
        info.StandardDate = win::SYSTEMTIME{0, 10, 0, 5, 3, 0, 0, 0};
        const TRegistryTZI tzi = PackRegistryTZI(info);
        const std::string display = "(UTC+0" + std::to_string(i) + ":00) Zone " + std::to_string(i);
        // The size includes the terminating null, as registry strings are stored with it.
        reg::SetValueEx(key, "Display", 0, reg::kString, reinterpret_cast<const win::BYTE *>(display.c_str()),
                      win::DWORD(display.size() + 1));
        reg::SetValueEx(key, "Std", 0, reg::kString, reinterpret_cast<const win::BYTE *>(keyName.c_str()),
                      win::DWORD(keyName.size() + 1));
        reg::SetValueEx(key, "Dlt", 0, reg::kString, reinterpret_cast<const win::BYTE *>(keyName.c_str()),
                      win::DWORD(keyName.size() + 1));
        reg::SetValueEx(key, "TZI", 0, reg::kBinary, tzi.bytes.data(), win::DWORD(tzi.bytes.size()));
        reg::CloseKey(key);
    }
    // Loaded last, once all four keys are written.
    CreateZoneCatalog();
}

void BM_Timer1Timer(benchmark::State &state)
{
    // Declared before the form, so the directory outlives the form that was given its path.
    QTemporaryDir dir;
    TForm1 form(dir.path().toStdString() + "/");
    form.Timer1->stop(); // the benchmark drives the ticks
    for (auto _ : state)
        form.Timer1Timer();
}
BENCHMARK(BM_Timer1Timer);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the default has to be set
    // first; a value from the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    buildCatalogue();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyZoneCatalog();
    return 0;
}
