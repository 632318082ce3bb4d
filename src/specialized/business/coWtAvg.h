#pragma once

#include "specialized/business/CostLine.h"

namespace quarvex::engines {

// The weighted average unit cost and selling price of a list of cost lines, their totals, and
// the lowest and highest unit cost and selling price.
class coWtAvg {
public:
    // Takes the used lines. The lowest cost and sale start at the first line's (even when no
    // line is used), the highest at 0. Raises EBusiness for a negative quantity, which could
    // bring the running quantity to 0.
    void Calculate(std::span<const TCostLine> lines);

    double TotalCost = 0;
    double TotalSale = 0;
    double WtAvgCost = 0;
    double WtAvgSale = 0;
    double LowestCost = 0;
    double LowestSale = 0;
    double HighestCost = 0;
    double HighestSale = 0;
};

} // namespace quarvex::engines
