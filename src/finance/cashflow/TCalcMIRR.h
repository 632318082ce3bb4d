#pragma once

#include "finance/TcalcPower.h"
#include "finance/cashflow/CashFlowLists.h"

#include <span>

namespace quarvex::engine {

// The modified internal rate of return of a cash-flow list: the rate at which its outlays,
// discounted to the start at the finance rate, grow into its returns, compounded to the time of
// the last flow at the reinvestment rate. Unlike the internal rate of return it is one rate for
// every list that holds both an outlay and a return, however often the flows change sign.
// Raises EFinError "Sorry, can't derive MIRR." for a list without an outlay, without a return
// or spanning no time, or for a rate of -100 % or below.
class TCalcMIRR {
public:
    // Flow k after k periods; the rates per period (decimal fractions); the periodic MIRR.
    long double MIRR(std::span<const TPeriodicCashFlow> list, long double financeRate,
                     long double reinvestRate) const;

    // Flows discounted by the days since the date of record 0, 365 to the year; the rates and
    // the result effective annual rates (decimal fractions). A flow dated before record 0 raises
    // EDateSequenceError.
    long double DatedMIRR(std::span<const TDatedCashFlow> list, long double financeRate,
                          long double reinvestRate) const;

private:
    TcalcPower power_;
};

} // namespace quarvex::engine
