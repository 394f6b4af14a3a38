// How a zone's clock stands against the machine's: its lead or lag, its day, its summer time.
#include "zoneclock/relation.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

std::string counted(std::int64_t n, const char *one, const char *many)
{
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// "5 hours 30 minutes", "1 hour", "45 minutes".
std::string spanText(std::int64_t minutes)
{
    const std::int64_t hours = minutes / 60, rest = minutes % 60;
    if (hours == 0)
        return counted(rest, "minute", "minutes");
    if (rest == 0)
        return counted(hours, "hour", "hours");
    return counted(hours, "hour", "hours") + ' ' + counted(rest, "minute", "minutes");
}

// The calendar day a time falls on, after the millisecond rounding every decode does.
std::int64_t dayNumber(TDateTime t)
{
    const DecodedDateTime d = DecodeDateTime(t);
    return std::llround(EncodeDateTime(d.year, d.month, d.day));
}

} // namespace

std::string zoneRelationText(TDateTime zoneLocal, TDateTime machineLocal, bool zoneInDaylight)
{
    const std::int64_t minutes = std::llround((zoneLocal - machineLocal) * kMinutesPerDay);
    std::string text;
    if (minutes == 0)
        text = "same time as you";
    else
        text = spanText(std::llabs(minutes)) + (minutes > 0 ? " ahead of you" : " behind you");

    // Zones lie at most 26 hours apart, so the dates differ by a day at most.
    const std::int64_t days = dayNumber(zoneLocal) - dayNumber(machineLocal);
    text += days == 0 ? ", today" : days > 0 ? ", tomorrow" : ", yesterday";
    text += zoneInDaylight ? ", summer time in force" : ", no summer time";
    return text;
}
