// glibc keeps freed pages in its arenas; the ~15 MB of scratch that building the
// finder's index takes, and the tens of kilobytes each dialog leaves, would
// otherwise stay resident for as long as the window runs.

#include "platform/freed_memory.h"

#include <cstdlib> // defines __GLIBC__ where it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
