// How a zone's clock stands against the machine's: its lead or lag, its day, its summer time.
#include "zoneclock/relation.h"

#include "base/translation.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The calendar day a time falls on, after the millisecond rounding every decode does.
std::int64_t dayNumber(TDateTime t)
{
    const DecodedDateTime d = DecodeDateTime(t);
    return std::llround(EncodeDateTime(d.year, d.month, d.day));
}

} // namespace

// Minutes alone below an hour, hours alone on the hour.
std::string hoursMinutesText(std::int64_t minutes)
{
    const int hours = static_cast<int>(minutes / 60), rest = static_cast<int>(minutes % 60);
    //: How far one clock is from another: a number of minutes
    const auto minutesText = [rest] { return i18n::translate("Relation", "%n minute(s)", nullptr, rest); };
    //: How far one clock is from another: a number of hours
    const auto hoursText = [hours] { return i18n::translate("Relation", "%n hour(s)", nullptr, hours); };
    if (hours == 0)
        return minutesText();
    if (rest == 0)
        return hoursText();
    //: A span of hours and minutes: %1 the hours ("5 hours"), %2 the minutes ("30 minutes")
    return i18n::arg(i18n::arg(i18n::translate("Relation", "%1 %2"), hoursText()), minutesText());
}

std::string zoneRelationText(TDateTime zoneLocal, TDateTime machineLocal, bool zoneInDaylight)
{
    const std::int64_t minutes = std::llround((zoneLocal - machineLocal) * kMinutesPerDay);
    std::string lead;
    if (minutes == 0)
        //: Where a zone's clock stands against the user's: the two show the same time
        lead = i18n::translate("Relation", "same time as you");
    else if (minutes > 0)
        //: %1: how far the zone's clock is ahead of the user's ("5 hours 30 minutes")
        lead = i18n::arg(i18n::translate("Relation", "%1 ahead of you"), hoursMinutesText(minutes));
    else
        //: %1: how far the zone's clock is behind the user's ("5 hours 30 minutes")
        lead = i18n::arg(i18n::translate("Relation", "%1 behind you"), hoursMinutesText(-minutes));

    // Zones lie at most 26 hours apart, so the dates differ by a day at most. Each
    // day and summer time together is one sentence, for languages that order them
    // otherwise: by the day (yesterday, today, tomorrow), then with summer time.
    static const char *const kSentences[3][2] = {
        {
            //: %1: how the zone's clock stands against the user's ("5 hours behind you"); it is still the day before there, and the zone keeps its standard time
            QT_TRANSLATE_NOOP("Relation", "%1, yesterday, no summer time"),
            //: %1: how the zone's clock stands against the user's ("5 hours behind you"); it is still the day before there, and the zone keeps summer time now
            QT_TRANSLATE_NOOP("Relation", "%1, yesterday, summer time in force"),
        },
        {
            //: %1: how the zone's clock stands against the user's ("5 hours ahead of you", "same time as you"); the same day there, and the zone keeps its standard time
            QT_TRANSLATE_NOOP("Relation", "%1, today, no summer time"),
            //: %1: how the zone's clock stands against the user's ("5 hours ahead of you", "same time as you"); the same day there, and the zone keeps summer time now
            QT_TRANSLATE_NOOP("Relation", "%1, today, summer time in force"),
        },
        {
            //: %1: how the zone's clock stands against the user's ("5 hours ahead of you"); it is already the next day there, and the zone keeps its standard time
            QT_TRANSLATE_NOOP("Relation", "%1, tomorrow, no summer time"),
            //: %1: how the zone's clock stands against the user's ("5 hours ahead of you"); it is already the next day there, and the zone keeps summer time now
            QT_TRANSLATE_NOOP("Relation", "%1, tomorrow, summer time in force"),
        },
    };
    const std::int64_t days = dayNumber(zoneLocal) - dayNumber(machineLocal);
    const char *sentence = kSentences[days < 0 ? 0 : days == 0 ? 1 : 2][zoneInDaylight ? 1 : 0];
    return i18n::arg(i18n::translate("Relation", sentence), lead);
}
