#pragma once

#include "amortization/schedule/TTransRec.h"

#include <string>
#include <vector>

// The two figures of the schedule summary that discount or compound a series of the
// schedule's amounts at a rate of the user's.
namespace quarvex::amortization::summary {

// A figure, or the reason it could not be worked out (then `value` is 0 and not shown).
struct SeriesFigure {
    double value = 0;
    std::string failure;
};

// The future value at row n of the extra payments of rows 1 to n, compounded at `rate`
// (annual, percent) with the payment frequency and compounding of row 1 from row 1's date.
// 0 when n is 0 (a summary before the first payment).
SeriesFigure ExtraPaymentsFutureValue(const std::vector<TTransRec>& rows, int n, double rate);

// The present value at row n of the payments of rows n + 1 to the last, discounted at `rate`
// with row 1's frequency and compounding: their plain sum at 0 %, and 0 when no payment is
// left.
SeriesFigure FuturePaymentsPresentValue(const std::vector<TTransRec>& rows, int n, double rate);

} // namespace quarvex::amortization::summary
