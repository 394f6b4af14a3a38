#pragma once
// The names of the Windows-style zones and the IANA zones behind them, and the
// Windows key of each tz zone; the database itself is filled from them by
// catalog/tz_database_fill.h.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZoneNameEntry {
    const char *keyName;     // "W. Europe Standard Time"
    const char *displayName; // "(UTC+01:00) Amsterdam, Berlin, ..."
    const char *ianaId;      // "Europe/Berlin"
};

// The generated table, in the order of the CLDR file.
const std::vector<ZoneNameEntry> &zoneNameTable();
// The table's row for a key name (spelt exactly), or null.
const ZoneNameEntry *zoneNameEntry(std::string_view keyName);

// The Windows key name CLDR maps a tz zone to ("India Standard Time"), or null. The
// zone is named by CLDR's id, which is ICU's canonical one ("Asia/Calcutta", not
// "Asia/Kolkata").
const char *windowsKeyOfZone(std::string_view zoneId);

// The offset east of UTC, in minutes, that a display name's head "(UTC±hh:mm)"
// states ("(UTC)" is zero), and the head's length; empty when it has no such head.
std::optional<int> DisplayNameOffsetMinutes(std::string_view display, std::size_t &headLength);
