#pragma once
// horizel-zones --meet, where the program's build has the weekends of the world's
// regions (ICU, with the clock's window); args excludes the program name.

#include <string>
#include <vector>

int runMeetListing(const std::vector<std::string> &args);
