/*
 * Tests EncodeExtended and DecodeExtended, which convert between long double and the ten-byte
 * extended format, along with RecordReader's ReadExtendedAsDouble. Known byte patterns are checked
 * in both directions, and doubles must survive a round trip exactly. Where long double has a
 * 64-bit significand, the extremes and the lowest significand bit are checked too. Infinities,
 * NaNs and unnormals are refused, with one error for reading and another for writing.
 */
#include "framework/codec/Extended80.h"

#include "base/CodecErrors.h"
#include "framework/codec/RecordReader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace quarvex::codec {
namespace {

// Renders bytes as upper-case hex pairs, each followed by a space, so a mismatch prints readably.
std::string Hex(const ExtendedBytes& bytes) {
    std::string text;
    for (const auto byte : bytes) {
        static const char* digits = "0123456789ABCDEF";
        text += digits[byte >> 4];
        text += digits[byte & 15];
        text += ' ';
    }
    return text;
}

// Byte patterns worked out by hand from the x87 layout: significand with its leading bit,
// exponent biased by 16383, little-endian.
struct KnownPattern {
    long double value;
    ExtendedBytes bytes;
    const char* what;
};

// The same table serves both directions, so each pattern must decode to exactly the value it was
// encoded from.
const KnownPattern kPatterns[] = {
    {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}, "1.0"},
    {-2.5L, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}, "-2.5 = -1.25 * 2^1"},
    {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "zero"},
    {2.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x40}, "2.0"},
    {0.1, {0, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}, "the double 0.1"},
    {DBL_MAX, {0, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x43}, "largest double"},
    {DBL_TRUE_MIN,
     {0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B},
     "smallest subnormal double 2^-1074, a normal number here"},
    {1e-310, {0, 0, 0x58, 0x31, 0x87, 0x5B, 0x44, 0x93, 0xF9, 0x3B}, "a subnormal double"},
};

TEST(Extended80, EncodesKnownValues) {
    for (const auto& c : kPatterns) {
        EXPECT_EQ(Hex(EncodeExtended(c.value)), Hex(c.bytes)) << c.what;
    }
    // Negative zero differs from zero only in the sign bit, the top bit of the last byte.
    const ExtendedBytes negativeZero = EncodeExtended(-0.0L);
    EXPECT_EQ(Hex(negativeZero), "00 00 00 00 00 00 00 00 00 80 ");
}

TEST(Extended80, DecodesKnownValues) {
    for (const auto& c : kPatterns) {
        EXPECT_EQ(DecodeExtended(c.bytes), c.value) << c.what;
    }
    const long double negativeZero = DecodeExtended(EncodeExtended(-0.0L));
    // -0.0 compares equal to 0.0, so only signbit shows that the sign survived decoding.
    EXPECT_EQ(negativeZero, 0.0L);
    EXPECT_TRUE(std::signbit(negativeZero));
}

TEST(Extended80, CarriesEveryDoubleExactly) {
    // The list includes the smallest normal double and the smallest subnormal double; both are
    // normal numbers in the extended format, so neither needs rounding.
    const double values[] = {1.0 / 3.0,
                             -123456.789,
                             7.125,
                             1e300,
                             -1e-300,
                             2.2250738585072014e-308,
                             4.9406564584124654e-324,
                             322.67,
                             0.30000000000000004};
    for (const double value : values) {
        EXPECT_EQ(static_cast<double>(DecodeExtended(EncodeExtended(value))), value) << value;
    }
}

TEST(Extended80, CarriesTheFullSixtyFourBitSignificandWhereLongDoubleHasIt) {
    // Where long double is no wider than double, these values cannot be formed, so the test is
    // skipped.
    if (LDBL_MANT_DIG < 64) {
        GTEST_SKIP() << "long double has only " << LDBL_MANT_DIG << " bits here";
    }
    // 2^-63 is the lowest bit of a 64-bit significand whose leading bit stands for 1, so only the
    // first byte gains a 1.
    const long double value = 1.0L + std::ldexp(1.0L, -63);
    const ExtendedBytes bytes = EncodeExtended(value);
    EXPECT_EQ(Hex(bytes), "01 00 00 00 00 00 00 80 FF 3F ");
    EXPECT_EQ(DecodeExtended(bytes), value);
    // The smallest extended subnormal, 2^-16445, and the largest finite extended.
    const ExtendedBytes smallest = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(DecodeExtended(smallest), std::ldexp(1.0L, -16445));
    EXPECT_EQ(Hex(EncodeExtended(std::ldexp(1.0L, -16445))), Hex(smallest));
    const ExtendedBytes largest = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F};
    EXPECT_EQ(DecodeExtended(largest), LDBL_MAX);
    EXPECT_EQ(Hex(EncodeExtended(LDBL_MAX)), Hex(largest));
    // A pseudo-denormal (exponent 0, leading bit set) reads as the smallest normal.
    const ExtendedBytes pseudo = {0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0};
    EXPECT_EQ(DecodeExtended(pseudo), std::ldexp(1.0L, -16382));
}

TEST(Extended80, RefusesInfinitiesAndNans) {
    // Reading refuses these as damage, since a stored number must be finite and normalised.
    const ExtendedBytes refused[] = {
        {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}, // +infinity
        {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}, // -infinity
        {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}, // quiet NaN
        {1, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F}, // pseudo-NaN
        {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}, // an unnormal: leading bit clear
    };
    for (const auto& bytes : refused) {
        EXPECT_THROW(DecodeExtended(bytes), EDamagedFile) << Hex(bytes);
    }
    // Writing refuses non-finite values with ENotStorable instead.
    EXPECT_THROW(EncodeExtended(std::numeric_limits<long double>::infinity()), ENotStorable);
    EXPECT_THROW(EncodeExtended(-std::numeric_limits<long double>::infinity()), ENotStorable);
    EXPECT_THROW(EncodeExtended(std::numeric_limits<long double>::quiet_NaN()), ENotStorable);
}

TEST(Extended80, RefusesAsDoubleWhatADoubleCannotHold) {
    // 2^16383 fits an extended but exceeds the largest double, just under 2^1024, so it is
    // refused.
    const std::uint8_t huge[] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F}; // 2^16383
    RecordReader reader(huge);
    EXPECT_THROW(reader.ReadExtendedAsDouble(), EDamagedFile);
    // 2^-16382 is far below the smallest double subnormal, 2^-1074, and reads as 0.0 rather than
    // as an error.
    const std::uint8_t tiny[] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00}; // 2^-16382
    RecordReader tinyReader(tiny);
    EXPECT_EQ(tinyReader.ReadExtendedAsDouble(), 0.0);
}

} // namespace
} // namespace quarvex::codec
