#pragma once
// UTC offsets as people type them and as the entries' names write them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An offset as people write it, east of UTC positive (not POSIX's reversed sign):
//   offset = [ "UTC" | "GMT" ] sign hours [ [":"] minutes ]
//   sign = "+" | "-" | "−";  hours = 1 or 2 digits;  minutes = 2 digits
// with spaces allowed around the sign; "+0530" is 5:30. Seconds east of UTC.
std::optional<std::int32_t> parseUtcOffset(std::string_view query);

// How a negative offset is written: with the hyphen the entries' names use, or with
// the minus sign of a text meant for reading ("UTC−04:00").
enum class OffsetMinus { Hyphen, Sign };

// "UTC+05:30", as the entries' names write an offset (whole minutes).
std::string utcOffsetText(std::int32_t offsetSeconds, OffsetMinus minus = OffsetMinus::Hyphen);
