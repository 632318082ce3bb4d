/*
 * Raises a long-double base to a long-double exponent: whole exponents use exact repeated
 * squaring, others use logarithms.
 */
#include "finance/TcalcPower.h"

#include <cmath>

namespace quarvex::engine {

long double TcalcPower::Power(long double base, long double exponent) const {
    if (exponent == 0) {
        return 1.0L;
    }
    if (base == 0 && exponent > 0) {
        return 0.0L;
    }
    // A whole exponent avoids taking the logarithm of a negative base, so (-2)^3 gives -8 rather
    // than a non-number.
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0L) {
        return IntPower(base, static_cast<long long>(exponent));
    }
    return std::exp(exponent * std::log(base));
}

long double TcalcPower::IntPower(long double base, long long exponent) const {
    // Subtracting from 0ULL gives the magnitude even for the most negative long long.
    unsigned long long remaining =
        exponent < 0 ? 0ULL - static_cast<unsigned long long>(exponent) : exponent;
    long double result = 1.0L;
    long double square = base;
    while (remaining != 0) {
        if (remaining & 1ULL) {
            result *= square;
        }
        remaining >>= 1;
        // The last squaring is skipped because no bit needs it; for exponent 5 (binary 101),
        // result = base * base^4.
        if (remaining != 0) {
            square *= square;
        }
    }
    return exponent < 0 ? 1.0L / result : result;
}

} // namespace quarvex::engine
