// The shared cache of parsed zone files.
#include "tz/zone_files.h"

#include "tz/zone_builder.h"

ZoneFile ZoneFileCache::read(const std::string &path)
{
    // The file is read under the lock, so that two threads asking for it at once
    // still parse it once; a zone file is small and read in a moment.
    const std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_files.find(path);
    if (it != m_files.end() && files::identityOf(path) == it->second.file.identity)
        return it->second.file;
    if (it == m_files.end())
        it = m_files.emplace(path, Entry{}).first;
    Entry &entry = it->second;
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
