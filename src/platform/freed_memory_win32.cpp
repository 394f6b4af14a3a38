// Windows' heap returns large freed blocks by itself: nothing to ask for.

#include "platform/freed_memory.h"

void releaseFreedMemory() {}
