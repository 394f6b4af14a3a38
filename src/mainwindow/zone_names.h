#pragma once
// The zones' names in the user's language, as the panels, the zone list and the
// finder show them; the catalogue, the settings file and the indexes stay as they are.

#include "catalog/zone_entry.h"

#include <string>
#include <vector>

class ZoneNames {
public:
    // Reads the names for the user's language, once per language (and again when
    // the catalogue's size changed); true when they changed.
    bool read();
    // Every catalogue zone for the list, with its name in the user's language.
    std::vector<FinderEntry> entries() const;
    // `displayName` becomes catalogue zone `index`'s name in the user's language,
    // where one was read for it.
    void nameInLanguage(std::string &displayName, int index) const;

private:
    std::vector<std::string> m_names; // by catalogue index
    std::string m_language;           // what they were read for
};
