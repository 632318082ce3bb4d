#pragma once

#include "finance/cashflow/DiscountTerms.h"

#include <optional>
#include <vector>

// The rates of return of lists whose flows change sign more than once: their present value may
// then be zero at several rates, or at none.
namespace quarvex::engine::cashflow {

// The rate Newton's iteration on the present value settles on from a starting rate, as the rate
// of return is classically found (a spreadsheet's IRR from its default guess finds the same):
// x is the periodic rate, F(x) the present value, and x <- x - F(x) / F'(x) with the exact
// derivative; a rate at or below -100 % is taken as `floor`; the passes end when a step is
// below `tolerance`, and after MaxTries of them the iteration has failed.
//
// The rate it settles on is then refined to full precision, and kept only when the present
// value really is zero there (the iteration can also come to rest at its floor, or wander).
// Returns u = ln(1 + x).
std::optional<double> NewtonRoot(const DiscountTerms& terms, double start, double floor,
                                 double tolerance);

// Every root u of the present value within [uMin, uMax], ascending. The range is scanned on a
// grid fine near a zero rate and relatively fine beyond (in units of the list's span); a root is
// found where the present value changes sign between two points, and two roots are found where
// it turns back within one step (its derivative changes sign and its value there has the other
// sign). A root at which the value only touches zero is found when it lies at such a turn.
std::vector<double> AllRoots(const DiscountTerms& terms, double uMin, double uMax);

// Roots closer than this (in u times the list's span) are one.
bool SameRoot(const DiscountTerms& terms, double u1, double u2);

} // namespace quarvex::engine::cashflow
