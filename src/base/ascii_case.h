#pragma once
// The case of ASCII letters, the same in every locale: A-Z and a-z change, every
// other byte, UTF-8's included, stays as it is. For names and keywords that are
// ASCII by their format, where a locale's own case rules (a Turkish dotless i, a
// Latin-1 code page's letters above 0x7F) would change what they say.

#include <string>
#include <string_view>

namespace ascii {

constexpr char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = toLower(c);
    return out;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (toLower(a[i]) != toLower(b[i]))
            return false;
    return true;
}

static_assert(toLower('A') == 'a' && toLower('Z') == 'z' && toLower('@') == '@' && toLower('[') == '[' &&
              toUpper('a') == 'A' && toUpper('z') == 'Z' && toUpper('`') == '`' && toUpper('{') == '{' &&
              toLower('\xC0') == '\xC0' && toUpper('\xE0') == '\xE0');
static_assert(equalIgnoringCase("Time Zones", "TIME zones") && !equalIgnoringCase("Zone", "Zones") &&
              !equalIgnoringCase("a\xC3\x89", "a\xC3\xA9"));

} // namespace ascii
