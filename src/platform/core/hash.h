#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {

/// A fast 64-bit digest for checksums and cache keys. Not for anything that an adversary chooses.
inline std::uint64_t digest(std::string_view bytes, std::uint64_t seed = 0) {
    std::uint64_t state = seed ^ (bytes.size() + 0x9e3779b97f4a7c15u);
    const auto absorb = [&state](std::uint64_t word) {
        state = (state ^ word) * 0xff51afd7ed558ccdu;
        state ^= state >> 32;
    };
    std::uint64_t word = 0;
    for (; bytes.size() >= sizeof word; bytes.remove_prefix(sizeof word)) {
        std::memcpy(&word, bytes.data(), sizeof word);
        absorb(word);
    }
    for (const char byte : bytes) absorb(static_cast<unsigned char>(byte));
    absorb(0x2545f4914f6cdd1du);
    return state;
}

}  // namespace platform
