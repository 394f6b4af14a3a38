#pragma once
// Giving memory the program used and freed back to the system: the scratch of
// building the finder's index, and what a dialog held once it has closed, so that
// a clock that runs for months keeps only what it still uses.

// Set before anything is allocated: freed memory goes back to the system soon, and
// a helper thread's scratch is not kept apart from it.
void keepFreedMemoryShort();
void releaseFreedMemory();
// The pages of the libraries the start and the finder's build read through (ICU,
// libgeonames), and of the program's own start, that this process need not keep:
// they read the same from disk at their next use.
void dropPagesOnlyTheStartAndBuildRead();
