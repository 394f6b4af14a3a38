// Windows' heap returns large freed blocks by itself: nothing to ask for.

#include "os/freed_memory.h"

void keepFreedMemoryShort() {}
void releaseFreedMemory() {}
// The libraries are linked in: their pages are the program's own.
void dropPagesOnlyTheStartAndBuildRead() {}
