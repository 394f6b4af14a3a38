#include "finder/zone_finder.h"
#include <algorithm>
#include <cctype>
std::string foldForSearch(std::string_view s) { std::string r; for (char c : s) r += (std::isalnum((unsigned char)c) || (unsigned char)c >= 0x80) ? char(std::tolower((unsigned char)c)) : ' '; return r; }
std::shared_ptr<const ZoneFinder> ZoneFinder::build(const std::vector<FinderEntry> &e, const FinderOptions &) { auto f = std::make_shared<ZoneFinder>(); f->m_entries = e; return f; }
std::vector<FinderRow> ZoneFinder::find(std::string_view q, std::size_t) const {
    std::vector<FinderRow> rows; const std::string fq = foldForSearch(q);
    std::string t = fq; t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    for (std::size_t i = 0; i < m_entries.size(); ++i) { if (t.empty() || foldForSearch(m_entries[i].displayName).find(fq) != std::string::npos) rows.push_back({int(i), m_entries[i].displayName, true}); }
    return rows; }
