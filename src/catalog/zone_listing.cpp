// The zone listing of horizel-zones: its options and its output lines.
#include "catalog/zone_listing.h"

#include "catalog/zone_catalog.h"
#include "catalog/system_zones.h"
#include "base/ascii_case.h"
#include "tz/tzif.h"
#include "tz/zone_builder.h"
#include "tz/zone_files.h"
#include "zoneclock/clock.h"
#include "zoneclock/local_moment.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// Parses the listing's options and formats the catalogue as tab-separated lines for one instant. A
// UTC `--at` becomes an Instant during parsing, while a local one stays a wall-clock value:
// FindListingZone must first pick the zone, and ReadListingLocalTime then finds the instant and
// words a note about it. ListZones walks the catalogue by index and asks the records for the one
// in force at that instant. Failure travels as an empty optional or as -1, and one
// SystemZoneRecords object serves the lookup, the local reading and the listing.
const char *const kZoneListingUsage =
    "usage: horizel-zones [--at YYYY-MM-DDTHH:MM:SSZ | --at \"YYYY-MM-DD HH:MM[:SS]\" --in INDEX|TZ-ID | --help]\n"
    "       horizel-zones --meet ZONE,ZONE[,ZONE[,ZONE]] [--from YYYY-MM-DDTHH:MM:SSZ] [--days N]";

namespace {

// Reads exactly `width` decimal digits at `pos`.
bool readNumber(std::string_view text, std::size_t pos, std::size_t width, int &value)
{
    // Callers pass uninitialised ints, so the sum has to start from zero here.
    value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        // The bounds test comes first so that text[i] is not read past the end. Signs and blanks
        // are refused too, which std::stoi would let through.
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// date-time = yyyy "-" mm "-" dd sep hh ":" mm [ ":" ss ], the whole of `text`.
std::optional<TDateTime> parseDateTime(std::string_view text, std::string_view separators, bool secondsRequired)
{
    // Length alone tells the two forms apart: 16 characters for "2026-03-08 02:30", 19 with ":SS".
    const bool withSeconds = text.size() == 19;
    // The length tests must stay in front: they short-circuit, which keeps the fixed positions up
    // to text[16] inside the text.
    if ((text.size() != 16 && !withSeconds) || (secondsRequired && !withSeconds) || text[4] != '-' ||
        text[7] != '-' || separators.find(text[10]) == std::string_view::npos || text[13] != ':' ||
        (withSeconds && text[16] != ':'))
        return std::nullopt;
    // Only `second` needs a start value, as the 16-character form never reads it.
    int year, month, day, hour, minute, second = 0;
    if (!readNumber(text, 0, 4, year) || !readNumber(text, 5, 2, month) || !readNumber(text, 8, 2, day) ||
        !readNumber(text, 11, 2, hour) || !readNumber(text, 14, 2, minute) ||
        (withSeconds && !readNumber(text, 17, 2, second)))
        return std::nullopt;
    // Four digits keep the year inside what <chrono>'s calendar holds.
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Digits alone let through 2026-02-29, month 13 and year 0000; ok() refuses the first two and
    // the year test the third. A leap second written as 60 is refused as well.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return EncodeDateTime(year, month, day, hour, minute, second);
}

// "2026-03-08 02:30", seconds shown only when there are any.
std::string wallClock(TDateTime t)
{
    const CalendarFields f = DecodeDateTime(t);
    char text[32];
    if (f.second != 0)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                      f.minute, f.second);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", f.year, f.month, f.day, f.hour, f.minute);
    return text;
}

// The time of day alone when both lie on one day: "02:00 to 03:00".
std::string clockChange(TDateTime before, TDateTime after)
{
    const std::string from = wallClock(before), to = wallClock(after);
    // With four-digit years the date fills characters 0 to 9 and the time starts at 11, after the
    // space. A change across midnight keeps both dates.
    if (from.compare(0, 10, to, 0, 10) == 0)
        return from.substr(11) + " to " + to.substr(11) + " on " + from.substr(0, 10);
    return from + " to " + to;
}

} // namespace

// instant = yyyy "-" mm "-" dd "T" hh ":" mm ":" ss "Z"
std::optional<Instant> ParseUtcInstant(std::string_view text)
{
    if (text.size() != 20 || text.back() != 'Z')
        return std::nullopt;
    const auto t = parseDateTime(text.substr(0, 19), "T", true);
    return t ? std::optional<Instant>(InstantOf(*t)) : std::nullopt;
}

std::optional<TDateTime> ParseLocalTime(std::string_view text)
{
    // The separators are a set of which one character must match, so a space and "T" serve
    // equally.
    return parseDateTime(text, " T", false);
}

// Collects the option pairs in whatever order they come, then lets the presence of `--in` decide
// how `--at` is read.
std::optional<ZoneListingOptions> ParseZoneListingArgs(const std::vector<std::string> &args)
{
    ZoneListingOptions options;
    if (args.empty())
        return options;
    if (args.size() == 1 && args[0] == "--help") {
        options.help = true;
        return options;
    }
    // An even count guarantees that args[i + 1] exists in the loop below.
    if (args.size() != 2 && args.size() != 4)
        return std::nullopt;
    std::optional<std::string> at, in;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (args[i] != "--at" && args[i] != "--in")
            return std::nullopt;
        std::optional<std::string> &value = args[i] == "--at" ? at : in;
        // A repeated option is refused rather than letting the last one win.
        if (value)
            return std::nullopt;
        value = args[i + 1];
    }
    // An empty zone is refused because an empty `in` in the options means that no local time was
    // given.
    if (!at || (in && in->empty()))
        return std::nullopt;
    // The two forms don't mix: a trailing "Z" fails with `--in`, and a time without it fails
    // alone.
    if (in)
        options.localAt = ParseLocalTime(*at);
    else
        options.at = ParseUtcInstant(*at);
    if (!options.at && !options.localAt)
        return std::nullopt;
    options.in = in.value_or("");
    return options;
}

int FindListingZone(const std::string &in, SystemZoneRecords &records)
{
    std::string keyName, displayName;
    win::TIME_ZONE_INFORMATION zoneInfo;
    // Nine digits at most fit a 32-bit int (999999999), so std::stoi cannot throw. A longer number
    // is looked up as a tz id instead.
    if (!in.empty() && in.size() <= 9 && in.find_first_not_of("0123456789") == std::string::npos) {
        const int index = std::stoi(in);
        return index < GetZoneCount() && GetZoneAt(index, keyName, displayName, zoneInfo) ? index : -1;
    }
    const std::string wanted = ascii::lowered(in);
    std::vector<std::string> ids;
    for (int i = 0; i < GetZoneCount(); ++i) {
        // A zone that can't be read or has no id still adds an empty entry, so that a position in
        // `ids` remains the catalogue index.
        ids.push_back(GetZoneAt(i, keyName, displayName, zoneInfo) ? records.ianaIdOf(keyName).value_or("") : "");
        if (!ids.back().empty() && ascii::lowered(ids.back()) == wanted)
            return i;
    }
    // Another id of a zone the catalogue follows ("Asia/Kolkata" for "Asia/Calcutta"):
    // the tz database gives both names the same zone, read from the shared zone files
    // the records read too.
    if (!isPlausibleZoneId(in))
        return -1;
    // The id enters the path as typed, so here its letter case counts wherever the file system
    // distinguishes it.
    const std::shared_ptr<const TzifZone> wantedZone = zoneFiles().read(zoneInfoDir() + in).zone;
    if (!wantedZone)
        return -1;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].empty())
            continue;
        const std::shared_ptr<const TzifZone> zone = zoneFiles().read(zoneInfoDir() + ids[i]).zone;
        // Zones are compared by content, and the lowest index wins when several are equal.
        if (zone && *zone == *wantedZone)
            return static_cast<int>(i);
    }
    return -1;
}

// Expects an index that FindListingZone found, not its -1.
ListingMoment ReadListingLocalTime(int index, TDateTime local, SystemZoneRecords &records)
{
    std::string keyName, displayName;
    win::TIME_ZONE_INFORMATION zoneInfo{};
    GetZoneAt(index, keyName, displayName, zoneInfo);
    // The offsets the listing itself shows: the record exact at each instant.
    const LocalReading reading = ReadLocalTime(local, [&](Instant utc) {
        const auto span = records.recordAround(keyName, utc);
        // A bias is what is added to local time to get UTC, the opposite sign of an offset: bias
        // 300 gives -300.
        return -ZoneBiasAt(span ? span->info : zoneInfo, utc);
    });
    const std::string typed = wallClock(local), where = " in " + displayName;
    const std::string utc = wallClock(DateTimeOf(reading.utc)) + " UTC";
    switch (reading.kind) {
    case LocalReading::Kind::Exact:
        return {reading.utc, typed + where + " is " + utc};
    // For New York, 2026-03-08 02:30 falls in the gap from 02:00 to 03:00. At the earlier offset
    // of -5 hours it is 07:30 UTC, which clocks there show as 03:30.
    case LocalReading::Kind::Gap:
        return {reading.utc, typed + " does not occur" + where + ": clocks go from " +
                                 clockChange(reading.clockBefore, reading.clockAfter) +
                                 "; read with the offset before the change, as " +
                                 wallClock(reading.shown) + " there, " +
                                 utc};
    // `later` is dereferenced for this kind alone. New York's 2026-11-01 01:30 is first 05:30 UTC,
    // then 06:30 UTC.
    case LocalReading::Kind::Fold:
        return {reading.utc, typed + " occurs twice" + where + ": clocks go back from " +
                                 clockChange(reading.clockBefore, reading.clockAfter) + "; read as the first, " +
                                 utc + " (the second is " + wallClock(DateTimeOf(*reading.later)) + " UTC)"};
    }
    return {reading.utc, {}};
}

// Leaves the line open, with no newline, because ListZones appends two more fields.
std::string ZoneListingLine(int index, const std::string &keyName, const std::string &displayName,
                            const win::TIME_ZONE_INFORMATION &zoneInfo, Instant utc)
{
    const CalendarFields local = DecodeDateTime(ZoneLocalTime(zoneInfo, DateTimeOf(utc)));
    char when[40];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", local.year, local.month,
                  local.day, local.hour, local.minute, local.second);
    return std::to_string(index) + '\t' + keyName + '\t' + displayName + '\t' + when + '\t' +
           std::to_string(ZoneBiasAt(zoneInfo, utc)) + '\t' +
           (ZoneInDaylightAt(zoneInfo, utc) ? 'D' : 'S');
}

// An empty result tells ListZones that the field is still free for the uneven-offset note.
std::string fixedOffsetNote(SystemZoneRecords::FileState state, const std::string &ianaId)
{
    switch (state) {
    case SystemZoneRecords::FileState::Read:
        break;
    case SystemZoneRecords::FileState::Missing:
        return "fixed offset: no tz file " + ianaId;
    case SystemZoneRecords::FileState::Damaged:
        return "fixed offset: damaged tz file " + ianaId;
    }
    return {};
}

std::string unevenOffsetNote(std::int32_t offsetSeconds)
{
    // Division and remainder of a negative number would give negative parts, and a zero hour could
    // not carry the sign. So -2670 is split as 2670 into 0, 44 and 30 and printed as UTC-00:44:30.
    const std::int32_t magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    char offset[24];
    std::snprintf(offset, sizeof offset, "UTC%c%02d:%02d:%02d", offsetSeconds < 0 ? '-' : '+', magnitude / 3600,
                  magnitude / 60 % 60, magnitude % 60);
    return std::string("rounded to the minute: the zone runs on ") + offset;
}

std::string ListZones(Instant utc, SystemZoneRecords &records)
{
    std::string out;
    std::string keyName, displayName;
    win::TIME_ZONE_INFORMATION zoneInfo;
    for (int i = 0; i < GetZoneCount(); ++i) {
        // A skipped zone leaves a hole in the numbering, so the printed index stays the one `--in`
        // accepts.
        if (!GetZoneAt(i, keyName, displayName, zoneInfo))
            continue;
        const auto span = records.recordAround(keyName, utc);
        // Without a record for the key name, the catalogue's own zone information stands in.
        out += ZoneListingLine(i, keyName, displayName, span ? span->info : zoneInfo, utc);
        const std::string ianaId = records.ianaIdOf(keyName).value_or("");
        std::string note = fixedOffsetNote(records.zoneFileState(keyName), ianaId);
        // The fixed-offset note takes precedence; seconds are mentioned only when that one is
        // empty.
        if (note.empty() && span && span->unevenOffsetSeconds)
            note = unevenOffsetNote(*span->unevenOffsetSeconds);
        // Both tabs are written even when the note or id is empty, so every line has eight fields.
        out += '\t' + note + '\t' + ianaId + '\n';
    }
    return out;
}
