#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace quarvex::testing {

// A data file laid out by hand at the offsets its layout gives, to hold a writer's bytes
// against and to feed a reader: short strings and little-endian numbers.
class HandMadeFile {
public:
    explicit HandMadeFile(std::size_t size) : bytes_(size, 0) {}

    // A short string of `capacity` characters at `at`: its length byte, its characters, and
    // zeros over whatever stood in the rest of its place.
    void Text(std::size_t at, std::string_view value, std::size_t capacity) {
        std::fill_n(&bytes_.at(at + capacity) - capacity + 1, capacity, 0);
        bytes_.at(at) = static_cast<std::uint8_t>(value.size());
        std::copy(value.begin(), value.end(), &bytes_.at(at + 1));
    }

    // A number as the machine holds it (integers, singles and doubles).
    template <class T> void Number(std::size_t at, T value) {
        static_assert(std::endian::native == std::endian::little);
        std::memcpy(&bytes_.at(at + sizeof(value) - 1) - sizeof(value) + 1, &value, sizeof(value));
    }

    std::uint8_t& operator[](std::size_t at) { return bytes_.at(at); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace quarvex::testing
