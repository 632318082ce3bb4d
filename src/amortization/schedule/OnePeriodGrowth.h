#pragma once

#include "amortization/schedule/ScheduleFV.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace quarvex::amortization {

// ScheduleFV::CompoundFV over one whole period at a periodic rate, on a balance of whole
// cents, without making the balance an amount first (a division on every row's path to the
// next). CompoundFV grows the amount, the double nearest cents / 100, by 1 + rate in extended
// precision and rounds to ten-thousandths; here the cents grow by 100 x (1 + rate) instead.
// The two products differ by less than 2^-52 of their size (the amount's own rounding, 2^-53,
// and three roundings of extended precision, 2^-64 each), so wherever this one lies further
// than 2^-50 of its size from a half, both round to the same ten-thousandth. Nearer a half
// only the amount's binary value decides: nullopt, and CompoundFV itself is asked.
class OnePeriodGrowth {
public:
    explicit OnePeriodGrowth(double rate) : perCent_((1.0L + rate) * 100.0L) {}

    std::optional<std::int64_t> FutureValue(std::int64_t cents) const {
        constexpr long double kShift = 0x1.8p63L; // adding it rounds to a whole number
        const long double grown = static_cast<long double>(cents) * perCent_;
        const long double whole = (grown + kShift) - kShift;
        if (!(grown > 0 && grown < 0x1p52L) ||
            !(std::fabs(grown - whole) < 0.5L - grown * 0x1p-50L)) {
            return std::nullopt;
        }
        return ScheduleFV::CentsOfTenThousandths(static_cast<std::int64_t>(whole));
    }

private:
    long double perCent_;
};

} // namespace quarvex::amortization
