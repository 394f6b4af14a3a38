// glibc keeps freed pages in its arenas; the ~15 MB of scratch that building the
// finder's index takes, and the tens of kilobytes each dialog leaves, would
// otherwise stay resident for as long as the window runs. So would the pages of ICU
// and libgeonames that the build read (the index holds its own copy of what it took
// from them), and those of the program's own code that only its start ran.

#include "os/freed_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib> // defines __GLIBC__ where it is glibc
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The libraries the start and the finder's build run through most: ICU (its data,
// its zone names), and libgeonames with GIO (and what GIO loads with it), through
// whose resources the build reads its cities; and the program itself, most of whose code reads the zone data and
// builds the catalogue, once. At rest the window needs few of their pages again, and
// those come back at their next use.
bool readOnlyWhileBuilding(std::string_view path, std::string_view program)
{
    if (path == program)
        return true;
    const std::string_view file = path.substr(path.rfind('/') + 1);
    for (const std::string_view library : {"libicudata.so", "libicuuc.so", "libicui18n.so", "libgeonames.so",
                                           "libgio-2.0.so", "libgobject-2.0.so", "libgmodule-2.0.so", "libffi.so",
                                           "libmount.so", "libblkid.so", "libselinux.so"})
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
    std::error_code failed;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", failed).string();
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
                        readOnlyWhileBuilding(path, program);
        } else if (candidate && line.rfind("Anonymous:", 0) == 0) {
            candidate = false;
            if (std::stoull(line.substr(10)) == 0)
                madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
        }
    }
}

} // namespace

void keepFreedMemoryShort()
{
#if defined(__GLIBC__)
    // One arena: the finder's build thread would otherwise leave its own, whose top
    // glibc never trims. Fixed thresholds: glibc raises both after a large block is
    // freed (the build's city list), and would then keep up to twice its size.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void dropPagesOnlyTheStartAndBuildRead()
{
    dropBuildOnlyPages();
}
