// The environment's locale names on a POSIX system, where the C library and ICU read them.
#include "locale/locale_names.h"

#include <cstdlib>

namespace localenames {

void dropUnusableLocaleNames()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(variable);
        // Empty counts as unset already, for the C library and ICU alike.
        if (value != nullptr && *value != '\0' && !usableLocaleName(value))
            ::unsetenv(variable);
    }
}

} // namespace localenames
