// Local sockets on Windows: named pipes, whose names may be as long as any path.
#include "os/local_socket.h"

namespace localsocket {

// A pipe's name holds up to 256 characters, more than any folder path here gives.
std::size_t maxPathBytes() { return 256; }

// Never needed: no runtime folder is deeper than a pipe's name may be.
std::string shortPrivateFolder() { return {}; }

} // namespace localsocket
