#pragma once
// A zone's record for one year, built from the system's tz database.

#include "os/files.h"
#include "os/user_dirs.h"
#include "base/wintypes.h"

#include <optional>
#include <string>
#include <string_view>

struct BuiltZone {
    win::TIME_ZONE_INFORMATION info;  // names left empty; the caller names the record
    int standardOffsetMinutes = 0; // east of UTC, the offset chosen as standard time
};

// The record of IANA zone `ianaId` for `year`, exact for that year.
// preferredStandardMinutes: the offset east of UTC that the zone's display name
// states, taken as the standard offset when one of the year's offsets equals it.
// Empty when the zone's file cannot be read or is malformed.
std::optional<BuiltZone> BuildZoneRecord(const std::string &ianaId, int year,
                                         std::optional<int> preferredStandardMinutes = {});
// The same from TZif bytes already in memory.
std::optional<BuiltZone> BuildZoneRecordFromData(const std::string &tzifBytes, int year,
                                                 std::optional<int> preferredStandardMinutes = {});

struct TzifZone;

// The abbreviations of the two offsets a built record chose ("CET", "CEST").
// Without daylight time both are the standard one.
struct ZoneAbbreviations {
    std::string standard;
    std::string daylight;
};

// The record from a zone already parsed; fills `abbreviations` when given.
std::optional<BuiltZone> BuildZoneRecordFromZone(const TzifZone &zone, int year,
                                                 std::optional<int> preferredStandardMinutes = {},
                                                 ZoneAbbreviations *abbreviations = nullptr);

// Whether a text may name a zone file under the zone folder: parts of letters,
// digits, "_", "-" and "+", joined by single "/", none of them "." or "..".
bool isPlausibleZoneId(std::string_view id);

// The bytes of a zone file: a regular file of at most a zone file's size, else empty.
// *identity, when given, is that of the file as it was read.
std::optional<std::string> readZoneFile(const std::string &path, files::FileIdentity *identity = nullptr);
