// Parts of a place's day, with its region's weekend from ICU.

#include "locale/day_part.h"

#include "locale/icu_zones.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <memory>

RestDays restDaysOf(const std::string &regionCode)
{
    RestDays rest{};
    UErrorCode status = U_ZERO_ERROR;
    // A locale of no language in the region: its calendar's week is the region's.
    const std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::Locale("und", regionCode.empty() ? "001" : regionCode.c_str()), status));
    if (U_FAILURE(status) || !calendar) {
        rest[0] = rest[6] = true;
        return rest;
    }
    for (int day = UCAL_SUNDAY; day <= UCAL_SATURDAY; ++day) {
        status = U_ZERO_ERROR;
        const UCalendarWeekdayType type = calendar->getDayOfWeekType(static_cast<UCalendarDaysOfWeek>(day), status);
        // A weekend that starts or ends during a day counts that day whole: what the
        // mark tells is whether people there are at work that day.
        rest[static_cast<std::size_t>(day - UCAL_SUNDAY)] = U_SUCCESS(status) && type != UCAL_WEEKDAY;
    }
    return rest;
}

RestDays restDaysOfZone(const std::string &zoneId)
{
    return restDaysOf(icu_zones::region(zoneId));
}

DayPart dayPartAt(int weekday, int hour, const RestDays &restDays)
{
    if (hour < 6 || hour >= 22)
        return DayPart::Night;
    if (weekday >= 1 && weekday <= 7 && restDays[static_cast<std::size_t>(weekday - 1)])
        return DayPart::Weekend;
    if (hour < 8)
        return DayPart::EarlyMorning;
    return hour < 18 ? DayPart::Working : DayPart::Evening;
}
