// A help file's bytes, decoded into the text the help window's memo shows.
#include "help/help_text.h"
#include "base/text_codec.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const QString text = helptext::memoText(bytes);
    if (text.contains(u'\r'))
        fuzz::broken();
    // The check for UTF-8 agrees with Qt's own decoder, which drops one byte-order mark.
    if (textcodec::isValidUtf8(bytes)) {
        const QString decoded = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        std::string_view plain = bytes;
        if (plain.starts_with("\xEF\xBB\xBF"))
            plain.remove_prefix(3);
        if (decoded.toUtf8() != QByteArray(plain.data(), static_cast<qsizetype>(plain.size())))
            fuzz::broken();
    }
    return 0;
}
