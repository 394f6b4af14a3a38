#pragma once
// The texts a moment's commands share: the bar's, the copied times'.

#include "base/instant.h"
#include "zoneclock/date_format.h"
#include "zoneclock/datetime.h"

#include <QString>

#include <string>

// "02:30", or "2:30 am" on a 12-hour clock: a time of day without its seconds.
std::string clockText(TDateTime t, const FormatSettings &fs);
// "UTC\u221204:00", "UTC+05:30": an offset east of UTC, with a real minus sign.
QString offsetInForceText(int offsetMinutes);
// The abbreviation the tz database gives the zone's clock at `at` ("EDT"), where it
// has a word for it and the zone's offset then is `offsetMinutes`; empty otherwise.
QString abbreviationAt(const std::string &zoneId, Instant at, int offsetMinutes);
