#pragma once

#include "amortization/database/TLoanRec.h"
#include "amortization/schedule/TTransRec.h"

#include <cstdio>
#include <string>
#include <vector>

// What a database keeps of a loan or a row, as texts: amounts to the cent, rates and
// fractions with every digit of a double, everything else exactly. Two records that give the
// same texts were stored and read back alike; a failure shows the field that differs.
namespace quarvex::amortization::database::testing {

inline std::string Cent(double amount) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

inline std::string Digits(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
    return text;
}

inline std::vector<std::string> StoredFields(const TLoanRec& l) {
    using std::to_string;
    return {"LoanNo " + l.LoanNo,
            "PV " + Cent(l.PV),
            "NumPmts " + to_string(l.NumPmts),
            "Rate " + Digits(l.Rate),
            "Pmt " + Cent(l.Pmt),
            "OrgDate " + to_string(l.OrgDate),
            "FirstPmtDate " + to_string(l.FirstPmtDate),
            "PYR " + to_string(l.PYR),
            "CmpPYR " + to_string(l.CmpPYR),
            "Points " + Digits(l.Points),
            "AmortMthd " + to_string(l.AmortMthd),
            "RateBasis " + to_string(l.RateBasis),
            "PmtMthd " + to_string(l.PmtMthd),
            "AccelMthd " + to_string(l.AccelMthd),
            "PointsPaidMthd " + to_string(l.PointsPaidMthd),
            "TwiceMonthly " + to_string(l.TwiceMonthly),
            "WeekendAdjust " + to_string(l.WeekendAdjust),
            "AdjustLastMthd " + to_string(l.AdjustLastMthd),
            "USRule " + to_string(l.USRule),
            "LastDayMonthMthd " + to_string(l.LastDayMonthMthd),
            "LongInterestPmtMthd " + to_string(l.LongInterestPmtMthd),
            "LongInterestCalcMthd " + to_string(l.LongInterestCalcMthd),
            "ShortInterestPmtMthd " + to_string(l.ShortInterestPmtMthd),
            "ShortInterestCalcMthd " + to_string(l.ShortInterestCalcMthd),
            "TotalPmts " + Cent(l.TotalPmts),
            "OddDaysInterest " + Cent(l.OddDaysInterest),
            "OddDays " + to_string(l.OddDays),
            "IntOnlyPmts " + to_string(l.IntOnlyPmts),
            "BalloonPeriod " + to_string(l.BalloonPeriod),
            "OneTimeFees " + Cent(l.OneTimeFees),
            "PointsAmt " + Cent(l.PointsAmt),
            "DaysToFirstPmt " + to_string(l.DaysToFirstPmt),
            "WholePeriods " + to_string(l.WholePeriods),
            "OddFraction " + Digits(l.OddFraction),
            "DaysToLastPmt " + to_string(l.DaysToLastPmt),
            "PmtsPerYear " + to_string(l.PmtsPerYear),
            "ForcePmtCalc " + to_string(l.ForcePmtCalc),
            "RecalcPmtAfterZero " + to_string(l.RecalcPmtAfterZero),
            "OptimizePmts " + to_string(l.OptimizePmts)};
}

// A row as stored: NumYears as its absolute value; the running totals as the rows' amounts
// give them.
inline std::vector<std::string> StoredFields(const TTransRec& r) {
    using std::to_string;
    return {"NumYears " + to_string(r.NumYears < 0 ? -r.NumYears : r.NumYears),
            "TransDate " + to_string(r.TransDate),
            "TransNo " + to_string(r.TransNo),
            "PmtNo " + to_string(r.PmtNo),
            "PmtNoYr " + r.PmtNoYr,
            "DueDate " + to_string(r.DueDate),
            "CalcDueDt " + to_string(r.CalcDueDt),
            "PenaltyDt " + to_string(r.PenaltyDt),
            "CalcPenDt " + to_string(r.CalcPenDt),
            "Pmt " + Cent(r.Pmt),
            "CalcPmt " + to_string(r.CalcPmt),
            "PmtTrans " + to_string(r.PmtTrans),
            "ExtraPmt " + Cent(r.ExtraPmt),
            "Advance " + Cent(r.Advance),
            "Principal " + Cent(r.Principal),
            "CalcPrin " + to_string(r.CalcPrin),
            "Interest " + Cent(r.Interest),
            "AccruedInt " + Cent(r.AccruedInt),
            "IntTrans " + to_string(r.IntTrans),
            "PrinBal " + Cent(r.PrinBal),
            "DaysLate " + to_string(r.DaysLate),
            "DaysSince " + to_string(r.DaysSince),
            "PerSince " + Digits(r.PerSince),
            "Rate " + Digits(r.Rate),
            "RateChng " + to_string(r.RateChng),
            "AccrualRt " + Digits(r.AccrualRt),
            "AccPerRt " + Digits(r.AccPerRt),
            "AccDlyRt " + Digits(r.AccDlyRt),
            "AccRtChng " + to_string(r.AccRtChng),
            "MinPmtDue " + Cent(r.MinPmtDue),
            "Escrow " + Cent(r.Escrow),
            "LatePenal " + Cent(r.LatePenal),
            "CalcLatePn " + to_string(r.CalcLatePn),
            "Other " + Cent(r.Other),
            "RunningPmt " + Cent(r.RunningPmt),
            "RunningPrincipal " + Cent(r.RunningPrincipal),
            "RunningInt " + Cent(r.RunningInt),
            "PmtFreq " + to_string(r.PmtFreq),
            "CmpFreq " + to_string(r.CmpFreq),
            "Actual " + to_string(r.Actual),
            "TransType " + to_string(r.TransType),
            "UserID " + r.UserID.Text(),
            "ClientRef " + r.ClientRef.Text(),
            "Comment " + r.Comment.Text()};
}

} // namespace quarvex::amortization::database::testing
