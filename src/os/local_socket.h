#pragma once
// Where a local socket may lie: the system's limit on its path, and a short folder
// of the user's own for one whose usual place is too deep for it.

#include <cstddef>
#include <string>

namespace localsocket {

// The longest path, in bytes, that a local socket may have; the system cuts or
// refuses a longer one.
std::size_t maxPathBytes();

// A short folder that only the user may enter, ending in its separator, made when
// missing; empty when none can be made or the one there is not the user's alone.
std::string shortPrivateFolder();

} // namespace localsocket
