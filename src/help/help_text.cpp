// How a help file becomes the memo's text: bounded read, decoding, line ends.
#include "help/help_text.h"

#include "os/files.h"
#include "base/text_codec.h"
#include "base/text_lines.h"
#include "base/translation.h"

#include <optional>

namespace helptext {

std::string readMemoFile(const std::string &path, bool *cut, std::size_t capacity)
{
    // One byte past the capacity tells a file that is too large without ever
    // holding more than that in memory.
    std::optional<std::string> text = files::readPrefix(path, capacity + 1);
    if (!text)
        //: %1: the path of the file
        throw EFOpenError(i18n::arg(i18n::translate("Files", "Cannot open file %1"), path));
    const bool larger = text->size() > capacity;
    if (cut)
        *cut = larger;
    if (larger) {
        // Up to the last line end within the capacity: an ASCII byte in UTF-8 and
        // in Windows-1252 alike, so no character is cut in two.
        text->resize(capacity);
        const std::size_t end = text->find_last_of("\r\n");
        text->resize(end == std::string::npos ? 0 : end + 1);
    }
    return *std::move(text);
}

std::string localizedFile(const std::string &folder, const std::string &name,
                          const std::vector<std::string> &languages)
{
    for (const std::string &language : languages) {
        // A language is a folder's name, never a way out of the help folder.
        if (language.empty() || language.find_first_of("/\\.") != std::string::npos)
            continue;
        const std::string path = folder + language + '/' + name;
        if (files::fileExists(path))
            return path;
    }
    return folder + name;
}

QString fromWindows1252(std::string_view bytes)
{
    // By hand rather than through QStringDecoder("windows-1252"): Qt has that code
    // page only from ICU, and the Windows build's Qt is made without it.
    // 0x80 to 0x9F; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned and keep their number.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.append(QChar(b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char16_t(b)));
    }
    return out;
}

QString memoText(std::string_view bytes)
{
    const std::string_view text = textlines::beforeNul(bytes);
    if (textcodec::isValidUtf8(text)) {
        // A byte-order mark is not part of the text.
        const std::string lines = textlines::uniformLineEnds(textlines::withoutUtf8Mark(text));
        return QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size()));
    }
    return fromWindows1252(textlines::uniformLineEnds(text));
}

} // namespace helptext
