#pragma once

#include <span>

namespace quarvex::engines {

// What inflation does to an amount over a run of years, each with its own rate in percent:
// the amount that buys in the last year what the initial amount bought at first, and what the
// initial amount is still worth then.
class coPurPower {
public:
    // Never fails; with no years both values are the initial amount.
    void Calculate(double initialAmount, std::span<const long double> yearlyRates);

    long double EqualValue = 0;  // grows by each year's rate
    long double ActualValue = 0; // shrinks by each year's rate
};

} // namespace quarvex::engines
