// The zone listing of horizel-zones: its options and its output lines.
#include "catalog/zone_listing.h"

#include "catalog/zone_catalog.h"
#include "catalog/system_zones.h"
#include "zoneclock/clock.h"

#include <chrono>
#include <cstdio>

const char *const kZoneListingUsage = "usage: horizel-zones [--at YYYY-MM-DDTHH:MM:SSZ | --help]";

namespace {

// Reads exactly `width` decimal digits at `pos`.
bool readNumber(std::string_view text, std::size_t pos, std::size_t width, int &value)
{
    value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

// instant = yyyy "-" mm "-" dd "T" hh ":" mm ":" ss "Z"
std::optional<TDateTime> ParseUtcInstant(std::string_view text)
{
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    int year, month, day, hour, minute, second;
    if (!readNumber(text, 0, 4, year) || !readNumber(text, 5, 2, month) ||
        !readNumber(text, 8, 2, day) || !readNumber(text, 11, 2, hour) ||
        !readNumber(text, 14, 2, minute) || !readNumber(text, 17, 2, second))
        return std::nullopt;
    // Four digits keep the year inside what <chrono>'s calendar holds.
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return EncodeDateTime(year, month, day, hour, minute, second);
}

std::optional<ZoneListingOptions> ParseZoneListingArgs(const std::vector<std::string> &args)
{
    ZoneListingOptions options;
    if (args.empty())
        return options;
    if (args.size() == 1 && args[0] == "--help") {
        options.help = true;
        return options;
    }
    if (args.size() == 2 && args[0] == "--at") {
        options.at = ParseUtcInstant(args[1]);
        if (options.at)
            return options;
    }
    return std::nullopt;
}

std::string ZoneListingLine(int index, const std::string &keyName, const std::string &displayName,
                            const win::TIME_ZONE_INFORMATION &zoneInfo, TDateTime utc)
{
    const CalendarFields local = DecodeDateTime(ZoneLocalTime(zoneInfo, utc));
    char when[40];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", local.year, local.month,
                  local.day, local.hour, local.minute, local.second);
    return std::to_string(index) + '\t' + keyName + '\t' + displayName + '\t' + when + '\t' +
           std::to_string(ZoneBiasAt(zoneInfo, utc)) + '\t' +
           (ZoneInDaylightAt(zoneInfo, utc) ? 'D' : 'S');
}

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

std::string ListZones(TDateTime utc, SystemZoneRecords &records)
{
    std::string out;
    std::string keyName, displayName;
    win::TIME_ZONE_INFORMATION zoneInfo;
    for (int i = 0; i < GetZoneCount(); ++i) {
        if (!GetZoneAt(i, keyName, displayName, zoneInfo))
            continue;
        const auto span = records.recordAround(keyName, ToMilliseconds(utc));
        out += ZoneListingLine(i, keyName, displayName, span ? span->info : zoneInfo, utc);
        const std::string ianaId = records.ianaIdOf(keyName).value_or("");
        out += '\t' + fixedOffsetNote(records.zoneFileState(keyName), ianaId) + '\t' + ianaId + '\n';
    }
    return out;
}
