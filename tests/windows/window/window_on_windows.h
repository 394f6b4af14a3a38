/*
 * Fixture whose SetUp builds the zone catalogue, then routes the program's clock and dialogs to
 * its own members; TearDown undoes this in reverse. Tests move time by assigning clock.now, and
 * the static helpers look zones up in that catalogue.
 */
#pragma once
// The main window on Windows' own catalogue and records, in a program folder of
// the test's own, with a fixed UTC clock and the dialogs answered by the script.
#include "../windows_zones.h"

#include "catalog/system_zones.h"
#include "catalog/zone_catalog.h"
#include "mainwindow/main_window.h"
#include "support/fixed_clock.h"
#include "support/program_folder.h"
#include "support/scripted_dialogs.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"

#include <array>
#include <memory>
#include <string>

namespace windows_window {

using namespace windows_zones;

using test_support::FixedClock;

class WindowOnWindows : public test_support::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        PrepareZoneDatabase(currentYear());
        CreateZoneCatalog();
        ::SYSTEMTIME st{};
        ::GetSystemTime(&st);
        // Starts at the real time cut to whole seconds (12:00:00.750 becomes 12:00:00), then
        // stands still until a test assigns it.
        clock.now = DateTimeOf(instantOfUnixSeconds(unixSecondsOf(st)));
        setClockSource(&clock);
        m_scope = std::make_unique<ScriptedDialogs::Scope>(dialogs);
    }
    void TearDown() override
    {
        m_scope.reset();
        // The source points at a member, so it must be cleared before the fixture is destroyed.
        setClockSource(nullptr);
        DestroyZoneCatalog();
        ProgramFolder::TearDown();
    }
    static int indexOf(const std::string &keyName)
    {
        std::string key, display;
        win::TIME_ZONE_INFORMATION info{};
        for (int i = 0; i < GetZoneCount(); ++i)
            if (GetZoneAt(i, key, display, info) && key == keyName)
                return i;
        // Non-fatal: the test runs on with index -1.
        ADD_FAILURE() << "no zone " << keyName << " in the catalogue";
        return -1;
    }
    static std::string displayNameOf(int index)
    {
        std::string key, display;
        win::TIME_ZONE_INFORMATION info{};
        GetZoneAt(index, key, display, info);
        return display;
    }

    FixedClock clock;
    ScriptedDialogs dialogs;

private:
    // Declared after dialogs, so it is destroyed first even if TearDown never ran.
    std::unique_ptr<ScriptedDialogs::Scope> m_scope;
};

} // namespace windows_window
