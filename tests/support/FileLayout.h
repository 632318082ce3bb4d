#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace quarvex::testing {

// The bytes of a data file laid out by hand: values put at their offsets in a zeroed buffer,
// as the file's description gives them.
struct FileLayout {
    std::vector<std::uint8_t> bytes;

    explicit FileLayout(std::size_t size) : bytes(size, 0) {}

    // A short string: its length byte, then its characters (single-byte text only).
    void Text(std::size_t offset, std::string_view text) {
        bytes.at(offset) = static_cast<std::uint8_t>(text.size());
        std::memcpy(&bytes.at(offset + 1), text.data(), text.size());
    }
    // A number little-endian, as the machine's own order.
    template <class T> void Number(std::size_t offset, T value) {
        static_assert(std::endian::native == std::endian::little);
        bytes.at(offset + sizeof(T) - 1); // inside the file
        std::memcpy(&bytes[offset], &value, sizeof(T));
    }
    // The common header: the signature as a short string of 16, then the two version bytes.
    void Header(std::string_view signature, std::uint8_t major = 1, std::uint8_t minor = 0) {
        Text(0, signature);
        bytes.at(17) = major;
        bytes.at(18) = minor;
    }
    // A list choice: the index, then the entry's text as a short string of 255.
    void Choice(std::size_t offset, std::int32_t index, std::string_view text) {
        Number(offset, index);
        Text(offset + 4, text);
    }
};

} // namespace quarvex::testing
