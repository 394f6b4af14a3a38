// Files as the program uses them: what every system shares.
#include "os/files.h"

#include "base/errors.h"
#include "os/files_internal.h"
#include "base/text_codec.h"
#include "base/translation.h"

#include <algorithm>

namespace files {

namespace {

constexpr std::string_view kTempInfix = ".horizel-";
constexpr std::size_t kTempNameMaxBase = 200; // keeps the whole name within a name's limit

// readBounded, telling why it gave nothing when the caller asks.
std::optional<std::string> readTelling(const std::string &path, std::size_t maxBytes,
                                       bool refuseLarger, ReadFault *fault, FileIdentity *identity = nullptr)
{
    ReadFault why = ReadFault::None;
    std::optional<std::string> bytes = detail::readBounded(path, maxBytes, refuseLarger, why, identity);
    if (fault)
        *fault = why;
    return bytes;
}

} // namespace

std::string programDir() { return folderOf(executablePath()); }

std::string readWholeFile(const std::string &path, std::size_t maxBytes)
{
    std::optional<std::string> bytes = tryReadWholeFile(path, maxBytes);
    if (!bytes)
        //: %1: the path of the file
        throw EFOpenError(i18n::arg(i18n::translate("Files", "Cannot open file %1"), path));
    return *std::move(bytes);
}

std::optional<std::string> tryReadWholeFile(const std::string &path, std::size_t maxBytes,
                                            ReadFault *fault, FileIdentity *identity)
{
    return readTelling(path, maxBytes, true, fault, identity);
}

std::optional<std::string> readPrefix(const std::string &path, std::size_t maxBytes,
                                      ReadFault *fault)
{
    return readTelling(path, maxBytes, false, fault);
}

namespace detail {

std::string writeErrorText(const std::string &path, bool diskFull)
{
    //: Writing a file failed part way (a full disk, say)
    const std::string first = i18n::translate("Files", "Stream write error");
    const std::string second =
        diskFull
            //: After "Stream write error.": %1 the path of the file
            ? i18n::arg(i18n::translate("Files", "%1 was not saved: the disk is full. The file keeps what it held before"), path)
            //: After "Stream write error.": %1 the path of the file
            : i18n::arg(i18n::translate("Files", "%1 was not saved whole. The file keeps what it held before"), path);
    return first + ". " + second;
}

std::string tempPrefixFor(const std::string &target)
{
    // Cut between characters, so that the name stays valid UTF-8.
    const std::string base = textcodec::cutUtf8(target.substr(folderOf(target).size()), kTempNameMaxBase);
    return "." + base + std::string(kTempInfix);
}

bool isTempOf(std::string_view entry, std::string_view prefix)
{
    if (entry.size() != prefix.size() + kTempRandomLength || !entry.starts_with(prefix))
        return false;
    return std::all_of(entry.begin() + std::ptrdiff_t(prefix.size()), entry.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

} // namespace detail

} // namespace files
