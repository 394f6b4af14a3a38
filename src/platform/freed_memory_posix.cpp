// glibc keeps freed pages in its arenas; the ~15 MB of scratch that building the
// finder's index takes, and the tens of kilobytes each dialog leaves, would
// otherwise stay resident for as long as the window runs. So would the pages of ICU
// and libgeonames that the build read: the index holds its own copy of what it
// took from them.

#include "platform/freed_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib> // defines __GLIBC__ where it is glibc
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The libraries the build runs through most: ICU (its data, its zone names), and
// libgeonames with GIO, through whose resources it reads its cities. At rest the
// window needs few of their pages again, and those come back at their next use.
bool readOnlyWhileBuilding(std::string_view path)
{
    const std::string_view file = path.substr(path.rfind('/') + 1);
    for (const std::string_view library : {"libicudata.so", "libicuuc.so", "libicui18n.so", "libgeonames.so", "libgio-2.0.so"})
        if (file.substr(0, library.size()) == library)
            return true;
    return false;
}

// A mapping of one of those libraries that is not writable and holds no page of its
// own (no copy made on a write) reads the same from the file at any time: dropping
// its pages from this process costs only a fault from the page cache at the next
// read, and never changes what is read.
void dropBuildOnlyPages()
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    std::uintptr_t start = 0, end = 0;
    bool candidate = false;
    while (std::getline(smaps, line)) {
        if (line.empty())
            continue;
        const bool header = line.find('-') < line.find(' ') && line.find(':') > line.find(' ');
        if (header) {
            std::istringstream fields(line);
            std::string range, perms, offset, device, inode, path;
            fields >> range >> perms >> offset >> device >> inode >> path;
            const std::size_t dash = range.find('-');
            start = std::stoull(range.substr(0, dash), nullptr, 16);
            end = std::stoull(range.substr(dash + 1), nullptr, 16);
            candidate = perms.size() == 4 && perms[1] == '-' && perms[3] == 'p' && !path.empty() &&
                        readOnlyWhileBuilding(path);
        } else if (candidate && line.rfind("Anonymous:", 0) == 0) {
            candidate = false;
            if (std::stoull(line.substr(10)) == 0)
                madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
        }
    }
}

} // namespace

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void dropPagesOnlyTheBuildRead()
{
    dropBuildOnlyPages();
}
