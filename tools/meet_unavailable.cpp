// horizel-zones --meet in a build without the clock's window, which has no weekends
// of the world's regions to go by.

#include "meet_tool.h"

#include <cstdio>

int runMeetListing(const std::vector<std::string> &)
{
    std::fprintf(stderr, "horizel-zones: --meet needs a build with the clock's window (HORIZEL_BUILD_WINDOW)\n");
    return 2;
}
