#pragma once
// Reader of the system's compiled zone files (TZif, versions 1 to 4).
//
// Times are seconds since the Unix epoch and offsets seconds east of UTC, as the
// file holds them; the zone record converts to its own minutes in one place.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TzifType {
    std::int32_t utcOffsetSeconds = 0; // east of UTC
    bool isDst = false;
    std::string abbreviation;
    bool operator==(const TzifType &) const = default;
};

struct TzifZone {
    int version = 1;                          // 1 to 4
    std::vector<std::int64_t> transitionTimes; // ascending
    std::vector<std::uint8_t> transitionTypes; // index into types, one per transition
    std::vector<TzifType> types;               // at least one; types[0] rules before the first transition
    std::string footer;                        // POSIX TZ rule for times past the last transition; may be empty
    // The same zone, field by field: what two names whose files say the same share.
    bool operator==(const TzifZone &) const = default;
};

// Files larger than this are not zone files; readers refuse them before reading.
constexpr std::size_t kMaxTzifBytes = 1 << 20;

// The zone the bytes describe; empty when they are truncated or malformed.
std::optional<TzifZone> ParseTzif(std::string_view bytes);
