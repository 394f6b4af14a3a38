#pragma once
// Finds catalogue zones by the words of their display names (a first finder that
// knows no places).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
struct FinderEntry { std::string displayName; std::string ianaId; };
struct FinderRow { int catalogIndex; std::string text; bool entryName; };
struct FinderOptions { std::string language; std::int64_t nowUtcSeconds = 0; bool withPlaces = true; };
class ZoneFinder {
public:
    static std::shared_ptr<const ZoneFinder> build(const std::vector<FinderEntry> &entries, const FinderOptions &options);
    std::vector<FinderRow> find(std::string_view query, std::size_t maxPlaceRows = 100) const;
    std::vector<FinderEntry> m_entries;
};
std::string foldForSearch(std::string_view utf8);
