#pragma once
// One catalogue zone by its names: what the finder finds it by and what the zone
// names in a language are made from.

#include <string>

struct FinderEntry {           // one catalogue zone, by index
    std::string displayName;   // "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna"
    std::string ianaId;        // the tz zone its clock follows ("Europe/Berlin"); empty if unknown
    std::string keyName = {};  // "W. Europe Standard Time"; empty: the Windows key of ianaId
    // The name shown in the user's language ("(UTC+01:00) Amsterdam, Berlin, Bern, Rom,
    // Stockholm, Wien"); empty: displayName. The entry is found by both.
    std::string shownName = {};
    const std::string &shown() const { return shownName.empty() ? displayName : shownName; }
};
