#pragma once
// Clock arithmetic: from the clocks and zone records to what the panels show.
//
// Daylight time follows what a zone's rules mean: wDay is the week of the month
// of wDayOfWeek (5 = last) when wYear is 0, a calendar day otherwise; a change
// happens at wHour:wMinute:wSecond.wMilliseconds local time (standard time for
// DaylightDate, daylight time for StandardDate); a period may span the turn of the
// year; without both rules there is no daylight time. Everything is decided for
// the instant in question, never for the machine's own zone.

#include "base/wintypes.h"
#include "zoneclock/datetime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Everything the arithmetic reads from the machine comes through one source, so
// that a test fixes the clocks, the machine's zone and the weekday names at once.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual Instant utcNow() = 0;                          // the system's UTC clock
    virtual TDateTime localNow() = 0;                      // win::GetLocalTime
    // GetTimeZoneInformation: by default the machine's own zone as it stands at
    // `at` (utcNow() for the present), so that a source that fakes only the clocks
    // still sees that year's, and a moment shown another year sees its own.
    virtual win::TIME_ZONE_INFORMATION machineZone(Instant at);
    virtual std::string weekdayName(int dayOfWeek) = 0;    // 1 = Sunday .. 7 = Saturday
};

// The source in use; the system's own unless a test installed another.
ClockSource &clockSource();
// Installs a source (not owned); nullptr goes back to the system's.
void setClockSource(ClockSource *source);
// The full weekday names the system source gives, index 0 = Sunday; filled once at
// start-up from the locale. Empty entries fall back to the English names.
void setWeekdayNames(const std::array<std::string, 7> &names);

// The present moment: the clock source's UTC instant, and what is asked of a zone
// at it, each reading the clock once. The clock tick reads NowUtc once and asks
// everything else of that one instant (below), so that no two of its texts come
// from different seconds; it uses none of the others.
TDateTime NowUtc();
// The same present as the engine counts it.
Instant NowInstant();
bool ZoneInDaylight(const win::TIME_ZONE_INFORMATION &zone);
int CurrentZoneBias(const win::TIME_ZONE_INFORMATION &zone);
int CurrentLocalBias(); // of the machine's zone

// Instant-taking forms: the tick's two, on its date values; utc shifted by the
// zone's effective bias in force at that instant, and the weekday's name.
TDateTime ZoneLocalTime(const win::TIME_ZONE_INFORMATION &zone, TDateTime utc);
std::string WeekdayName(TDateTime t);
// The daylight decision and the effective bias at an instant, which the tick's
// ZoneLocalTime, the records' proof and the moments typed all rest on.
bool ZoneInDaylightAt(const win::TIME_ZONE_INFORMATION &zone, Instant utc);
int ZoneBiasAt(const win::TIME_ZONE_INFORMATION &zone, Instant utc);

// The instants at which a record's two rules fire in `year` (1900 and later), as
// ZoneInDaylightAt applies them. Empty for a record without both rules.
struct RuleChanges {
    Instant toDaylight;
    Instant toStandard;
};
std::optional<RuleChanges> RuleChangesInYear(const win::TIME_ZONE_INFORMATION &zone, std::int64_t year);
