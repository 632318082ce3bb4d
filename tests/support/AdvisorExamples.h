#pragma once

#include <string>
#include <vector>

// Command-line questions of the worked examples the rental analysis and the refinance advisor
// are tested with (their figures are worked in RentalAnalysisTest and RefinanceEngineTest),
// the calculator's stem first.
namespace quarvex::testing {

// A house of 100 000, 80 000 borrowed at 6 % over 30 years, let from 15 December 2000 and sold
// for 110 000 on 15 January 2002.
inline std::vector<std::string> RentalExampleArguments() {
    return {"rental",
            "Price=100000",
            "BusinessUse=100",
            "FV=110000",
            "PV1=80000",
            "Rate1=6",
            "NumPmts1=360",
            "Points1=1",
            "TaxBracket=28",
            "MonthlyExpenses=200",
            "AnnualExpenseIncrease=3",
            "InitialRepairs=5000",
            "PropTaxes=1200",
            "AnnualPropTaxInc=2",
            "ClosingDate=2000-12-15",
            "UsefulLife=27.5",
            "SaleDate=2002-01-15",
            "SellingCosts=6",
            "AllowableLosses=25000",
            "MonthlyRents=1000",
            "AnnualRentInc=5",
            "OccupancyRate=95",
            "DepreciationBasis=80000"};
}

// 100 000 at 9 % with 300 monthly payments left refinanced to 90 000 at 7 % over 360, sold
// after 5 years, 28 % bracket, money worth 6 %.
inline std::vector<std::string> RefinanceExampleArguments() {
    return {"refinance",      "YearsUntilSale=5", "TaxBracket=28",
            "DiscountRate=6", "Balance=100000",   "PeriodsRemaining=300",
            "CurrentRate=9",  "NewAmount=90000",  "NewPeriods=360",
            "NewRate=7"};
}

} // namespace quarvex::testing
