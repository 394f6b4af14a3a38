// <windows.h> first, then every header of the engine: the program's own Windows-shaped
// names live beside the system's without a clash, whatever the order, and the two
// name the same roots and codes. That this unit compiles is most of the test.
#include <windows.h>

#include "catalog/registry_accessor.h"
#include "catalog/system_zones.h"
#include "catalog/time_zones.h"
#include "catalog/tz_database_fill.h"
#include "catalog/zone_catalog.h"
#include "catalog/zone_listing.h"
#include "catalog/zone_records.h"
#include "base/civil.h"
#include "zoneclock/date_format.h"
#include "base/errors.h"
#include "os/files.h"
#include "os/files_internal.h"
#include "os/folder_lock.h"
#include "zoneclock/machine_zone.h"
#include "tz/posix_tz.h"
#include "os/registry.h"
#include "os/registry_store.h"
#include "tz/system_clock.h"
#include "base/text_codec.h"
#include "base/text_lines.h"
#include "tz/tz_database.h"
#include "tz/tzif.h"
#include "os/user_dirs.h"
#include "os/win32_api.h"
#include "base/wintypes.h"
#include "tz/zone_builder.h"
#include "tz/zone_files.h"
#include "tz/zone_history.h"
#include "tz/machine_zone_name.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"
#include "zoneclock/record_span.h"
#include "zoneclock/relation.h"
#include "zoneclock/zone_record.h"
#include "zoneclock/zone_slot.h"

#include <gtest/gtest.h>

namespace {

// Compares the constants and structures the program declares under reg and win with those of
// <windows.h>. Most of it is settled while compiling, so a value that drifts stops the build
// before a test can run; only the root keys wait for the run.
TEST(WindowsHeaders, OurNamesAndTheSystemsStandSideBySide)
{
    // The system's roots are integers cast to handles, which are no constant expressions, so they
    // cannot stand in a static_assert.
    EXPECT_EQ(reinterpret_cast<::HKEY>(reg::kLocalMachine), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(reinterpret_cast<::HKEY>(reg::kCurrentUser), HKEY_CURRENT_USER);
    // Equal values let a result code be compared with either set of names, without a table to
    // translate between them.
    static_assert(reg::kSuccess == ERROR_SUCCESS && reg::kFileNotFound == ERROR_FILE_NOT_FOUND &&
                  reg::kAccessDenied == ERROR_ACCESS_DENIED && reg::kMoreData == ERROR_MORE_DATA &&
                  reg::kNoMoreItems == ERROR_NO_MORE_ITEMS && reg::kKeyDeleted == ERROR_KEY_DELETED);
    static_assert(reg::kString == REG_SZ && reg::kExpandString == REG_EXPAND_SZ &&
                  reg::kBinary == REG_BINARY && reg::kDword == REG_DWORD);
    // These are masks of several bits, so equality here means the same set of rights and not
    // merely a shared one.
    static_assert(reg::kRead == KEY_READ && reg::kWrite == KEY_WRITE && reg::kAllAccess == KEY_ALL_ACCESS &&
                  reg::kNotify == KEY_NOTIFY);
    // Only the sizes are compared; the order of the fields is not proved by this.
    static_assert(sizeof(win::TIME_ZONE_INFORMATION) == sizeof(::TIME_ZONE_INFORMATION));
    static_assert(sizeof(win::SYSTEMTIME) == sizeof(::SYSTEMTIME));
}

} // namespace
