#include "specialized/breakeven/coAdvBrkEvn.h"

#include "base/Rounding.h"
#include "specialized/breakeven/BreakEvenErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvex::engines {

std::size_t coAdvBrkEvn::CountedLines(std::span<const double> amounts) {
    return static_cast<std::size_t>(std::find(amounts.begin(), amounts.end(), 0.0) -
                                    amounts.begin());
}

double coAdvBrkEvn::Total(std::span<const double> amounts) {
    double total = 0;
    for (const double amount : amounts.first(CountedLines(amounts))) {
        total += amount;
    }
    // Amounts are whole cents; the rounding only takes off what adding binary fractions left
    // (0.70 + 0.10 is 0.7999999999999999), which would otherwise make a price of 0.80 seem
    // to exceed a unit cost of 0.80.
    return engine::RoundTo(2, total);
}

void coAdvBrkEvn::SumCosts(std::span<const double> fixed, std::span<const double> variable,
                           std::span<const double> unit) {
    fixedTotal_ = Total(fixed);
    variableTotal_ = Total(variable);
    unitCostTotal_ = Total(unit);
}

void coAdvBrkEvn::Calculate(double price) {
    const double margin = price - unitCostTotal_;
    if (!(margin > 0)) {
        throw ESellingPriceBelowCost();
    }
    const double units = (fixedTotal_ + variableTotal_) / margin;
    const double sales = units * price;
    // Nothing to sell leaves nothing to share out: the percentages are 0, never those of an
    // earlier calculation.
    double fixed = 0;
    double variable = 0;
    double material = 0;
    if (sales != 0) {
        fixed = fixedTotal_ * 100 / sales;
        variable = variableTotal_ * 100 / sales;
        material = unitCostTotal_ * units * 100 / sales;
    }
    for (const double figure : {units, sales, fixed, variable, material}) {
        if (!(std::fabs(figure) <= std::numeric_limits<float>::max())) {
            throw EBreakEvenOutOfRange();
        }
    }
    breakEvenUnits_ = units;
    breakEvenSales_ = sales;
    fixedPct_ = static_cast<float>(fixed);
    variablePct_ = static_cast<float>(variable);
    materialPct_ = static_cast<float>(material);
}

} // namespace quarvex::engines
