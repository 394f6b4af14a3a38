#pragma once
// A zone record with daylight rules, as the clock tests write them: the bias (UTC =
// local + bias), the daylight period's extra bias and the two changes'
// {wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds}.

#include "base/wintypes.h"

namespace test_support {

inline win::TIME_ZONE_INFORMATION zoneWithRules(win::LONG bias, win::LONG daylightBias, win::SYSTEMTIME daylightDate,
                                                win::SYSTEMTIME standardDate, win::LONG standardBias = 0)
{
    win::TIME_ZONE_INFORMATION z{};
    z.Bias = bias;
    z.StandardBias = standardBias;
    z.DaylightBias = daylightBias;
    z.DaylightDate = daylightDate;
    z.StandardDate = standardDate;
    return z;
}

} // namespace test_support
