#pragma once

#include <map>
#include <string>
#include <vector>

namespace quarvex::testing {

// A question for a calculator, as the command line's NAME=VALUE arguments, and a figure its
// results must show (worked outside the program: spreadsheet functions or the calculators'
// published examples). `failing` are arguments that, given after the question's and its
// answer (a solved unknown filled in), make the calculation fail; empty for a calculator whose
// inputs always give an answer. Arguments that begin with "--" are options of the command
// line ("--today=2024-03-01"), not fields.
struct CalculatorQuestion {
    std::vector<std::string> arguments;
    std::string figure;
    std::vector<std::string> failing = {};
};

// One question for every calculator, by stem.
inline const std::map<std::string, CalculatorQuestion>& CalculatorQuestions() {
    static const std::map<std::string, CalculatorQuestion> questions = {
        // PMT(10%/12, 36); without a rate or payment there are two unknowns.
        {"loan", {{"PV=10000", "NumPmts=36", "Rate=10", "Pmt=0"}, "$322.67", {"Rate=0", "Pmt=0"}}},
        {"payreq", {{"FV=10000", "NumPmts=120", "Rate=6"}, "$61.02", {"NumPmts=0"}}},
        {"preval",
         {{"FV=10000", "NumPmts=10", "CmpPYR=Annually", "Rate=5"}, "$6,139.13", {"FV=0"}}},
        {"eoq",
         {{"UnitLotSize=1", "AnnualUnits=1000", "CostToWrite=50", "Price=10", "Rate=10"},
          "$316.23",
          {"Price=0"}}},
        {"secmor",
         {{"PP=250000", "CA=50000", "FM=150000", "FT=360", "FIR=6", "SIR=9"},
          "$1,274.33",
          {"FIR=0"}}},
        {"accpmt",
         {{"PV=100000", "NumPmts=360", "Rate=6", "IncAfter=1", "ExtraPd=100"},
          "252",
          {"NumPmts=0"}}},
        {"ballpmt",
         {{"PV=100000", "Rate=6", "FV=50000", "PeriodDue=60"}, "$1,216.64", {"PeriodDue=0"}}},
        {"affhse",
         {{"AnnualIncome=60000", "CashAvailable=20000", "Rate=6", "NumPmts=360", "EstTaxIns=2400",
           "EstMaintenance=1200", "PercentIncome=28"},
          "$183,470.78",
          {"NumPmts=0"}}},
        {"interest",
         {{"PV=1000", "Rate=10", "CmpPYR=Simple", "RateBasis=1", "StartDate=2021-01-01",
           "EndDate=2022-01-01"},
          "$100.00",
          {"Rate=0"}}},
        // EFFECT(12%, 12); with both rates at 0 there are two unknowns.
        {"equrate", {{"NominalRate=12"}, "12.6825", {"NominalRate=0", "EffectiveRate=0"}}},
        {"intrate",
         {{"AmtInv=1000", "AmtRet=2000", "NumPmts=10", "CmpPYR=Annually"}, "7.18", {"NumPmts=0"}}},
        // The net present value gives 0 rather than fail.
        {"netpv", {{"Flows=-1000,300,400,500", "DiscountRate=8"}, "$182.86"}},
        // Flows that never turn positive have no rate of return.
        {"irr", {{"Flows=-1000,300,400,500"}, "106.75", {"Flows=-1000,-300,-400,-500"}}},
        {"rembal",
         {{"PV=10000", "NumPmts=36", "Rate=10", "BalAfter=12"}, "$6,992.59", {"BalAfter=40"}}},
        {"amort",
         {{"PV=10000", "NumPmts=36", "Rate=10", "--today=2024-03-01"},
          "322.67",
          {"Rate=0", "Pmt=0"}}},
        // (10 000 - 1 000) / 5 a year; 5/15 of 9 000 in the first year; 2/5 of 9 000 in the
        // first year.
        {"sldep",
         {{"BookValue=10000", "SalvageValue=1000", "RecoveryPeriod=5", "InService=2024-01-01"},
          "$1,800.00",
          {"BookValue=0"}}},
        {"sumofyears",
         {{"BookValue=10000", "SalvageValue=1000", "RecoveryPeriod=5", "InService=2024-01-01"},
          "$3,000.00",
          {"BookValue=0"}}},
        {"decbal",
         {{"BookValue=10000", "SalvageValue=1000", "RecoveryPeriod=5", "Acceleration=200",
           "InService=2024-01-01"},
          "$3,600.00",
          {"BookValue=0"}}},
        // Five-year property, half-year convention: 32.00 % in the second year.
        {"macrs",
         {{"BookValue=100000", "RecoveryPeriod=5", "InService=2024-01-01"},
          "$32,000.00",
          {"RecoveryPeriod=0"}}},
        // The figures of the refinance engine's tests: 8 332.50 saved by refinancing.
        {"refinance",
         {{"YearsUntilSale=5", "TaxBracket=28", "DiscountRate=6", "Balance=100000",
           "PeriodsRemaining=300", "CurrentRate=9", "NewAmount=100000", "NewPeriods=360",
           "NewRate=7"},
          "$8,332.50",
          {"NewPeriods=0"}}},
        // Bought for 100 000 cash, let at 1 000 a month for the twelve months of 2021, sold for
        // 100 000 in January 2022: 2021 takes in 12 000. Sold before it was bought, it cannot be
        // held.
        {"rental",
         {{"Price=100000", "FV=100000", "MonthlyRents=1000", "OccupancyRate=100",
           "ClosingDate=2021-01-01", "SaleDate=2022-01-15"},
          "$12,000.00",
          {"SaleDate=2020-01-01"}}},
        // 25 000 at 1 % a month over 60 months: 556.11 a payment; 5 000 down + 36 payments + the
        // balance after them, 11 813.73, less the 11 520 basis is what the purchase costs. (The
        // calculation fills in the resale values it estimates.)
        {"leasebuy",
         {{"Price=30000", "DownPayment=5000", "LoanRate=12", "PurchasePmts=60", "LeasePmt=600",
           "LeasePmts=36", "OptionPrice=20000", "Life=5"},
          "$25,313.69",
          {"PurchasePmts=0", "PurchaseResale=0", "LeaseResale=0"}}},
        // A 6 % bond maturing 15 July 2030, settled 20 January 2025, at 5.5 %: its price by the
        // bond pricing formula with a fractional first period (the bond engine's tests).
        {"bonds",
         {{"YieldToMaturity=5.5", "CouponRate=6", "Settlement=2025-01-20", "CallDate=2025-01-20",
           "Maturity=2030-07-15"},
          "$102.33933798",
          {"Maturity=2024-01-01", "Price=0"}}},
        // 1 100 000 over 360 months: 7 318.33 a month at 7 %.
        {"loancomp",
         {{"Amount1=1100000", "Amount2=1100000", "Term1=360", "Term2=360", "Rate1=7", "Rate2=7.5",
           "Points1=2", "YearsUntilSale=5"},
          "$7,318.33",
          {"Term1=0"}}},
        // Fixed costs of 4 000 and variable costs of 1 000 over a margin of 50 - 25: 200 units,
        // 10 000 of sales.
        {"breakeven",
         {{"Price=50", "Fixed.1.Amount=3000", "Fixed.2.Amount=1000", "Variable.1.Amount=1000",
           "Unit.1.Amount=20", "Unit.2.Amount=5"},
          "$10,000.00",
          {"Price=0"}}},
        // The business calculators' published examples: 10 × (8 − 5) + 5 × (10 − 4) = 60; 4 600
        // for 400 units, 11.50 each; 1 000 × 1.1 × 1.1; four assets of 1 000 less 500 owed.
        {"grossprofit",
         {{"Line.1.Qty=10", "Line.1.Cost=5", "Line.1.Price=8", "Line.2.Qty=5", "Line.2.Cost=4",
           "Line.2.Price=10"},
          "$60.00"}},
        {"wtavg",
         {{"Line.1.Qty=100", "Line.1.Cost=10", "Line.2.Qty=300", "Line.2.Cost=12"}, "$11.50"}},
        {"purpwr",
         {{"InitialAmount=1000", "FirstYear=2020", "LastYear=2021", "Year.1=10", "Year.2=10"},
          "$1,210.00"}},
        {"networth",
         {{"Checking=1000", "Keogh=1000", "TermDeposits=1000", "Art=1000", "Mortgages=500"},
          "$3,500.00"}},
        // 1 000 at 1 % a month for 12 months, each month to the cent: 1 126.84.
        {"fvschd",
         {{"PV=1000", "NumPmts=12", "Rate=12", "StartingDate=2001-01-01"},
          "$1,126.84",
          {"NumPmts=0"}}},
        // 100 a month for 12 months at 1 % a month: PV(1%, 12, -100) = 1 125.51.
        {"pvseries", {{"CashFlowAmount=100", "NumPmts=12", "Rate=12"}, "$1,125.51", {"NumPmts=0"}}},
        // 100 000 drawn 1 000 a month at no interest: 100 000 in all.
        {"annuity", {{"PV=100000", "Withdrawal=1000", "Rate=0"}, "$100,000.00", {"Withdrawal=0"}}},
        // The monthly budget of the month shown: its salaries and its total income.
        {"budget", {{"Salaries=3000", "Groceries=450"}, "$3,000.00"}},
    };
    return questions;
}

// Whether a copied or printed text shows an accelerator mark of a prompt: an '&' before a
// character that is not a blank ("&Amount", "&&"); "1st & 15th" has none.
inline bool ShowsAcceleratorMark(const std::string& text) {
    for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] != ' ' && text[at + 1] != '\t' &&
            text[at + 1] != '\r' && text[at + 1] != '\n') {
            return true;
        }
    }
    return false;
}

} // namespace quarvex::testing
