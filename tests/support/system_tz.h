#pragma once
// The system tz database's answer to "what is the offset there at this instant",
// for tests that compare records against it. TZ is restored afterwards.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace systemtz {

class ScopedTz {
public:
    explicit ScopedTz(const std::string &zone)
    {
        if (const char *old = std::getenv("TZ"))
            m_old = old;
        ::setenv("TZ", zone.c_str(), 1);
        ::tzset();
    }
    ~ScopedTz()
    {
        if (m_old)
            ::setenv("TZ", m_old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTz(const ScopedTz &) = delete;
    ScopedTz &operator=(const ScopedTz &) = delete;

private:
    std::optional<std::string> m_old;
};

// Seconds east of UTC in force at t, in the zone a ScopedTz set.
inline long offsetAt(std::int64_t t)
{
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    ::localtime_r(&tt, &tm);
    return tm.tm_gmtoff;
}

// Instants (UTC seconds) at which the offset changes within [from, to), found on
// a half-hour grid and narrowed to the second.
inline std::vector<std::int64_t> offsetChanges(std::int64_t from, std::int64_t to)
{
    std::vector<std::int64_t> changes;
    long previous = offsetAt(from);
    for (std::int64_t t = from + 1800; t < to; t += 1800) {
        const long now = offsetAt(t);
        if (now == previous)
            continue;
        std::int64_t lo = t - 1800, hi = t; // offset at lo is previous, at hi is now
        while (hi - lo > 1) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            (offsetAt(mid) == previous ? lo : hi) = mid;
        }
        changes.push_back(hi);
        previous = now;
    }
    return changes;
}

inline std::int64_t yearStartUtc(int year)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mday = 1;
    return static_cast<std::int64_t>(::timegm(&tm));
}

} // namespace systemtz
