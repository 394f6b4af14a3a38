#pragma once
// What the files of each system share: the bounded read each system does its own
// way, and the names of a save's temporary files.

#include "os/files.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace files::detail {

// Reads at most maxBytes (refuseLarger: a larger file is TooLarge, told without
// holding more of it) from a regular file or a link to one; nothing else is
// opened. *identity, when given, as identityOf tells it.
std::optional<std::string> readBounded(const std::string &path, std::size_t maxBytes, bool refuseLarger,
                                       ReadFault &fault, FileIdentity *identity);

// A save's temporary file is named for the file it replaces,
// ".<name>.horizel-XXXXXX", so that leftovers of a killed save can be told apart
// from every other file, and from the temporaries of other files.
constexpr std::size_t kTempRandomLength = 6;
std::string tempPrefixFor(const std::string &target);
bool isTempOf(std::string_view entry, std::string_view prefix);

// "Stream write error" and what it meant for the file at `path`: not saved, its
// previous content kept, and, when the system said so, that the disk is full.
std::string writeErrorText(const std::string &path, bool diskFull);

} // namespace files::detail
