/*
 * Sums the quantity-weighted cost and sale of the used cost lines, divides each by their total
 * quantity, and tracks the lowest and highest unit cost and selling price along the way.
 */
#include "specialized/business/coWtAvg.h"

#include "specialized/business/BusinessErrors.h"

#include <algorithm>

namespace quarvex::engines {

void coWtAvg::Calculate(std::span<const TCostLine> lines) {
    const std::span<const TCostLine> used = UsedLines(lines);
    // Checked before anything is summed, so a refused call leaves every field as it was.
    if (std::any_of(used.begin(), used.end(),
                    [](const TCostLine& line) { return line.Quantity < 0; })) {
        throw EBusiness(kNegativeQuantity);
    }
    coWtAvg result;
    if (!lines.empty()) {
        result.LowestCost = lines.front().UnitCost;
        result.LowestSale = lines.front().SellingPrice;
    }
    long count = 0;
    for (const TCostLine& line : used) {
        result.TotalCost += line.Quantity * line.UnitCost;
        result.TotalSale += line.Quantity * line.SellingPrice;
        count += line.Quantity;
        result.LowestCost = std::min(result.LowestCost, line.UnitCost);
        result.LowestSale = std::min(result.LowestSale, line.SellingPrice);
        result.HighestCost = std::max(result.HighestCost, line.UnitCost);
        result.HighestSale = std::max(result.HighestSale, line.SellingPrice);
    }
    // A total quantity of 0, as with no used lines, leaves both averages at 0 instead of dividing
    // by zero.
    if (count > 0) {
        // Quantities 2 and 3 at costs 10 and 20 give a TotalCost of 80 over a count of 5, so
        // WtAvgCost is 16.
        result.WtAvgCost = result.TotalCost / static_cast<double>(count);
        result.WtAvgSale = result.TotalSale / static_cast<double>(count);
    }
    *this = result;
}

} // namespace quarvex::engines
