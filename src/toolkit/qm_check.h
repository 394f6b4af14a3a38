#pragma once
// Whether a compiled translation (.qm) is one that Qt may be given: Qt reads its
// lengths and offsets as they stand, so a damaged one would make it read past the
// file. Plain C++, so that a fuzzer can try it on its own.

#include <cstdint>
#include <string_view>

namespace qmcheck {

// True when every block of the file lies within it, every offset of the hash table
// leads to a message whose fields all lie within the messages, and the context
// table (when there is one) is whole. A file that names other files to load with
// it is refused too: those would be read unchecked.
bool isSound(std::string_view bytes);

} // namespace qmcheck
