// The settings file: its lines and the integers on them, as start-up reads them and
// a binding writes them back.
#include "base/errors.h"
#include "base/text_lines.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> lines = textlines::readSettingsLines(fuzz::bytesOf(data, size));
    // Lines written back read as the same lines, whatever marks the file opened with.
    if (textlines::readSettingsLines(textlines::joinLines(lines)) != lines)
        fuzz::broken();
    for (int n = 0; n < 4; ++n) {
        try {
            const std::int32_t value = textlines::StrToInt(textlines::lineAt(lines, n));
            // A value written back reads as the same value.
            if (textlines::StrToInt(textlines::IntToStr(value)) != value)
                fuzz::broken();
            textlines::setLineAt(lines, n, textlines::IntToStr(value));
        } catch (const EListError &) {
        } catch (const EConvertError &) {
        }
    }
    return 0;
}
