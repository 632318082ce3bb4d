#pragma once

#include "base/Exception.h"

namespace quarvex::engines {

// The price of a unit does not cover what the unit costs to make or buy: no number of units
// sold ever covers the fixed and variable costs.
class ESellingPriceBelowCost : public Exception {
public:
    ESellingPriceBelowCost() : Exception("Selling Price Must Be Greater Than Cost") {}
};

// Costs and a price so far apart (a price of a fraction of a cent against costs in the
// millions) that the break-even figures cannot be shown.
class EBreakEvenOutOfRange : public Exception {
public:
    EBreakEvenOutOfRange() : Exception("The break-even figures are too large to show.") {}
};

} // namespace quarvex::engines
