// The machine's clocks: local wall time and the UTC instant.
#include "platform/system_clock.h"

#include <ctime>

void win::GetLocalTime(win::SYSTEMTIME *st)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // localtime_r alone keeps the zone it first saw; tzset follows a changed TZ.
    ::tzset();
    std::tm tm{};
    ::localtime_r(&now.tv_sec, &tm);
    st->wYear = static_cast<win::WORD>(tm.tm_year + 1900);
    st->wMonth = static_cast<win::WORD>(tm.tm_mon + 1);
    st->wDayOfWeek = static_cast<win::WORD>(tm.tm_wday);
    st->wDay = static_cast<win::WORD>(tm.tm_mday);
    st->wHour = static_cast<win::WORD>(tm.tm_hour);
    st->wMinute = static_cast<win::WORD>(tm.tm_min);
    // A leap second shows as :59 so that the fields stay in range.
    st->wSecond = static_cast<win::WORD>(tm.tm_sec > 59 ? 59 : tm.tm_sec);
    st->wMilliseconds = static_cast<win::WORD>(now.tv_nsec / 1'000'000);
}

std::int64_t utcMillisecondsSinceEpoch()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}
