// A font file's 40-byte record, as the font dialog reads it into a font.
#include "appearance/appearance_records.h"

#include "fuzz_input.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TFontFileRecord record{};
    if (size < record.size())
        return 0;
    std::copy(data, data + record.size(), record.begin());
    TFont font;
    appearance::applyFontRecord(record, font);
    if (font.Name().size() > TFont::kMaxNameBytes)
        fuzz::broken();
    // The font the record gave is kept again as a record that gives the same font.
    TFont again;
    appearance::applyFontRecord(appearance::fontRecordFrom(font), again);
    if (!(again == font))
        fuzz::broken();
    return 0;
}
