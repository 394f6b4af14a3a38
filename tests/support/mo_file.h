#pragma once
// gettext .mo catalogues written by the tests, for the readers of translated names.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// A .mo file of these (original, translation) pairs, in either byte order.
inline std::string moFile(const std::vector<std::pair<std::string, std::string>> &pairs, bool bigEndian = false)
{
    std::string out;
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i));
    };
    const auto count = static_cast<std::uint32_t>(pairs.size());
    const std::uint32_t originals = 28, translations = originals + 8 * count;
    std::uint32_t text = translations + 8 * count;
    u32(0x950412de), u32(0), u32(count), u32(originals), u32(translations), u32(0), u32(0);
    std::string strings;
    for (int side = 0; side < 2; ++side)
        for (const auto &pair : pairs) {
            const std::string &s = side == 0 ? pair.first : pair.second;
            u32(static_cast<std::uint32_t>(s.size())), u32(text + static_cast<std::uint32_t>(strings.size()));
            strings += s + '\0';
        }
    return out + strings;
}

// Writes bytes as <localeDir>/<language>/LC_MESSAGES/<domain>.mo.
inline void writeCatalogue(const std::string &localeDir, const std::string &language, const std::string &bytes,
                           const std::string &domain = "geonames")
{
    const std::string dir = localeDir + "/" + language + "/LC_MESSAGES";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/" + domain + ".mo", std::ios::binary) << bytes;
}

} // namespace test_support
