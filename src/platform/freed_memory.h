#pragma once
// Giving memory the program used and freed back to the system: the scratch of
// building the finder's index, and what a dialog held once it has closed, so that
// a clock that runs for months keeps only what it still uses.

void releaseFreedMemory();
