// Clock arithmetic: daylight rules, biases and the clocks the panels read.
#include "zoneclock/clock.h"

#include "tz/system_clock.h"
#include "zoneclock/machine_zone.h"
#include "base/civil.h"
#include "zoneclock/date_format.h"
#include "zoneclock/record_span.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kMsPerMinute = 60'000;

std::array<std::string, 7> &weekdayTable()
{
    static std::array<std::string, 7> names;
    return names;
}

class SystemClockSource final : public ClockSource {
public:
    Instant utcNow() override { return Instant{std::chrono::milliseconds{utcMillisecondsSinceEpoch()}}; }

    TDateTime localNow() override
    {
        win::SYSTEMTIME st;
        win::GetLocalTime(&st);
        return EncodeDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond,
                              st.wMilliseconds);
    }

    std::string weekdayName(int dayOfWeek) override
    {
        if (dayOfWeek < 1 || dayOfWeek > 7)
            return {};
        const std::string &name = weekdayTable()[dayOfWeek - 1];
        // The English names are the date texts' own fallback too.
        static const FormatSettings fallback;
        return name.empty() ? fallback.longDayNames[dayOfWeek - 1] : name;
    }
};

ClockSource *&installedSource()
{
    static ClockSource *source = nullptr;
    return source;
}

bool ruleMonthValid(const win::SYSTEMTIME &rule)
{
    return rule.wMonth >= 1 && rule.wMonth <= 12;
}

// One calendar year as the rules need it, computed once for both rules.
struct YearFrame {
    std::int64_t year;
    std::int64_t startDay; // day number of 1 January
    bool leap;
};

// The calendar, weekdays included, repeats every 400 years (146,097 days, a
// whole number of weeks). The daylight decision moves its instant into the
// 400 years from 2000, where every day number is positive and the calendar
// arithmetic needs no signed corrections.
constexpr std::int64_t kCycleMs = 146'097 * kMsPerDay;
constexpr std::int64_t kWindowStartMs = civil::yearStartDay(2000) * kMsPerDay;

// The local wall-clock moment (ms from day 0) at which `rule` fires in a year.
//   wYear 0: wDay is the week of the month of wDayOfWeek (1..4, 5 = the last);
//   wYear not 0: wDay is a calendar day, taken as the same date every year.
// The time of day is added as it stands, so even out-of-range hours land on the
// moment they describe.
std::int64_t ruleLocalMs(const win::SYSTEMTIME &rule, const YearFrame &year)
{
    const int month = rule.wMonth;
    const int monthDays = civil::monthLength(month, year.leap);
    const std::int64_t first = year.startDay + civil::daysBeforeMonth(month, year.leap);
    std::int64_t day;
    if (rule.wYear != 0) {
        const int d = rule.wDay < 1 ? 1 : (rule.wDay > monthDays ? monthDays : rule.wDay);
        day = first + d - 1;
    } else {
        const int week = rule.wDay < 1 ? 1 : (rule.wDay > 5 ? 5 : rule.wDay);
        const int wanted = rule.wDayOfWeek < 7 ? rule.wDayOfWeek : rule.wDayOfWeek % 7;
        day = first + civil::nthWeekdayOfMonth(year.year, month, wanted, week) - 1;
    }
    std::int64_t timeMs = static_cast<std::int64_t>(rule.wHour) * 3'600'000 +
                          static_cast<std::int64_t>(rule.wMinute) * kMsPerMinute +
                          static_cast<std::int64_t>(rule.wSecond) * 1000 + rule.wMilliseconds;
    // A change at 24:00 is written as 23:59:59.999 of its day; it happens at 24:00.
    if (rule.wHour == 23 && rule.wMinute == 59 && rule.wSecond == 59 && rule.wMilliseconds == 999)
        ++timeMs;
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

win::TIME_ZONE_INFORMATION ClockSource::machineZone(Instant at)
{
    return machineZoneAt(at);
}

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

bool ZoneInDaylightAt(const win::TIME_ZONE_INFORMATION &zone, Instant utc)
{
    if (!ruleMonthValid(zone.DaylightDate) || !ruleMonthValid(zone.StandardDate))
        return false;

    // The rules are worked out on the calendar's own count, from day 0.
    std::int64_t t = civil::msFromDay0(utc);
    // UTC = local + bias. DaylightDate is read on the standard clock, StandardDate
    // on the daylight clock: each change is written in the time in force before it.
    const std::int64_t toDaylightShift =
        (static_cast<std::int64_t>(zone.Bias) + zone.StandardBias) * kMsPerMinute;
    const std::int64_t toStandardShift =
        (static_cast<std::int64_t>(zone.Bias) + zone.DaylightBias) * kMsPerMinute;

    std::int64_t localStd = t - static_cast<std::int64_t>(zone.Bias) * kMsPerMinute;
    if (localStd < kWindowStartMs || localStd >= kWindowStartMs + kCycleMs) {
        const std::int64_t cycles = civil::floorDiv(localStd - kWindowStartMs, kCycleMs);
        t -= cycles * kCycleMs;
        localStd -= cycles * kCycleMs;
    }
    const civil::YearOfDay y = civil::yearOfDayFrom1(localStd / kMsPerDay);

    LatestChange latest;
    auto considerYear = [&](const YearFrame &frame) {
        latest.consider(ruleLocalMs(zone.DaylightDate, frame) + toDaylightShift, true, t);
        latest.consider(ruleLocalMs(zone.StandardDate, frame) + toStandardShift, false, t);
    };
    const auto thisYear = static_cast<std::int64_t>(y.year);
    considerYear({thisYear, y.startDay, y.nextStartDay - y.startDay == 366});
    // Near the turn of the year a change of the next year may already be past,
    // when the clock it is written in runs ahead of standard time.
    std::int64_t earliestShift = 0;
    if (zone.StandardBias < earliestShift)
        earliestShift = zone.StandardBias;
    if (zone.DaylightBias < earliestShift)
        earliestShift = zone.DaylightBias;
    if (localStd >= y.nextStartDay * kMsPerDay + earliestShift * kMsPerMinute)
        considerYear({thisYear + 1, y.nextStartDay, civil::isLeapYear(thisYear + 1)});
    // Before this year's first change the previous year's last one is in force.
    for (std::uint64_t back = y.year - 1; !latest.found() && back + 2 >= y.year; --back) {
        considerYear({static_cast<std::int64_t>(back), static_cast<std::int64_t>(civil::yearStartDayFrom1(back)),
                      civil::isLeapYear(static_cast<std::int64_t>(back))});
    }
    return latest.daylight;
}

std::optional<RuleChanges> RuleChangesInYear(const win::TIME_ZONE_INFORMATION &zone, std::int64_t year)
{
    if (!ruleMonthValid(zone.DaylightDate) || !ruleMonthValid(zone.StandardDate))
        return std::nullopt;
    const YearFrame frame{year, civil::yearStartDay(year), civil::isLeapYear(year)};
    return RuleChanges{
        civil::instantOfMsFromDay0(ruleLocalMs(zone.DaylightDate, frame) +
                                   (static_cast<std::int64_t>(zone.Bias) + zone.StandardBias) * kMsPerMinute),
        civil::instantOfMsFromDay0(ruleLocalMs(zone.StandardDate, frame) +
                                   (static_cast<std::int64_t>(zone.Bias) + zone.DaylightBias) * kMsPerMinute)};
}

namespace {
// A record from outside may hold any 32-bit values; their sum wraps rather than
// overflows.
int addBias(win::LONG a, win::LONG b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The effective bias once the daylight decision is made.
int effectiveBias(const win::TIME_ZONE_INFORMATION &zone, bool daylight)
{
    if (daylight)
        return addBias(zone.Bias, zone.DaylightBias);
    if (zone.StandardDate.wMonth != 0)
        return addBias(zone.Bias, zone.StandardBias);
    return zone.Bias;
}
} // namespace

int ZoneBiasAt(const win::TIME_ZONE_INFORMATION &zone, Instant utc)
{
    return effectiveBias(zone, ZoneInDaylightAt(zone, utc));
}

TDateTime NowUtc()
{
    return DateTimeOf(clockSource().utcNow());
}

Instant NowInstant()
{
    return clockSource().utcNow();
}

bool ZoneInDaylight(const win::TIME_ZONE_INFORMATION &zone)
{
    return ZoneInDaylightAt(zone, NowInstant());
}

int CurrentZoneBias(const win::TIME_ZONE_INFORMATION &zone)
{
    return ZoneBiasAt(zone, NowInstant());
}

int CurrentLocalBias()
{
    ClockSource &source = clockSource();
    return CurrentZoneBias(source.machineZone(source.utcNow()));
}

TDateTime ZoneLocalTime(const win::TIME_ZONE_INFORMATION &zone, TDateTime utc)
{
    // Without both rules the bias is the same at every instant, and the tick need not
    // take its date value to an instant to learn it.
    const bool daylight = ruleMonthValid(zone.DaylightDate) && ruleMonthValid(zone.StandardDate) &&
                          ZoneInDaylightAt(zone, InstantOf(utc));
    return utc - effectiveBias(zone, daylight) / kMinutesPerDay;
}

std::string WeekdayName(TDateTime t)
{
    return clockSource().weekdayName(DayOfWeek(t));
}
