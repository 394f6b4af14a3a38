// The locale names of the environment: a name the check lets through is short, and
// ICU takes it, as a locale and as the calendar whose week the day marks read.
#include "locale/locale_names.h"

#include "fuzz_input.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string name(fuzz::bytesOf(data, size));
    if (!localenames::usableLocaleName(name))
        return 0;
    if (name.size() > localenames::kMaxLocaleNameBytes || name.find('\0') != std::string::npos)
        fuzz::broken();
    const icu::Locale locale(name.c_str());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
    if (U_SUCCESS(status) && calendar) {
        status = U_ZERO_ERROR;
        (void)calendar->getDayOfWeekType(UCAL_SUNDAY, status);
    }
    return 0;
}
