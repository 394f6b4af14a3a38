// Local sockets on a POSIX system: a socket's path lives in sockaddr_un's sun_path.
#include "os/local_socket.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace localsocket {

std::size_t maxPathBytes() { return sizeof(sockaddr_un{}.sun_path) - 1; }

std::string shortPrivateFolder()
{
    // /tmp rather than TMPDIR, which may be as deep as the runtime folder.
    const std::string folder = "/tmp/horizel-" + std::to_string(::geteuid());
    ::mkdir(folder.c_str(), 0700);
    // Another user may have made it first, or put a link there: only a folder of
    // ours that nobody else may enter will do.
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) != 0)
        return {};
    return folder + "/";
}

} // namespace localsocket
