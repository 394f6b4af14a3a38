// The shared cache of parsed zone files.
#include "tz/zone_files.h"

#include "tz/zone_builder.h"

ZoneFile ZoneFileCache::read(const std::string &path)
{
    // The file is read under the lock, so that two threads asking for it at once
    // still parse it once; a zone file is small and read in a moment.
    const std::lock_guard<std::mutex> guard(m_lock);
    const files::FileIdentity identity = files::identityOf(path);
    auto it = m_files.find(path);
    if (it != m_files.end() && identity == it->second.file.identity)
        return it->second.file;
    if (it == m_files.end())
        it = m_files.emplace(path, Entry{}).first;
    Entry &entry = it->second;
    // Another name of a file already read (/etc/localtime and the zone it leads to,
    // a zone and its old name linked beside it) shares that one's parse.
    if (identity.present) {
        for (const auto &[otherPath, other] : m_files) {
            if (&other != &entry && other.file.readable && other.file.identity == identity) {
                entry.file = other.file;
                return entry.file;
            }
        }
    }
    entry.file = {};
    if (const auto bytes = readZoneFile(path, &entry.file.identity)) {
        entry.file.readable = true;
        if (auto parsed = ParseTzif(*bytes))
            entry.file.zone = std::make_shared<const TzifZone>(std::move(*parsed));
    }
    ++entry.parses;
    return entry.file;
}

int ZoneFileCache::parses(const std::string &path) const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    const auto it = m_files.find(path);
    return it == m_files.end() ? 0 : it->second.parses;
}

ZoneFileCache &zoneFiles()
{
    static ZoneFileCache cache;
    return cache;
}
