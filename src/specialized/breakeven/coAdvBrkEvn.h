#pragma once

#include <cstddef>
#include <span>

namespace quarvex::engines {

// How many units (or hours or days of a service) must be sold in a period to cover the
// period's fixed and variable costs, given the selling price of a unit and what a unit costs.
//
// The costs come as three lists of amounts: the fixed and the variable costs of the period,
// and the component costs of one unit. A list counts up to its first amount of 0; whatever
// follows is ignored.
class coAdvBrkEvn {
public:
    // The number of amounts that count: those before the first 0.
    static std::size_t CountedLines(std::span<const double> amounts);
    // The amounts that count, added in order and rounded to cents as money is.
    static double Total(std::span<const double> amounts);

    // Sets the three totals.
    void SumCosts(std::span<const double> fixed, std::span<const double> variable,
                  std::span<const double> unit);
    // Sets the break-even figures for a selling price above the unit cost; raises
    // ESellingPriceBelowCost otherwise, and nothing changes.
    void Calculate(double price);

    double FixedTotal() const { return fixedTotal_; }
    double VariableTotal() const { return variableTotal_; }
    // The cost of one unit.
    double UnitCostTotal() const { return unitCostTotal_; }
    double BreakEvenUnits() const { return breakEvenUnits_; }
    double BreakEvenSales() const { return breakEvenSales_; }
    // Each kind of cost as a percentage of the sales at break even; together 100 when there
    // are sales to share, all three 0 when there are none.
    float FixedPct() const { return fixedPct_; }
    float VariablePct() const { return variablePct_; }
    float MaterialPct() const { return materialPct_; }

private:
    double fixedTotal_ = 0;
    double variableTotal_ = 0;
    double unitCostTotal_ = 0;
    double breakEvenUnits_ = 0;
    double breakEvenSales_ = 0;
    float fixedPct_ = 0;
    float variablePct_ = 0;
    float materialPct_ = 0;
};

} // namespace quarvex::engines
