/*
 * Compounds each year's percent rate up for EqualValue and down for ActualValue.
 */
#include "specialized/business/coPurPower.h"

namespace quarvex::engines {

void coPurPower::Calculate(double initialAmount, std::span<const long double> yearlyRates) {
    EqualValue = initialAmount;
    ActualValue = initialAmount;
    for (const long double rate : yearlyRates) {
        // For a rate of 3, x is 0.03, so EqualValue is multiplied by 1.03 and ActualValue by 0.97.
        const long double x = rate * 0.01L;
        EqualValue *= 1 + x;
        ActualValue *= 1 - x;
    }
}

} // namespace quarvex::engines
