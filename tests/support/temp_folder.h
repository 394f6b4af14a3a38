#pragma once
// A temporary folder for the tests that link no Qt; removed with all it holds.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace test_support {

class TempFolder {
public:
    // In TMPDIR (else /tmp), or in the given folder.
    explicit TempFolder(std::string base = {})
    {
        if (base.empty()) {
            const char *tmpdir = std::getenv("TMPDIR");
            base = tmpdir && *tmpdir ? tmpdir : "/tmp";
        }
        std::string tmpl = base + "/horizel-test-XXXXXX";
        std::vector<char> name(tmpl.begin(), tmpl.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()))
            m_path = std::string(name.data()) + "/";
        // Others may enter, so that a test acting as an unprivileged user can reach it.
        ::chmod(m_path.c_str(), 0755);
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
