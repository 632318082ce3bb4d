#pragma once

#include "amortization/AmortInputs.h"
#include "amortization/schedule/TAmortSchedule.h"
#include "amortization/summary/SeriesValues.h"
#include "framework/dates/Calendar.h"
#include "platform/Clock.h"

#include <cstdint>

// The summary of a loan up to a payment or a date, with what its extra payments saved.
namespace quarvex::amortization::summary {

// What the user asks: through payment Period, or (Period 0, or ByDate set by an earlier
// summary by date) through Date; at a discount rate and a tax bracket, both percent.
struct SummaryRequest {
    std::uint16_t Period = 0;
    dates::DayNumber Date = 0;
    double DiscountRate = 0;
    double TaxBracket = 0;
    bool ByDate = false;

    bool IsByDate() const { return ByDate || Period == 0; }
};

struct SummaryFigures {
    std::int32_t Period = 0;     // the row summarised through
    dates::DayNumber Date = 0;   // its date (by period) or the date asked (by date)
    double RemainingBalance = 0; // by date: with the interest accrued to the date
    double TotalPmts = 0;        // payments, extra payments not included
    double TotalPrincipal = 0;   // principal, extra payments included
    double TotalExtraPmts = 0;   //
    SeriesFigure ExtraPmtsFV;    // the extra payments compounded to the row
    double InterestBefore = 0;   // the interest of the loan without extra payments and edits
    double InterestAfter = 0;    // the interest of the schedule as it stands
    double InterestSaved = 0;    // before - after
    double NetInterestAfterTaxes = 0;
    double TaxesSaved = 0;     // after x bracket
    SeriesFigure FuturePmtsPV; // the payments still to come, discounted to the row
};

// The comparison schedule: the loan calculated afresh from its inputs (as its Calc was given
// them, the solved quantity at 0, so that the rows re-solve their payment as the main
// schedule's do), each row taking the rates of the same row of `main` (rows past the end of
// `main` its last rates), then
// recalculated: the loan with the rate changes of `main` but without its extra payments and
// payment edits.
TAmortSchedule ComparisonSchedule(const AmortInputs& inputs, const TAmortSchedule& main,
                                  const AmortContext& context);

// Summarises `main` through the request's payment (at most the last) or date, comparing with
// `comparison`. A date before the loan raises EAmort "Date is before start of loan.".
SummaryFigures Summarize(const TAmortSchedule& main, const TAmortSchedule& comparison,
                         InterestBasis rateBasis, const SummaryRequest& request,
                         const Clock& clock);

} // namespace quarvex::amortization::summary
