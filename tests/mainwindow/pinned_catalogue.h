#pragma once
// The main window over the whole catalogue, its records for 2026 built from the
// pinned zone files, with the four panels on the zones a test names.
#include "main_window_support.h"

#include "catalog/tz_database_fill.h"
#include "support/pinned_tz.h"
#include "support/zone_table.h"

#include <array>
#include <string>

namespace mainwindow_test {

class PinnedCatalogueTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        DestroyZoneCatalog();
        registry::resetStore();
        FillTimeZoneDatabase(2026);
        CreateZoneCatalog();
    }
    // Writes settings.hzl with panels 1 to 4 on these zones (key names); gives its text.
    std::string bindPanels(const std::array<const char *, 4> &keyNames)
    {
        std::string lines;
        for (const char *key : keyNames)
            lines += std::to_string(test_support::tableIndex(key)) + "\r\n";
        writeFile(settingsPath(), lines);
        return lines;
    }
    const test_support::PinnedZones pinned;
};

} // namespace mainwindow_test
