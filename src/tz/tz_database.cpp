// The generated zone-name and zone-key tables, and the offset a display name states.

#include "tz/tz_database.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

// Looks up rows in two generated tables and reads the offset at the head of a display name. Key
// names go through a hash index over the first table, zone ids through a binary search of the
// second. Both need an exact match and give null on a miss.
const std::vector<ZoneNameEntry> &zoneNameTable()
{
    static const std::vector<ZoneNameEntry> table = {
#include "resources/zone_names.inc"
    };
    return table;
}

const ZoneNameEntry *zoneNameEntry(std::string_view keyName)
{
    // Built on the first call; its views and pointers reach into the static const table, so they
    // stay valid.
    static const std::unordered_map<std::string_view, const ZoneNameEntry *> byKeyName = [] {
        std::unordered_map<std::string_view, const ZoneNameEntry *> index;
        for (const ZoneNameEntry &entry : zoneNameTable())
            index.emplace(entry.keyName, &entry);
        return index;
    }();
    const auto it = byKeyName.find(keyName);
    return it == byKeyName.end() ? nullptr : it->second;
}

namespace {

struct ZoneKey {
    std::string_view zoneId;
    const char *keyName;
};

// Sorted by zoneId, as the generator writes it.
constexpr ZoneKey kZoneKeys[] = {
#include "resources/zone_keys.inc"
};
// The binary search in windowsKeyOfZone relies on this order, so an unsorted table stops the
// build.
static_assert(std::is_sorted(std::begin(kZoneKeys), std::end(kZoneKeys),
                             [](const ZoneKey &a, const ZoneKey &b) { return a.zoneId < b.zoneId; }));

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

const char *windowsKeyOfZone(std::string_view zoneId)
{
    const auto it = std::lower_bound(std::begin(kZoneKeys), std::end(kZoneKeys), zoneId,
                                     [](const ZoneKey &row, std::string_view id) { return row.zoneId < id; });
    // The search stops at the first id not below zoneId, which may be another zone's.
    return it != std::end(kZoneKeys) && it->zoneId == zoneId ? it->keyName : nullptr;
}

// head = "(UTC" [ ("+" | "-") hh ":" mm ] ")"
std::optional<int> DisplayNameOffsetMinutes(std::string_view display, std::size_t &headLength)
{
    if (display.substr(0, 5) == "(UTC)") {
        headLength = 5;
        return 0;
    }
    // The length test comes first, so that indexes up to 10 exist.
    if (display.size() < 11 || display.substr(0, 4) != "(UTC" ||
        (display[4] != '+' && display[4] != '-') || !isDigit(display[5]) ||
        !isDigit(display[6]) || display[7] != ':' || !isDigit(display[8]) ||
        !isDigit(display[9]) || display[10] != ')')
        return std::nullopt;
    headLength = 11;
    // "(UTC-03:30)" gives 3 * 60 + 30 = 210, returned as -210.
    const int minutes = ((display[5] - '0') * 10 + (display[6] - '0')) * 60 +
                        (display[8] - '0') * 10 + (display[9] - '0');
    return display[4] == '-' ? -minutes : minutes;
}
