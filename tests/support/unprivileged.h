#pragma once
// Acting as an unprivileged user for a while, so that a test meets file permissions
// even when the tests run as root. Plain C++, for every test program.

#include <cstdlib>
#include <unistd.h>

namespace test_support {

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

} // namespace test_support
