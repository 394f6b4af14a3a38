#include "zoneclock/clock.h"

#include "platform/system_clock.h"
#include "platform/zone_builder.h"
#include "zoneclock/civil.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kMsPerMinute = 60'000;
constexpr std::int64_t kUnixEpochDay = 25'569; // 1 January 1970 as a day number

const char *const kEnglishWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

std::array<std::string, 7> &weekdayTable()
{
    static std::array<std::string, 7> names;
    return names;
}

class SystemClockSource final : public ClockSource {
public:
    TDateTime utcNow() override
    {
        return FromMilliseconds(utcMillisecondsSinceEpoch() + kUnixEpochDay * kMsPerDay);
    }

    TDateTime localNow() override
    {
        SYSTEMTIME st;
        GetLocalTime(&st);
        return EncodeDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond,
                              st.wMilliseconds);
    }

    TIME_ZONE_INFORMATION machineZone() override
    {
        TIME_ZONE_INFORMATION info;
        GetTimeZoneInformation(&info);
        return info;
    }

    std::string weekdayName(int dayOfWeek) override
    {
        if (dayOfWeek < 1 || dayOfWeek > 7)
            return {};
        const std::string &name = weekdayTable()[dayOfWeek - 1];
        return name.empty() ? kEnglishWeekdays[dayOfWeek - 1] : name;
    }
};

ClockSource *&installedSource()
{
    static ClockSource *source = nullptr;
    return source;
}

bool ruleMonthValid(const SYSTEMTIME &rule)
{
    return rule.wMonth >= 1 && rule.wMonth <= 12;
}

// The local wall-clock moment (ms from day 0) at which `rule` fires in `year`.
//   wYear 0: wDay is the week of the month of wDayOfWeek (1..4, 5 = the last);
//   wYear not 0: wDay is a calendar day, taken as the same date every year.
// The time of day is added as it stands, so 23:59:59.999 (how a change at 24:00
// is written) and even out-of-range hours land on the moment they describe.
std::int64_t ruleLocalMs(const SYSTEMTIME &rule, std::int64_t year)
{
    const int month = rule.wMonth;
    const int monthDays = civil::daysInMonth(year, month);
    const std::int64_t first = civil::daysFromDate(year, month, 1);
    std::int64_t day;
    if (rule.wYear != 0) {
        const int d = rule.wDay < 1 ? 1 : (rule.wDay > monthDays ? monthDays : rule.wDay);
        day = first + d - 1;
    } else {
        const int week = rule.wDay < 1 ? 1 : (rule.wDay > 5 ? 5 : rule.wDay);
        const int wanted = rule.wDayOfWeek % 7;
        const int firstWeekday = civil::weekdayOfDays(first);
        day = first + (wanted - firstWeekday + 7) % 7 + 7 * (week - 1);
        if (day >= first + monthDays) // a fifth occurrence that the month lacks
            day -= 7;
    }
    const std::int64_t timeMs = static_cast<std::int64_t>(rule.wHour) * 3'600'000 +
                                static_cast<std::int64_t>(rule.wMinute) * kMsPerMinute +
                                static_cast<std::int64_t>(rule.wSecond) * 1000 +
                                rule.wMilliseconds;
    return day * kMsPerDay + timeMs;
}

// Folds the changes of one year into "the latest change at or before t". At one
// and the same instant standard time wins: a period of no length is no period.
struct LatestChange {
    std::int64_t at = std::numeric_limits<std::int64_t>::min();
    bool daylight = false;
    bool found() const { return at != std::numeric_limits<std::int64_t>::min(); }
    void consider(std::int64_t when, bool toDaylight, std::int64_t t)
    {
        if (when > t)
            return;
        if (when > at || (when == at && !toDaylight)) {
            at = when;
            daylight = toDaylight;
        }
    }
};

} // namespace

ClockSource &clockSource()
{
    static SystemClockSource system;
    ClockSource *source = installedSource();
    return source != nullptr ? *source : system;
}

void setClockSource(ClockSource *source)
{
    installedSource() = source;
}

void setWeekdayNames(const std::array<std::string, 7> &names)
{
    weekdayTable() = names;
}

bool ZoneInDaylightAt(const TIME_ZONE_INFORMATION &zone, TDateTime utc)
{
    if (!ruleMonthValid(zone.DaylightDate) || !ruleMonthValid(zone.StandardDate))
        return false;

    const std::int64_t t = ToMilliseconds(utc);
    // UTC = local + bias. DaylightDate is read on the standard clock, StandardDate
    // on the daylight clock: each change is written in the time in force before it.
    const std::int64_t toDaylightShift =
        (static_cast<std::int64_t>(zone.Bias) + zone.StandardBias) * kMsPerMinute;
    const std::int64_t toStandardShift =
        (static_cast<std::int64_t>(zone.Bias) + zone.DaylightBias) * kMsPerMinute;

    const std::int64_t localStd = t - static_cast<std::int64_t>(zone.Bias) * kMsPerMinute;
    const std::int64_t year = civil::dateFromDays(civil::floorDiv(localStd, kMsPerDay)).year;

    LatestChange latest;
    auto considerYear = [&](std::int64_t y) {
        latest.consider(ruleLocalMs(zone.DaylightDate, y) + toDaylightShift, true, t);
        latest.consider(ruleLocalMs(zone.StandardDate, y) + toStandardShift, false, t);
    };
    considerYear(year);
    // Near the turn of the year a change of the next year may already be past,
    // when the clock it is written in runs ahead of standard time.
    const std::int64_t nextYearStart = civil::daysFromDate(year + 1, 1, 1) * kMsPerDay;
    std::int64_t earliestShift = 0;
    if (zone.StandardBias < earliestShift)
        earliestShift = zone.StandardBias;
    if (zone.DaylightBias < earliestShift)
        earliestShift = zone.DaylightBias;
    if (localStd >= nextYearStart + earliestShift * kMsPerMinute)
        considerYear(year + 1);
    // Before this year's first change the previous year's last one is in force.
    for (std::int64_t y = year - 1; !latest.found() && y >= year - 2; --y)
        considerYear(y);
    return latest.daylight;
}

namespace {
// A record from outside may hold any 32-bit values; their sum wraps rather than
// overflows.
int addBias(LONG a, LONG b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
} // namespace

int ZoneBiasAt(const TIME_ZONE_INFORMATION &zone, TDateTime utc)
{
    if (ZoneInDaylightAt(zone, utc))
        return addBias(zone.Bias, zone.DaylightBias);
    if (zone.StandardDate.wMonth != 0)
        return addBias(zone.Bias, zone.StandardBias);
    return zone.Bias;
}

TDateTime NowUtc()
{
    return clockSource().utcNow();
}

bool ZoneInDaylight(const TIME_ZONE_INFORMATION &zone)
{
    return ZoneInDaylightAt(zone, NowUtc());
}

int CurrentZoneBias(const TIME_ZONE_INFORMATION &zone)
{
    return ZoneBiasAt(zone, NowUtc());
}

int CurrentLocalBias()
{
    return CurrentZoneBias(clockSource().machineZone());
}

TDateTime ZoneLocalTime(const TIME_ZONE_INFORMATION &zone, TDateTime utc)
{
    return utc - ZoneBiasAt(zone, utc) / kMinutesPerDay;
}

std::string WeekdayName(TDateTime t)
{
    return clockSource().weekdayName(DayOfWeek(t));
}
