#pragma once
// What the main-window tests share: a small zone catalogue, a fixed clock, a
// temporary program folder per test and scripted dialogs.

#include "catalog/registry_accessor.h"
#include "catalog/zone_catalog.h"
#include "mainwindow/main_window.h"
#include "platform/registry_store.h"
#include "support/scripted_dialogs.h"
#include "zoneclock/clock.h"
#include "zoneclock/zone_record.h"
#include "support/program_folder.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mainwindow_test {

using test_support::ActAsUnprivileged;
using test_support::readFile;
using test_support::writeFile;

// Catalogue zone i is "Zone i", i hours east of UTC, without daylight time, except
// the last, which is India's 5:30 east.
constexpr int kZoneCount = 12;
constexpr int kIndiaZone = 11;

inline win::LONG zoneBias(int i) { return i == kIndiaZone ? -330 : -60 * i; }
inline std::string zoneName(int i) { return "(UTC+" + std::to_string(i) + ") Zone " + std::to_string(i); }

inline void setValue(reg::HKEY key, const char *name, win::DWORD type, const std::string &bytes)
{
    ASSERT_EQ(reg::SetValueEx(key, name, 0, type, reinterpret_cast<const win::BYTE *>(bytes.data()),
                            win::DWORD(bytes.size())),
              reg::kSuccess);
}

inline void buildCatalogue()
{
    DestroyZoneCatalog();
    registry::resetStore();
    const std::string db = TimeZonesKeyPath().substr(1);
    for (int i = 0; i < kZoneCount; ++i) {
        reg::HKEY key = nullptr;
        const std::string keyName = "Zone " + std::to_string(i) + " Standard Time";
        ASSERT_EQ(reg::CreateKeyEx(reg::kLocalMachine, (db + "\\" + keyName).c_str(), 0, nullptr, 0,
                                 reg::kAllAccess, nullptr, &key, nullptr),
                  reg::kSuccess);
        win::TIME_ZONE_INFORMATION info{};
        info.Bias = zoneBias(i);
        const TRegistryTZI tzi = PackRegistryTZI(info);
        setValue(key, "Display", reg::kString, zoneName(i) + '\0');
        setValue(key, "Std", reg::kString, keyName + '\0');
        setValue(key, "Dlt", reg::kString, keyName + '\0');
        setValue(key, "TZI", reg::kBinary, std::string(tzi.bytes.begin(), tzi.bytes.end()));
        reg::CloseKey(key);
    }
    registry::setKeyWritable(reg::kLocalMachine, db, false);
    CreateZoneCatalog();
    ASSERT_EQ(GetZoneCount(), kZoneCount);
}

// The machine runs on UTC; both clocks read the same fixed instant.
class FixedClock : public ClockSource {
public:
    TDateTime now = EncodeDateTime(2024, 3, 5, 0, 30, 15);
    Instant utcNow() override { return InstantOf(now); }
    TDateTime localNow() override { return now; }
    win::TIME_ZONE_INFORMATION machineZone(Instant) override { return {}; }
    std::string weekdayName(int dayOfWeek) override
    {
        static const char *names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
        return names[(dayOfWeek + 6) % 7];
    }
};

class MainWindowTest : public test_support::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        if (HasFatalFailure())
            return;
        buildCatalogue();
        setClockSource(&clock);
        m_scope = std::make_unique<ScriptedDialogs::Scope>(dialogs);
    }
    void TearDown() override
    {
        form.reset();
        m_scope.reset();
        setClockSource(nullptr);
        DestroyZoneCatalog();
        registry::resetStore();
        ProgramFolder::TearDown();
    }

    std::string settingsPath() const { return dir + "settings.hzl"; }
    TForm1 &start()
    {
        form = std::make_unique<TForm1>(dir);
        return *form;
    }
    // Started and on the screen, for what needs the window shown (clicks, sizes).
    TForm1 &startShown()
    {
        TForm1 &f = start();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }
    std::vector<std::string> errors() const
    {
        std::vector<std::string> texts;
        for (const auto &call : dialogs.callsOf(ScriptedDialogs::Call::Error))
            texts.push_back(call.text);
        return texts;
    }

    FixedClock clock;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

private:
    std::unique_ptr<ScriptedDialogs::Scope> m_scope;
};

} // namespace mainwindow_test
