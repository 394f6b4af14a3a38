#pragma once
// One parsed copy of each zone file, shared read-only by everything that reads zones:
// the clocks' records, the store's fill, the machine's own zone and the finder, which
// is built on a worker thread while the window ticks.

#include "os/files.h"
#include "tz/tzif.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

struct ZoneFile {
    std::shared_ptr<const TzifZone> zone; // empty when the file is missing or malformed
    files::FileIdentity identity;         // of the file as it was read; not present: none there
    bool readable = false;                // bytes were read, whether they parse or not
};

class ZoneFileCache {
public:
    // The zone file at `path`, read and parsed at its first use and shared after, also
    // under its other names (links to it). A file that is no longer the one read (a
    // tzdata update, a link moved) is read again: each call looks at the file's
    // identity, which opens nothing.
    ZoneFile read(const std::string &path);
    // How many times the file was read and parsed under the name `path`.
    int parses(const std::string &path) const;

private:
    struct Entry {
        ZoneFile file;
        int parses = 0;
    };
    mutable std::mutex m_lock;
    std::unordered_map<std::string, Entry> m_files; // by path; links share a parse
};

// The program's one.
ZoneFileCache &zoneFiles();
