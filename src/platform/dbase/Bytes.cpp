/*
 * Computes the two checksums. Checksum folds eight-byte words into one 64-bit state by xor,
 * multiply and shift-xor, then folds the leftover bytes one at a time. WideChecksum runs four such
 * states over 32-byte blocks, merges them, and mixes in Checksum of the remainder.
 */
#include "platform/dbase/Bytes.h"

#include <cstring>

namespace quarvex::dbase {

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    // The length is mixed into the seed, so runs of zero bytes of different lengths differ.
    std::uint64_t hash = 0xCBF29CE484222325ull ^ bytes.size();
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        // memcpy reads an unaligned word in host byte order, so the result follows the machine's
        // endianness.
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    for (; at < bytes.size(); ++at) {
        hash = (hash ^ bytes[at]) * kMultiplier;
        hash ^= hash >> 29;
    }
    return hash;
}

std::uint64_t WideChecksum(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t lanes[4] = {0xCBF29CE484222325ull ^ bytes.size(), 0x84222325CBF29CE4ull,
                              0x2545F4914F6CDD1Dull, 0x9E3779B97F4A7C15ull};
    std::size_t at = 0;
    for (; at + 32 <= bytes.size(); at += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at + 8 * lane, 8);
            lanes[lane] = (lanes[lane] ^ word) * kMultiplier;
            lanes[lane] ^= lanes[lane] >> 29;
        }
    }
    std::uint64_t hash = lanes[0];
    for (int lane = 1; lane < 4; ++lane) {
        hash = (hash ^ lanes[lane]) * kMultiplier;
        hash ^= hash >> 29;
    }
    // The fewer than 32 bytes left over are hashed by Checksum, seeded with their own length.
    return hash ^ Checksum(bytes.subspan(at));
}

} // namespace quarvex::dbase
