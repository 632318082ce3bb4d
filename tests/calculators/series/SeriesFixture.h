#pragma once

#include "framework/buffer/CalcBuffer.h"
#include "framework/codec/WholeFile.h"
#include "support/BufferFixture.h"
#include "support/RefusedFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex::calculators::series::testing {

using Bytes = std::vector<std::uint8_t>;

// A file's bytes, named by what is wrong with them; `field` names the field of a value out of
// range, which the message names (a file of another kind or damaged is a "Version Mismatch").
struct DamagedFile {
    const char* name;
    Bytes bytes;
    std::string_view field = {};
};

// A calculator buffer of the series family in a fixture of its own, titled as its first window.
template <class Buffer> struct SeriesTest : ::testing::Test {
    quarvex::testing::BufferFixture fixture;
    Buffer buffer{fixture.context};

    SeriesTest() {
        buffer.InitData();
        buffer.SetTitle(std::string(Buffer::Definition().name) + " 1");
    }

    std::string Saved(const std::string& name = "saved") {
        const std::string path = (fixture.folder / name).string();
        buffer.WriteDataFile(path);
        return path;
    }
    Bytes SavedBytes() { return codec::ReadWholeFile(Saved()); }
    std::string Written(const Bytes& bytes, const std::string& name = "written") {
        const std::string path = (fixture.folder / name).string();
        codec::WriteWholeFile(path, bytes);
        return path;
    }
    // Each file is refused by a buffer fresh from the publisher's values, which keeps them and
    // has no schedule: with "Version Mismatch", or naming a value out of range.
    void ExpectEachRefused(std::initializer_list<DamagedFile> files) {
        Buffer other(fixture.context);
        other.InitData();
        const auto before = other.Data();
        for (const DamagedFile& file : files) {
            SCOPED_TRACE(file.name);
            const std::string path = Written(file.bytes);
            quarvex::testing::ExpectFileRefused(
                fixture.messages, [&] { return other.ReadDataFile(path); }, path, file.field);
            EXPECT_TRUE(other.Data() == before);
            EXPECT_FALSE(other.HasSchedule());
        }
    }
};

// Little-endian numbers at an offset of a file's bytes.
inline double DoubleAt(const Bytes& bytes, std::size_t at) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = bits << 8 | bytes.at(at + static_cast<std::size_t>(i));
    }
    return std::bit_cast<double>(bits);
}
inline float SingleAt(const Bytes& bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = bits << 8 | bytes.at(at + static_cast<std::size_t>(i));
    }
    return std::bit_cast<float>(bits);
}
inline std::int32_t Int32At(const Bytes& bytes, std::size_t at) {
    return static_cast<std::int32_t>(bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
                                     static_cast<std::uint32_t>(bytes.at(at + 3)) << 24);
}
inline std::int16_t Int16At(const Bytes& bytes, std::size_t at) {
    return static_cast<std::int16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}
inline std::string ShortStringAt(const Bytes& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                       bytes.begin() + static_cast<std::ptrdiff_t>(at) + 1 + bytes.at(at));
}
inline void PutInt16(Bytes& bytes, std::size_t at, std::int16_t value) {
    bytes.at(at) = static_cast<std::uint8_t>(value & 0xff);
    bytes.at(at + 1) = static_cast<std::uint8_t>((value >> 8) & 0xff);
}
inline void PutInt32(Bytes& bytes, std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.at(at + static_cast<std::size_t>(i)) =
            static_cast<std::uint8_t>((value >> (8 * i)) & 0xff);
    }
}
inline void PutBits(Bytes& bytes, std::size_t at, std::uint64_t bits, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}
inline void PutSingle(Bytes& bytes, std::size_t at, float value) {
    PutBits(bytes, at, std::bit_cast<std::uint32_t>(value), 4);
}
inline void PutDouble(Bytes& bytes, std::size_t at, double value) {
    PutBits(bytes, at, std::bit_cast<std::uint64_t>(value), 8);
}

// Builds the bytes a file should hold, little-endian, independently of the program's codec.
struct ByteBuilder {
    Bytes bytes;
    ByteBuilder& Raw(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
        return *this;
    }
    ByteBuilder& Zeros(std::size_t count) {
        bytes.insert(bytes.end(), count, 0);
        return *this;
    }
    ByteBuilder& Double(double value) { return Raw(std::bit_cast<std::uint64_t>(value), 8); }
    ByteBuilder& Single(float value) { return Raw(std::bit_cast<std::uint32_t>(value), 4); }
    ByteBuilder& Int16(std::int16_t value) { return Raw(static_cast<std::uint16_t>(value), 2); }
    ByteBuilder& Int32(std::int32_t value) { return Raw(static_cast<std::uint32_t>(value), 4); }
    // A short string of `capacity` characters: its length, the text, zeros.
    ByteBuilder& Short(const std::string& text, std::size_t capacity) {
        bytes.push_back(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return Zeros(capacity - text.size());
    }
    // The 80-bit extended form of a whole number of up to 63 bits.
    ByteBuilder& Extended(std::uint64_t whole) {
        int exponent = 63;
        while (whole != 0 && !(whole >> 63)) {
            whole <<= 1;
            --exponent;
        }
        return Raw(whole, 8).Raw(whole == 0 ? 0 : 16383 + static_cast<std::uint64_t>(exponent), 2);
    }
};

} // namespace quarvex::calculators::series::testing
