#pragma once
// The zone-name table as the tests look zones up in it, and the year the machine's
// clock is in.

#include "tz/tz_database.h"

#include <ctime>
#include <string>

namespace test_support {

// The table's row for a key name, or null.
inline const ZoneNameEntry *tableEntry(const std::string &keyName) { return zoneNameEntry(keyName); }

// The catalogue index of a key name (the table's order), or -1.
inline int tableIndex(const std::string &keyName)
{
    const ZoneNameEntry *entry = tableEntry(keyName);
    return entry ? static_cast<int>(entry - zoneNameTable().data()) : -1;
}

inline int thisYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    return utc.tm_year + 1900;
}

} // namespace test_support
