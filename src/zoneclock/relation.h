#pragma once
// Where a zone's clock stands against the user's own: the words a panel's tooltip
// and screen-reader description use ("9 hours ahead of you, tomorrow, summer time
// in force").

#include "zoneclock/datetime.h"

#include <cstdint>
#include <string>

// zoneLocal: the zone's local time now; machineLocal: the machine's, at the same
// instant; zoneInDaylight: whether the zone keeps daylight (summer) time now. The
// difference is counted in whole minutes, the day by the two calendar dates.
std::string zoneRelationText(TDateTime zoneLocal, TDateTime machineLocal, bool zoneInDaylight);

// A span in the user's language: "5 hours 30 minutes", "1 hour", "45 minutes"; the
// one phrase wherever a length of time is said in hours and minutes. minutes >= 0.
std::string hoursMinutesText(std::int64_t minutes);
