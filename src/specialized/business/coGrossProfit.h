#pragma once

#include "specialized/business/CostLine.h"

#include <cstdint>

namespace quarvex::engines {

// The sales, cost and gross profit of a list of cost lines, with the margin on the sales and
// the return on the cost, both in percent.
class coGrossProfit {
public:
    // Starts from zero and takes the used lines; never fails.
    void Calculate(std::span<const TCostLine> lines);

    double TotalSale = 0;
    double TotalCost = 0;
    double GrossProfit = 0;
    double GrossProfitMargin = 0; // 0 when nothing was sold
    std::int32_t Quantity = 0;
    double ReturnOnInvestment = 0; // 0 when nothing cost anything
};

} // namespace quarvex::engines
