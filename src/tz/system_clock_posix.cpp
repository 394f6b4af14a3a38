// The machine's clocks: local wall time and the UTC instant.
#include "tz/system_clock.h"

#include "tz/machine_zone_name.h"
#include "os/user_dirs.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string>
#include <sys/stat.h>

namespace {

// Whether the C library may be given the zone the process names. It opens the zone
// file itself, and would wait for ever on a pipe or act on a device; the program's
// own readers take nothing but a regular file, and give UTC for the rest, so the
// local clock is UTC there too. A name that leads to no file at all is safe: the
// C library reads it as a rule, or as UTC.
bool zoneFileIsSafe()
{
    const MachineZoneName name = machineZoneName();
    if (name.file.empty())
        return true;
    const std::string path = name.fileUnderZoneFolder ? zoneInfoDir() + name.file : name.file;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(st.st_mode);
}

// UTC's fields of a time, without the C library: its gmtime_r reads the zone the
// process names on its first call, just as localtime_r does.
std::tm utcFields(std::time_t t)
{
    constexpr std::int64_t kDay = 86'400;
    std::int64_t days = t / kDay, second = t % kDay;
    if (second < 0) {
        second += kDay;
        --days;
    }
    std::tm tm{};
    tm.tm_hour = int(second / 3600);
    tm.tm_min = int(second / 60 % 60);
    tm.tm_sec = int(second % 60);
    tm.tm_wday = int(((days % 7) + 11) % 7); // 1 January 1970 was a Thursday
    // Days since 1 March of year 0, in 400-year eras, so that the leap day ends a year.
    const std::int64_t z = days + 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    tm.tm_mday = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    tm.tm_mon = int(monthFromMarch < 10 ? monthFromMarch + 2 : monthFromMarch - 10);
    tm.tm_year = int(yearOfEra + era * 400 + (tm.tm_mon < 2 ? 1 : 0) - 1900);
    return tm;
}

} // namespace

void win::GetLocalTime(win::SYSTEMTIME *st)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::tm tm{};
    if (zoneFileIsSafe()) {
        // localtime_r alone keeps the zone it first saw; tzset follows a changed TZ.
        ::tzset();
        ::localtime_r(&now.tv_sec, &tm);
    } else {
        tm = utcFields(now.tv_sec);
    }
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
