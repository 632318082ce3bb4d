#include "amortization/database/SavedLoans.h"

namespace quarvex::amortization::database {

TLoanRec LoanRecOf(const AmortLoanTerms& terms, std::string_view loanNo) {
    LoanCalculation calculation;
    calculation.inputs = terms.Inputs;
    calculation.OneTimeFees = terms.OneTimeFees;
    AmortResults results;
    results.PointsAmt = terms.PointsAmt;
    results.Engine.TotalPmts = terms.TotalPmts;
    results.Engine.OddDaysInterest = terms.OddDaysInterest;
    results.Engine.OddDays = terms.OddDays;
    results.Engine.WholePeriods = terms.WholePeriods;
    results.Engine.OddFraction = terms.OddFraction;
    results.Engine.DaysToLastPmt = terms.DaysToLastPmt;
    return MakeLoanRec(loanNo, calculation, results);
}

AmortLoanTerms LoanTermsOf(const TLoanRec& loan) {
    LoanCalculation calculation;
    ApplyLoanRec(loan, calculation);
    AmortLoanTerms terms;
    terms.Inputs = calculation.inputs;
    terms.OneTimeFees = calculation.OneTimeFees;
    terms.PointsAmt = loan.PointsAmt;
    terms.TotalPmts = loan.TotalPmts;
    terms.OddDaysInterest = loan.OddDaysInterest;
    terms.OddDays = loan.OddDays;
    terms.DaysToFirstPmt = loan.DaysToFirstPmt;
    terms.WholePeriods = loan.WholePeriods;
    terms.OddFraction = loan.OddFraction;
    terms.DaysToLastPmt = loan.DaysToLastPmt;
    terms.PaymentsPerYear = loan.PmtsPerYear;
    return terms;
}

} // namespace quarvex::amortization::database
