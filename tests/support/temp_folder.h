#pragma once
// A temporary folder for the tests that link no Qt; removed with all it holds.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace test_support {

class TempFolder {
public:
    // In the system's temporary folder (TMPDIR, else /tmp; %TEMP% on Windows), or in
    // the given folder.
    explicit TempFolder(std::string base = {})
    {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path root = base.empty() ? fs::temp_directory_path(error) : fs::path(base);
        std::random_device random;
        // create_directory fails on a name that is taken, so that no two tests share one.
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const fs::path candidate = root / ("horizel-test-" + std::to_string(random()));
            if (fs::create_directory(candidate, error))
                m_path = candidate.generic_string() + "/";
        }
        // Others may enter, so that a test acting as an unprivileged user can reach it.
        if (!m_path.empty())
            fs::permissions(m_path,
                            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                | fs::perms::others_read | fs::perms::others_exec,
                            error);
    }
    ~TempFolder()
    {
        if (m_path.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    bool isValid() const { return !m_path.empty(); }
    // Ends in "/".
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace test_support
