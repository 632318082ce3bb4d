/*
 * Writes doubles as the digit strings a number field shows. ToDecimalText rounds a value and
 * splits it into a sign, whole digits and decimals. GroupThousands puts a separator between groups
 * of three. AttachCurrency adds the sign, the currency symbol and any parentheses to a number that
 * has already been written without a sign.
 */
#include "framework/masks/DecimalText.h"

#include "base/Rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quarvex::masks {

namespace {

// From 2^53 on every double is a whole number, so rounding leaves it as it is.
constexpr double kAllWhole = 9007199254740992.0;

} // namespace

DecimalText ToDecimalText(double value, int decimals) {
    // A decimal count outside the allowed range is pulled in rather than refused, so -1 writes no
    // decimals.
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const double rounded = std::fabs(value) < kAllWhole ? engine::RoundTo(decimals, value) : value;
    // The largest double has 309 whole digits; sign, point and decimals fit in the rest.
    std::array<char, 400> buffer{};
    // Only the magnitude is written, so the digits hold no minus. With no decimals no point is
    // written and the fraction stays empty.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(rounded), std::chars_format::fixed, decimals);
    const std::string_view digits(buffer.data(), result.ptr - buffer.data());
    DecimalText text;
    const auto point = digits.find('.');
    text.whole = std::string(digits.substr(0, point));
    if (point != std::string_view::npos) {
        text.fraction = std::string(digits.substr(point + 1));
    }
    // -0.0 < 0 is false, so a negative zero shows without a minus.
    text.negative = rounded < 0;
    return text;
}

std::string GroupThousands(std::string_view digits, std::string_view separator) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For "1234567" a separator goes before the 2 and the 5, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string AttachCurrency(std::string_view number, bool negative, bool symbolLeft,
                           const NumberConventions& conventions) {
    const std::string& symbol = conventions.currencySymbol;
    const std::string_view blank = conventions.blankBesideSymbol && !symbol.empty() ? " " : "";
    const std::string sign = negative ? "-" : "";
    std::string body(number);
    // Only when the symbol is on the left does the minus go between the symbol and the digits, as
    // in "$-12.00". With the symbol on the right the number gets a leading minus instead.
    if (negative && conventions.negativeMoney == NegativeMoney::MinusBeforeDigits && symbolLeft) {
        return symbol + std::string(blank) + sign + body;
    }
    const std::string positive =
        symbolLeft ? symbol + std::string(blank) + body : body + std::string(blank) + symbol;
    if (!negative) {
        return positive;
    }
    if (conventions.negativeMoney == NegativeMoney::Parentheses) {
        return "(" + positive + ")";
    }
    return sign + positive;
}

} // namespace quarvex::masks
