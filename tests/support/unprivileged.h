#pragma once
// Acting as an unprivileged user for a while, so that a test meets file permissions
// even when the tests run as root. Plain C++, for every test program.

#include <cstdlib>
#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace test_support {

#if defined(_WIN32)
// Windows keeps no user that ignores permissions as root does, but the tests run
// under Wine, whose files take their rights from the host's, where the tests may
// run as root: the permissions are not met here, and the tests that need them skip.
class ActAsUnprivileged {
public:
    ActAsUnprivileged() {}
    ~ActAsUnprivileged() {}
    ActAsUnprivileged(const ActAsUnprivileged &) = delete;
    ActAsUnprivileged &operator=(const ActAsUnprivileged &) = delete;
    bool permissionsApply() const { return false; }
};
#else
// Root ignores file permissions; a test that needs them met acts as "nobody" for its
// duration (the effective user only, so it can come back).
class ActAsUnprivileged {
public:
    ActAsUnprivileged()
    {
        if (::geteuid() == 0)
            m_dropped = ::seteuid(65534) == 0;
    }
    ~ActAsUnprivileged()
    {
        // Carrying on as "nobody" would make every later test lie.
        if (m_dropped && ::seteuid(0) != 0)
            std::abort();
    }
    ActAsUnprivileged(const ActAsUnprivileged &) = delete;
    ActAsUnprivileged &operator=(const ActAsUnprivileged &) = delete;
    // False when permissions cannot be met here (root that could not step down).
    bool permissionsApply() const { return ::geteuid() != 0; }

private:
    bool m_dropped = false;
};
#endif

} // namespace test_support
