#pragma once

#include "finance/TCalcBalance.h"
#include "finance/TCalcPmt.h"

#include <cstdint>

namespace quarvex::engines {

// How the points of the possible loan are deducted when interest and points are deductible.
enum class PointsDeduction : std::uint8_t {
    WithFirst = 2, // at once
    Amortized = 3, // over the loan's payments: only the share of the months held
};

// What the refinance advisor compares: the current loan kept until the property is sold, and
// the possible loan taken instead. Rates and the tax bracket are percent.
struct RefinanceInputs {
    bool deductible = true; // interest and points
    PointsDeduction points = PointsDeduction::WithFirst;
    int yearsUntilSale = 0;
    double taxBracket = 0;
    double discountRate = 0; // what money is worth to the borrower, a year
    // The current loan.
    double balance = 0;
    int periodsRemaining = 0;
    double currentRate = 0;
    int currentPerYear = 12; // payments a year
    // The possible loan.
    double newAmount = 0;
    int newPeriods = 0;
    double newRate = 0;
    int newPerYear = 12;
    double pointsPercent = 0;
    double closingCosts = 0;
    double prepaymentPenalty = 0;
};

struct RefinanceResults {
    double CurrentPayment = 0;
    double NewPayment = 0;
    double CurrentPaidDown = 0; // principal repaid by the sale
    double NewPaidDown = 0;
    double CurrentCost = 0;   // after tax where interest is deductible
    double NewCost = 0;       // the same, with points, closing costs and any penalty
    double ReinvestGain = 0;  // today's value of investing the difference in payments
    double UpFrontEffect = 0; // today's value of what cash paid up front would have earned
    double LostDeduction = 0; // the tax the smaller interest deduction costs
    // Today's value of borrowing the extra cash a larger loan brings: what it earns at the
    // discount rate less what it costs after tax at the new rate; negative for a loss.
    double ExtraCapital = 0;
    // The after-tax interest on that extra cash, the share of the new loan's cost that
    // ExtraCapital counts in its place in the bottom line.
    double ExtraInterest = 0;
    double NetSavings = 0;
};

// Keeping a loan or refinancing it, over the years until the property is sold.
class coRefinance {
public:
    // Raises the advisor's input errors (finance/RefinanceErrors.h) in their order, then the
    // finance engine's for figures it cannot compute.
    RefinanceResults Calculate(const RefinanceInputs& in) const;

private:
    engine::TCalcPmt pmt_;
    engine::TCalcBalance balance_;
};

} // namespace quarvex::engines
