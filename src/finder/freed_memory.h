#pragma once
// Giving the memory that building the finder's index used and freed back to the
// system, so that the window keeps only the index itself resident.

void releaseFreedMemory();
