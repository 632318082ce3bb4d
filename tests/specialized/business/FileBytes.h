#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace quarvex::testing {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a data file laid out by hand: values put at their offsets in a zeroed buffer.
struct FileBytes {
    Bytes bytes;
    explicit FileBytes(std::size_t size) : bytes(size, 0) {}

    // A short string: its length byte, then its characters.
    void Text(std::size_t offset, std::string_view text) {
        bytes.at(offset) = static_cast<std::uint8_t>(text.size());
        std::memcpy(&bytes.at(offset + 1), text.data(), text.size());
    }
    // A short string in a field of `size` bytes cleared first (a text replacing a longer one).
    void TextIn(std::size_t offset, std::size_t size, std::string_view text) {
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), size, 0);
        Text(offset, text);
    }
    template <class T> void Number(std::size_t offset, T value) {
        static_assert(std::endian::native == std::endian::little);
        bytes.at(offset + sizeof(T) - 1); // inside the file
        std::memcpy(&bytes[offset], &value, sizeof(T));
    }
    void Raw(std::size_t offset, std::initializer_list<std::uint8_t> raw) {
        std::size_t at = offset;
        for (const std::uint8_t byte : raw) {
            bytes.at(at++) = byte;
        }
    }
    // The 19-byte header: signature, version 1.0.
    void Header(std::string_view signature) {
        Text(0, signature);
        bytes[17] = 1;
        bytes[18] = 0;
    }
};

inline constexpr std::size_t kHeader = 19;
inline constexpr std::size_t kSlot = 256;

} // namespace quarvex::testing
