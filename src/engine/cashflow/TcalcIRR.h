#pragma once

#include "engine/cashflow/CashFlowLists.h"

#include <span>
#include <vector>

namespace quarvex::engine {

// The rate IRR or DatedIRR returns for a list, and every other rate at which the list's present
// value is zero as well (ascending, in the same units): a list whose flows change sign more than
// once can have several.
struct TRatesOfReturn {
    long double Rate = 0;
    std::vector<long double> OtherRates;
};

// Internal rates of return of cash-flow lists: the rate at which the list's present value (as
// TCalcNPV computes it; for AprIRR, as the actuarial equation of AprRate.h does) is zero.
//
// A list whose flows, in time order, change sign exactly once (an outlay followed by returns,
// or the reverse) has exactly one rate, found whatever the guess. A list whose flows change
// sign more than once may have several, or none: its rate is the one Newton's iteration on the
// present value settles on from the guess, as it has always been found (and as spreadsheets find
// it from their default guess); when that iteration fails, the rate nearest the guess. A list
// whose flows never change sign has no rate. For a list without a rate, as for a rate below
// -99.99 % a period or beyond any sensible size, IRR and DatedIRR raise EFinError "Sorry, can't
// derive IRR." and AprIRR returns 101. Every search is capped; none returns a non-number.
class TcalcIRR {
public:
    // Periodic flows (flow k after k periods): the nominal annual rate in percent, the periodic
    // rate x 100 x PYR. guess is a periodic rate (decimal); 0 means 0.1.
    long double IRR(std::span<const TPeriodicCashFlow> list, double PYR, long double guess) const;

    // Dated flows (days since record 0, 365 to the year): the effective annual rate in percent.
    // guess is in percent; 0 means 0.1 %. PYR is accepted and not used. A flow dated before
    // record 0 raises EDateSequenceError "Ending date is earlier than starting date.".
    long double DatedIRR(std::span<const TDatedCashFlow> list, double PYR, long double guess) const;

    // IRR and DatedIRR with the list's other rates.
    TRatesOfReturn IRRs(std::span<const TPeriodicCashFlow> list, double PYR,
                        long double guess) const;
    TRatesOfReturn DatedIRRs(std::span<const TDatedCashFlow> list, double PYR,
                             long double guess) const;

    // Flows of a loan whose first payment lies `offset` periods after record 0 and each further
    // one a period later, discounted by the general equation of the actuarial method (the
    // fraction of a period at simple interest, AprRate.h): the annual rate in percent (periodic
    // rate x PYR x 100), or 101 when no rate can be derived. Flows that change sign more than
    // once give the root Newton's iteration reaches from the guess.
    long double AprIRR(std::span<const TOffsetCashFlow> list, double offset, double PYR,
                       long double guess) const;
};

// The value AprIRR returns when it cannot derive a rate: above every rate it accepts.
inline constexpr long double kAprFailed = 101;

} // namespace quarvex::engine
