// The environment's locale names on Windows: the system's own languages choose the
// locale, but a library ported from elsewhere may still read these.
#include "locale/locale_names.h"

#include <cstdlib>

namespace localenames {

void dropUnusableLocaleNames()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(variable);
        // Set to nothing is what removes a variable here.
        if (value != nullptr && *value != '\0' && !usableLocaleName(value))
            ::_putenv_s(variable, "");
    }
}

} // namespace localenames
