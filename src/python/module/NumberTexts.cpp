/*
 * Writes numbers the way Python writes them, so a number column passed to run_batch gives each
 * case the text a Python string would. Whole numbers go through to_chars. A double's shortest
 * round-trip digits are laid out in fixed or exponent form. A float goes first through the double
 * nearest its own shortest digits.
 */
#include "python/module/NumberTexts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace quarvex::python {

namespace {

template <class Integer> std::string WholeText(Integer value) {
    // 24 characters hold the 20 digits of the largest uint64, or the sign and 19 digits of the
    // lowest int64.
    std::array<char, 24> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

} // namespace

std::string IntegerText(std::int64_t value) {
    return WholeText(value);
}

std::string IntegerText(std::uint64_t value) {
    return WholeText(value);
}

std::string FloatText(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // The shortest round-trip digits in exponent form, "-1.2345e+02", taken apart.
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::scientific)
                         .ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.') {
            digits += c;
        }
    }
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const auto count = static_cast<int>(digits.size());

    std::string out = negative ? "-" : "";
    // Exponents from -4 to 15 use fixed form: 1.2345e+02 becomes 123.45, 1e+02 is padded to 100.0,
    // and 1.2e-04 becomes 0.00012.
    if (exponent >= -4 && exponent < 16) {
        if (exponent < 0) {
            out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (count <= exponent + 1) {
            out += digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0') + ".0";
        } else {
            const auto point = static_cast<std::size_t>(exponent + 1);
            out += digits.substr(0, point) + "." + digits.substr(point);
        }
        return out;
    }
    // Other exponents give one digit, the rest after a point, and an exponent of at least two
    // digits: 1.5e-05 stays 1.5e-05, and 1e+16 stays 1e+16.
    out += digits.substr(0, 1);
    if (count > 1) {
        out += "." + digits.substr(1);
    }
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "e-" : "e+";
    out += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    return out;
}

std::string FloatText(float value) {
    if (!std::isfinite(value)) {
        return FloatText(static_cast<double>(value));
    }
    // Its shortest digits, read as the double nearest them: at most nine digits, so repr
    // writes them back as they are.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::scientific)
                         .ptr;
    double nearest = 0;
    // 0.1f has the shortest digits 1e-01, which read back as the double 0.1, so it is written as
    // 0.1 rather than as the float's exact value.
    std::from_chars(digits.data(), end, nearest);
    return FloatText(nearest);
}

} // namespace quarvex::python
