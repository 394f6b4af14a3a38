// LANG, LC_* and LANGUAGE are the desktop's languages here: nothing to take away.
#include "platform/locale_environment.h"

namespace localeenv {

void useOnlyTheSystemsLanguages() {}

} // namespace localeenv
