#pragma once

#include "finance/cashflow/DiscountTerms.h"

#include <optional>
#include <span>

// The root finder behind the internal rates of return of lists whose flows change sign once.
//
// With the flows taken in time order, the number of sign changes of their amounts bounds the
// number of roots of their present value (the rule of signs holds for exponential sums; see
// DiscountTerms). With exactly one, the flows fall into an earlier group E of one sign and a
// later group L of the other, and the root is the one rate at which both groups are worth the
// same. It is found as the root of
//     psi(u) = ln L(u) - ln E(u),
// L and E being the present values of the two groups' amounts taken positive. psi falls
// strictly as u grows (its slope is minus the difference of the groups' mean times) and is
// nearly straight, where the present value itself grows or shrinks exponentially: Newton's
// method with the exact derivative converges in a few steps from any start. The steps are kept
// inside a bracket of the root, which is halved whenever a step would leave it or shrinks it too
// slowly; the ends of the range are looked at only when a halving needs them.
//
// There is no answer when the flows do not change sign exactly once, when the root lies outside
// the range searched, or when the search runs out of tries: the caller reports that it cannot
// derive the rate.
namespace quarvex::engine::cashflow {

class DiscountRoot {
public:
    // Flow k lies at time ticks[k] * scale. The ticks need not be sorted; flows at equal ticks
    // count as one. The spans are read during construction only.
    DiscountRoot(std::span<const double> ticks, std::span<const double> amounts, double scale);
    explicit DiscountRoot(DiscountTerms terms);

    // The root u within [uMin, uMax], searched from uGuess; empty when there is none.
    std::optional<double> Solve(double uGuess, double uMin, double uMax) const;
    // The same, searched from the rate the flows themselves suggest: one Newton step on psi
    // from u = 0, where discounting needs no powers.
    std::optional<double> Solve(double uMin, double uMax) const;

    // Number of sign changes of the amounts in time order (zeros skipped, equal times merged).
    int SignChanges() const { return terms_.SignChanges(); }
    const DiscountTerms& Terms() const { return terms_; }

private:
    // psi(u) and its derivative. psi is +infinity when the later group's value is negligible
    // beside the earlier one's and -infinity in the opposite case; the slope is then not finite.
    void Evaluate(double u, double& psi, double& slope) const;
    static void PsiOf(const DiscountTerms::Sums& sums, double& psi, double& slope);
    // Newton's steps from u, kept within [uMin, uMax].
    std::optional<double> Search(double u, double uMin, double uMax) const;

    DiscountTerms terms_;
};

} // namespace quarvex::engine::cashflow
