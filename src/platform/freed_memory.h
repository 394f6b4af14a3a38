#pragma once
// Giving memory the program used and freed back to the system: the scratch of
// building the finder's index, and what a dialog held once it has closed, so that
// a clock that runs for months keeps only what it still uses.

void releaseFreedMemory();
// The pages of the libraries the finder's build reads through (ICU, libgeonames)
// that this process need not keep: they read the same from disk at their next use.
void dropPagesOnlyTheBuildRead();
