#include "finance/cashflow/RowRange.h"

#include "base/Rounding.h"
#include "finance/EngineTypes.h"

#include <cmath>

namespace quarvex::editing {

void CheckRange(int first, int last, int lastRow, std::string_view outsideMessage) {
    if (!RangeFits(first, last, lastRow)) {
        throw ERangeCopy(std::string(outsideMessage));
    }
}

std::vector<double> CopiedAmounts(const AmountCopy& copy) {
    std::vector<double> amounts;
    if (copy.last < copy.first) {
        return amounts;
    }
    amounts.reserve(static_cast<std::size_t>(copy.last - copy.first) + 1);
    // The growth runs unrounded, so that a long range does not drift by a cent a row; each row
    // gets its amount to the cent, as every amount of a schedule is.
    double value = copy.value;
    for (int k = copy.first; k <= copy.last; ++k) {
        if (!(std::fabs(value) <= kLargestCopiedAmount)) {
            throw ERangeCopy(std::string(kCopyGrowsTooLarge));
        }
        amounts.push_back(engine::RoundTo(engine::RoundDecimals, value));
        value *= 1.0 + copy.increase / 100.0;
    }
    return amounts;
}

} // namespace quarvex::editing
