// LANG, LC_* and LANGUAGE are the desktop's languages here: nothing to take away.
#include "locale/locale_environment.h"

namespace localeenv {

void useOnlyTheSystemsLanguages() {}

} // namespace localeenv
