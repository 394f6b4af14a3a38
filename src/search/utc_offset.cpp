// Reading a typed UTC offset, writing one as the entries' names do.

#include "search/utc_offset.h"

#include "base/ascii_case.h"

namespace {

// More than one byte in UTF-8, so it is compared and removed as a string, not as one char like '+'
// and '-'.
constexpr std::string_view kMinusSign = "\u2212";

} // namespace

// Eats the query from the front: prefix, sign, then digits, so whatever a step leaves is judged by
// the next.
std::optional<std::int32_t> parseUtcOffset(std::string_view query)
{
    const auto skipSpaces = [&] {
        while (!query.empty() && query.front() == ' ')
            query.remove_prefix(1);
    };
    skipSpaces();
    while (!query.empty() && query.back() == ' ')
        query.remove_suffix(1);
    if (query.size() >= 3) {
        const std::string head = ascii::lowered(query.substr(0, 3));
        if (head == "utc" || head == "gmt") {
            query.remove_prefix(3);
            skipSpaces();
        }
    }
    int sign = 0;
    if (!query.empty() && (query.front() == '+' || query.front() == '-')) {
        sign = query.front() == '+' ? 1 : -1;
        query.remove_prefix(1);
    } else if (query.substr(0, kMinusSign.size()) == kMinusSign) {
        sign = -1;
        query.remove_prefix(kMinusSign.size());
    }
    // The sign is what marks an offset: "UTC" alone or "530" gives nothing.
    if (sign == 0)
        return std::nullopt;
    skipSpaces();
    std::string digits;
    std::size_t colonAt = std::string::npos;
    // The colon is kept as a position among the digits: "5:30" becomes "530" with colonAt 1.
    for (const char c : query) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == ':' && colonAt == std::string::npos && !digits.empty())
            colonAt = digits.size();
        else
            return std::nullopt;
    }
    int hours = 0, minutes = 0;
    if (colonAt != std::string::npos) {
        // Exactly two digits must follow the colon, so "5:3" fails. The length checks also keep
        // std::stoi from empty or overflowing input.
        if (colonAt > 2 || digits.size() != colonAt + 2)
            return std::nullopt;
        hours = std::stoi(digits.substr(0, colonAt));
        minutes = std::stoi(digits.substr(colonAt));
    } else if (!digits.empty() && digits.size() <= 2) {
        hours = std::stoi(digits);
    } else if (digits.size() == 3 || digits.size() == 4) {
        // The last two digits are minutes: "530" and "0530" both give 5 and 30.
        hours = std::stoi(digits.substr(0, digits.size() - 2));
        minutes = std::stoi(digits.substr(digits.size() - 2));
    } else {
        return std::nullopt;
    }
    if (hours > 14 || minutes > 59)
        return std::nullopt;
    return sign * (hours * 3600 + minutes * 60);
}

std::string utcOffsetText(std::int32_t offsetSeconds, OffsetMinus minus)
{
    // The sign is written separately, so the digits come from the magnitude: -12600 is 210
    // minutes, "03:30".
    const std::int32_t minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    std::string text = "UTC";
    text += offsetSeconds >= 0 ? "+" : minus == OffsetMinus::Sign ? kMinusSign : "-";
    text += static_cast<char>('0' + minutes / 600);
    text += static_cast<char>('0' + minutes / 60 % 10);
    text += ':';
    text += static_cast<char>('0' + minutes % 60 / 10);
    // 60 is a multiple of 10, so the total's last digit is also that of the minutes within the
    // hour.
    text += static_cast<char>('0' + minutes % 10);
    return text;
}
