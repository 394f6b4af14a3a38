// A colour file's bytes, as the colour dialog reads them.
#include "appearance/appearance_records.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const std::optional<TColor> color = appearance::colorFromRecord(bytes);
    if (color.has_value() != (size >= kColorRecordBytes))
        fuzz::broken();
    // Written back, a colour is the file's first four bytes.
    if (color && appearance::colorRecord(*color) != bytes.substr(0, kColorRecordBytes))
        fuzz::broken();
    return 0;
}
