#pragma once
// How a help file becomes the memo's text: read in one bounded piece, decoded
// (UTF-8 when it is valid, Windows-1252 otherwise), line ends made uniform.

#include "base/errors.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The memo's own failure: more text than it holds.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
    const char *className() const override { return "EInvalidOperation"; }
};

namespace helptext {

// The most text the memo takes, in bytes of the file. Help texts are a few
// kilobytes; the bound keeps a stray large file from being read into memory.
constexpr std::size_t kMemoCapacityBytes = std::size_t(2) * 1024 * 1024;

// The bytes of the file, all of them; EFOpenError "Cannot open file %s" when it
// cannot be opened or read. A file of more than `capacity` bytes, found without
// reading more than capacity + 1, gives its whole lines within them, and *cut (when
// given) tells so.
std::string readMemoFile(const std::string &path, bool *cut = nullptr, std::size_t capacity = kMemoCapacityBytes);

// The help file `name` ("help3.hzl") of `folder` (ending in its separator) in the
// user's language: in the first of `languages` (folders beside the English files,
// such as "pt_BR" or "de") that has it, else the English file itself. Each file
// falls back on its own: a language may have some topics and not others.
std::string localizedFile(const std::string &folder, const std::string &name,
                          const std::vector<std::string> &languages);

// Windows-1252: 0x80-0x9F through its table (the five unassigned bytes map to the
// control characters of the same number), everything else to the same code point.
QString fromWindows1252(std::string_view bytes);

// The memo's text: decoded, a NUL byte ending the text, every line end (CR LF,
// lone CR, lone LF) one line break, and a line end at the very end adding no
// empty line.
QString memoText(std::string_view bytes);

} // namespace helptext
