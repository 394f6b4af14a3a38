#pragma once
// What the file-touching GUI tests share: a temporary program folder per test,
// byte-level file helpers, and a way to meet file permissions even when the tests
// run as root.

#include "support/unprivileged.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace test_support {

inline std::string bytesOf(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

inline void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Empty when there is no such file, so that a missing file never passes for an
// empty one.
inline std::optional<std::string> readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh program folder ("/"-terminated) for each test.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        // Others may enter, so that a test acting as an unprivileged user can reach it.
        ::chmod(m_tmp.path().toLocal8Bit().constData(), 0755);
        dir = m_tmp.path().toStdString() + "/";
    }
    // A test may have left the folder read-only; it must still be removable.
    void TearDown() override { ::chmod(dir.c_str(), 0755); }

    std::string file(const std::string &name) const { return dir + name; }

    std::string dir;

private:
    QTemporaryDir m_tmp;
};

} // namespace test_support
