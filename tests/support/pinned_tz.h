#pragma once
// The pinned zone files: tests that assert facts of particular zones read these,
// through TZDIR as the program and the C library both do, never the machine's.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace test_support {

// Sets an environment variable for the scope and restores it afterwards; the C
// library's zone is read again both times, as TZ or TZDIR may be the one changed.
class ScopedEnvVar {
public:
    ScopedEnvVar(const char *name, const std::string &value) : m_name(name)
    {
        if (const char *old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
        ::tzset();
    }
    ~ScopedEnvVar()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
        ::tzset();
    }
    ScopedEnvVar(const ScopedEnvVar &) = delete;
    ScopedEnvVar &operator=(const ScopedEnvVar &) = delete;

private:
    const char *m_name;
    std::optional<std::string> m_old;
};

inline const char *pinnedZoneDir() { return HORIZEL_PINNED_TZDIR; }

// TZDIR at the pinned zone files for the scope.
class PinnedZones : public ScopedEnvVar {
public:
    PinnedZones() : ScopedEnvVar("TZDIR", pinnedZoneDir()) {}
};

} // namespace test_support
