/*
 * Sums the used cost lines into sale, cost and quantity, then derives the profit, the margin on
 * the sale and the return on the cost.
 */
#include "specialized/business/coGrossProfit.h"

#include "specialized/business/Percent.h"

namespace quarvex::engines {

void coGrossProfit::Calculate(std::span<const TCostLine> lines) {
    *this = coGrossProfit{};
    for (const TCostLine& line : UsedLines(lines)) {
        TotalSale += line.Quantity * line.SellingPrice;
        TotalCost += line.Quantity * line.UnitCost;
        Quantity += line.Quantity;
    }
    GrossProfit = TotalSale - TotalCost;
    GrossProfitMargin = PercentOf(GrossProfit, TotalSale);
    ReturnOnInvestment = PercentOf(GrossProfit, TotalCost);
}

} // namespace quarvex::engines
