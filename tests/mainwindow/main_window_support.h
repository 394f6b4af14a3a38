#pragma once
// What the main-window tests share: the catalogue the user's machine has, filled
// from the pinned zone files (or, where fixed offsets are the point, a small stand-in),
// a fixed clock, a temporary program folder per test and scripted dialogs.

#include "catalog/registry_accessor.h"
#include "catalog/system_zones.h"
#include "catalog/tz_database_fill.h"
#include "catalog/zone_catalog.h"
#include "mainwindow/main_window.h"
#include "os/registry_store.h"
#include "support/scripted_dialogs.h"
#include "zoneclock/clock.h"
#include "zoneclock/zone_record.h"
#include "support/fixed_clock.h"
#include "support/pinned_tz.h"
#include "support/program_folder.h"
#include "support/zone_table.h"

#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace mainwindow_test {

using test_support::ActAsUnprivileged;
using test_support::FixedClock;
using test_support::readFile;
using test_support::writeFile;

// The stand-in catalogue's zone i is "Zone i", i hours east of UTC, without daylight
// time, except the last, which is India's 5:30 east.
constexpr int kStandInZoneCount = 12;
constexpr int kIndiaZone = 11;

inline win::LONG zoneBias(int i) { return i == kIndiaZone ? -330 : -60 * i; }
inline std::string standInZoneName(int i) { return "(UTC+" + std::to_string(i) + ") Zone " + std::to_string(i); }

// Catalogue zone i's display name, and how many zones the catalogue has.
inline std::string zoneName(int i)
{
    std::string key, display;
    win::TIME_ZONE_INFORMATION info{};
    return GetZoneAt(i, key, display, info) ? display : std::string();
}
inline int zoneCount() { return GetZoneCount(); }
inline std::string zoneKey(int i)
{
    std::string key, display;
    win::TIME_ZONE_INFORMATION info{};
    return GetZoneAt(i, key, display, info) ? key : std::string();
}
// Zone i's name as a panel shows it: marked where its zone data is missing, as the
// pinned excerpt leaves most zones, so that its clock runs on its stated offset.
inline std::string shownZoneName(int i)
{
    const bool read = systemZoneRecords().zoneFileState(zoneKey(i)) == SystemZoneRecords::FileState::Read;
    return (read ? "" : "\u26A0 ") + zoneName(i);
}

inline void setValue(reg::HKEY key, const char *name, win::DWORD type, const std::string &bytes)
{
    // The size is that of the whole string, so callers storing text append the closing zero byte
    // themselves.
    ASSERT_EQ(reg::SetValueEx(key, name, 0, type, reinterpret_cast<const win::BYTE *>(bytes.data()),
                            win::DWORD(bytes.size())),
              reg::kSuccess);
}

inline void buildCatalogue()
{
    DestroyZoneCatalog();
    registry::resetStore();
    const std::string db = TimeZonesKeyPath().substr(1);
    for (int i = 0; i < kStandInZoneCount; ++i) {
        reg::HKEY key = nullptr;
        const std::string keyName = "Zone " + std::to_string(i) + " Standard Time";
        ASSERT_EQ(reg::CreateKeyEx(reg::kLocalMachine, (db + "\\" + keyName).c_str(), 0, nullptr, 0,
                                 reg::kAllAccess, nullptr, &key, nullptr),
                  reg::kSuccess);
        win::TIME_ZONE_INFORMATION info{};
        info.Bias = zoneBias(i);
        const TRegistryTZI tzi = PackRegistryTZI(info);
        setValue(key, "Display", reg::kString, standInZoneName(i) + '\0');
        setValue(key, "Std", reg::kString, keyName + '\0');
        setValue(key, "Dlt", reg::kString, keyName + '\0');
        setValue(key, "TZI", reg::kBinary, std::string(tzi.bytes.begin(), tzi.bytes.end()));
        reg::CloseKey(key);
    }
    registry::setKeyWritable(reg::kLocalMachine, db, false);
    CreateZoneCatalog();
    ASSERT_EQ(GetZoneCount(), kStandInZoneCount);
}

// The catalogue as the program fills it from the tz database, for 2026, from the
// pinned zone files; its clocks follow the records the zone files give.
inline void buildPinnedCatalogue()
{
    DestroyZoneCatalog();
    registry::resetStore();
    FillTimeZoneDatabase(2026);
    CreateZoneCatalog();
}

// The window over the catalogue the user's machine has, its clocks following the
// pinned zone files: what the user sees.
class MainWindowTest : public test_support::ProgramFolder {
protected:
    // A fixture whose point is fixed offsets (the clock's arithmetic against stated
    // biases) says so, and gets the stand-in catalogue.
    virtual bool standInCatalogue() const { return false; }
    void SetUp() override
    {
        ProgramFolder::SetUp();
        if (HasFatalFailure())
            return;
        if (standInCatalogue())
            buildCatalogue();
        else
            buildPinnedCatalogue();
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
    // Writes settings.hzl with panels 1 to 4 on these zones (key names); gives its text.
    std::string bindPanels(const std::array<const char *, 4> &keyNames)
    {
        std::string lines;
        for (const char *key : keyNames)
            lines += std::to_string(test_support::tableIndex(key)) + "\r\n";
        writeFile(settingsPath(), lines);
        return lines;
    }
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
    // Shown, its dates and times in ISO form and on a 24-hour clock, whatever the
    // machine's locale: "2026-12-16 09:00:00", "16 December 2026".
    TForm1 &startShownInIsoFormats()
    {
        TForm1 &f = startShown();
        f.Formats.shortDateFormat = "yyyy-mm-dd";
        f.Formats.longDateFormat = "d mmmm yyyy";
        f.Formats.dateSeparator = "-";
        f.Formats.leadingZeroItem = "1";
        f.Formats.clockItem = "1";
        f.Timer1Timer();
        return f;
    }
    std::vector<std::string> errors() const
    {
        std::vector<std::string> texts;
        for (const auto &call : dialogs.callsOf(ScriptedDialogs::Call::Error))
            texts.push_back(call.text);
        return texts;
    }

    const test_support::PinnedZones pinned;
    FixedClock clock;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

private:
    std::unique_ptr<ScriptedDialogs::Scope> m_scope;
};

// Over the stand-in catalogue of fixed offsets.
class StandInCatalogueTest : public MainWindowTest {
protected:
    bool standInCatalogue() const override { return true; }
};

} // namespace mainwindow_test
