// The machine's zone as TZ or /etc/localtime names it.
#include "tz/machine_zone_name.h"

#include <cstdlib>
#include <ctime>
#include <string_view>

namespace {

constexpr const char *kLocaltimePath = "/etc/localtime";
constexpr std::int64_t kLookIntervalNs = 1'000'000'000;

// Only paces the looks at /etc/localtime: it measures the time since the last look,
// never tells what time it is, so it stays on the monotonic clock, which a jump of
// the wall clock does not move.
std::int64_t monotonicNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

} // namespace

MachineZoneName machineZoneName()
{
    MachineZoneName name;
    const char *tz = std::getenv("TZ");
    if (!tz) {
        name.file = kLocaltimePath;
        return name;
    }
    name.tzSet = true;
    name.tz = tz;
    std::string_view text(tz);
    const bool fileOnly = !text.empty() && text.front() == ':';
    if (fileOnly)
        text.remove_prefix(1);
    if (text.empty())
        return name; // an empty TZ means UTC
    name.file.assign(text);
    name.fileUnderZoneFolder = text.front() != '/';
    name.mayBeRule = !fileOnly;
    return name;
}

void LocaltimeWatch::restart()
{
    m_identity = files::identityOf(kLocaltimePath);
    m_lastLookNs = monotonicNs();
}

bool LocaltimeWatch::changed()
{
    const std::int64_t now = monotonicNs();
    if (now - m_lastLookNs < kLookIntervalNs)
        return false;
    m_lastLookNs = now;
    return !(files::identityOf(kLocaltimePath) == m_identity);
}
