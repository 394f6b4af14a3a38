// A gettext catalogue of translated place names, as the zone finder reads it.
#include "places/message_catalog.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<MessageCatalog> catalog = ParseMessageCatalog(fuzz::bytesOf(data, size));
    if (!catalog)
        return 0;
    // Each entry came out of the file, so there cannot be more of them than bytes.
    if (catalog->size() > size)
        fuzz::broken();
    for (const auto &[original, translation] : *catalog)
        if (original.empty() || translation.empty() || original.find('\0') != std::string::npos)
            fuzz::broken();
    return 0;
}
