// The locale names of the environment, checked before any library sees them.
#include "locale/locale_names.h"

namespace localenames {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes 1 to `most` characters that `allowed` accepts from the front of `s`; false
// when there is not even one.
template <typename Allowed>
bool take(std::string_view &s, std::size_t most, Allowed allowed)
{
    std::size_t n = 0;
    while (n < s.size() && n < most && allowed(s[n]))
        ++n;
    s.remove_prefix(n);
    return n > 0 && (s.empty() || !allowed(s.front()));
}

} // namespace

bool usableLocaleName(std::string_view s)
{
    if (s.empty() || s.size() > kMaxLocaleNameBytes)
        return false;
    if (!take(s, 8, isLetter))
        return false;
    for (int parts = 0; parts < 3 && !s.empty() && s.front() == '_'; ++parts) {
        s.remove_prefix(1);
        if (!take(s, 8, [](char c) { return isLetter(c) || isDigit(c); }))
            return false;
    }
    if (!s.empty() && s.front() == '.') {
        s.remove_prefix(1);
        if (!take(s, 32, [](char c) { return isLetter(c) || isDigit(c) || c == '-' || c == '_'; }))
            return false;
    }
    if (!s.empty() && s.front() == '@') {
        s.remove_prefix(1);
        if (!take(s, 32, [](char c) { return isLetter(c) || isDigit(c) || c == '-' || c == '_' || c == '='; }))
            return false;
    }
    return s.empty();
}

} // namespace localenames
