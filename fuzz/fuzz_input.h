#pragma once
// Cutting one fuzz input into the several pieces a reader takes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline std::string_view bytesOf(const std::uint8_t *data, std::size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}

// The pieces between NUL bytes; at most `most`, the last taking the rest.
inline std::vector<std::string> splitAtNul(std::string_view bytes, std::size_t most)
{
    std::vector<std::string> pieces;
    while (pieces.size() + 1 < most) {
        const std::size_t nul = bytes.find('\0');
        if (nul == std::string_view::npos)
            break;
        pieces.emplace_back(bytes.substr(0, nul));
        bytes.remove_prefix(nul + 1);
    }
    pieces.emplace_back(bytes);
    return pieces;
}

// A failed property: the fuzzer reports it as a crash, with the input that broke it.
[[noreturn]] inline void broken() { __builtin_trap(); }

} // namespace fuzz
