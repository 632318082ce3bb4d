#pragma once

#include "engine/cashflow/CashFlowLists.h"

#include <optional>
#include <span>

// The periodic rate of a loan's cash flows under the general equation of the actuarial method
// of Regulation Z, Appendix J (b)(8):
//
//     flow 0 + sum over k >= 1 of  flow k / ((1 + f i) (1 + i)^(t + k - 1))  = 0
//
// Flow 0 is the advance (what the borrower receives, negative), flow k the k-th payment. The
// first payment lies t whole unit periods and a fraction f of one after the advance (offset =
// t + f), each later payment one unit period after the one before. The whole periods compound;
// the fraction earns simple interest, as the regulation has it: discounting the fraction as a
// power, (1 + i)^(t + f), gives rates a few thousandths of a percent higher, enough to move the
// second decimal of some of the regulation's worked examples.
namespace quarvex::engine {

class AprEquation {
public:
    // The list must outlive the equation. offset is t + f (0 for payments in advance: the first
    // payment is not discounted at all).
    AprEquation(std::span<const TOffsetCashFlow> flows, double offset);

    struct Point {
        long double value = 0; // the present value of every flow at the rate
        long double slope = 0; // its derivative with respect to the rate
    };
    // At a periodic rate i above -1. Far below 0, with many periods, the discount factors
    // overflow: the value is then not finite.
    Point At(long double i) const;

    // Sign changes of the amounts in time order (zeros skipped; flows 0 and 1 are one when
    // the first payment is at the advance).
    int SignChanges() const { return signChanges_; }

    // The sign of the value as the rate approaches -1 (the latest flow dominates) and as it
    // grows without bound (the earliest flow dominates); 0 for a list of zeros.
    int SignNearMinusOne() const { return signLow_; }
    int SignAtInfinity() const { return signHigh_; }

    // For flows that change sign once, the rate at which the later flows repay the earlier
    // ones at simple interest over the time between their mean dates: near the root, and a
    // start from which Newton's steps need few corrections. 0 when there is no such rate.
    long double SimpleInterestRate() const { return simpleRate_; }

private:
    std::span<const TOffsetCashFlow> flows_;
    long double whole_ = 0;    // t
    long double fraction_ = 0; // f
    int signChanges_ = 0;
    int signLow_ = 0;
    int signHigh_ = 0;
    long double simpleRate_ = 0;
};

// The rate i (a decimal fraction per unit period) at which the equation holds, searched from
// the starting rate `guess` (0 means IrrStart); nothing when the search finds no root.
//  - Flows that change sign once (an advance repaid by payments) have exactly one root above
//    -100 % a period, and it is found whatever the guess: Newton steps from the
//    simple-interest rate, kept inside a bracket of the root, halving the bracket where a step
//    would leave it or discount factors overflow.
//  - Flows that change sign more than once may have several roots: the one Newton's iteration
//    reaches from the guess, as the rate iterations have always run (a numerical derivative,
//    rates at or below -100 % taken as -99.99 %, at most MaxTries steps, done once a step is
//    below ZeroTolerance), then refined to full precision.
//  - Flows that never change sign, an offset that is negative or not a number, and lists of
//    fewer than two flows have none.
std::optional<long double> AprPeriodicRate(std::span<const TOffsetCashFlow> flows, double offset,
                                           long double guess);

} // namespace quarvex::engine
