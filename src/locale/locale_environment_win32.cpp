// LANG out of both copies of the environment: the C runtime's, which Qt reads, and
// the process's, which the programs it might start inherit.
#include "locale/locale_environment.h"

#include "os/win32_api.h"

#include <cstdlib>

namespace localeenv {

void useOnlyTheSystemsLanguages()
{
    ::_putenv_s("LANG", "");
    ::SetEnvironmentVariableW(L"LANG", nullptr);
}

} // namespace localeenv
