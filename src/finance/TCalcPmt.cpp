/*
 * Computes the periodic payment of a loan for each amortization method, with payments in arrears
 * or in advance, and rounds every nonzero result through RoundedPayment. Payment and
 * PaymentAdvance are the Normal-method cases of the two method-aware functions. Each switch first
 * checks that the method is known, then checks the term count only in branches that use n.
 */
#include "finance/TCalcPmt.h"

#include "base/Rounding.h"
#include "finance/SolverMath.h"

namespace quarvex::engine {

using solver::AnnuityFactor;

namespace {

// A payment that is not finite raises kFinOutOfRange instead of being rounded.
double RoundedPayment(long double payment) {
    return RoundTo(RoundDecimals, solver::RequireFinite(payment, kFinOutOfRange));
}

} // namespace

double TCalcPmt::Payment(double PV, int n, double i) const {
    return PaymentByMethod(AmortMethod::Normal, PV, n, i);
}

double TCalcPmt::PaymentAdvance(double PV, int n, double i) const {
    return PaymentByMethodAdvance(AmortMethod::Normal, PV, n, i);
}

double TCalcPmt::PaymentByMethod(AmortMethod method, double PV, int n, double i) const {
    solver::RequireKnownMethod(method);
    switch (method) {
    case AmortMethod::FixedPrincipal:
        RequireTermCount(n);
        // The first payment is an equal share of principal plus a full period's interest on PV;
        // for example, PV 1200, n 12 and i 0.01 give 100 + 12 = 112.
        return RoundedPayment(static_cast<long double>(PV) / n + static_cast<long double>(PV) * i);
    case AmortMethod::InterestOnly:
        return RoundedPayment(static_cast<long double>(PV) * i);
    case AmortMethod::NoInterest:
        RequireTermCount(n);
        return RoundedPayment(static_cast<long double>(PV) / n);
    default:
        RequireTermCount(n);
        if (i == 0) {
            return RoundedPayment(static_cast<long double>(PV) / n);
        }
        // Level annuity payment. For example, PV 1000, n 2 and i 0.1 give 100 / (1 - 1/1.21) =
        // 576.19.
        return RoundedPayment(PV * static_cast<long double>(i) /
                              (1.0L - solver::PowerByLogs(1.0L + i, -n)));
    }
}

double TCalcPmt::PaymentByMethodAdvance(AmortMethod method, double PV, int n, double i) const {
    solver::RequireKnownMethod(method);
    switch (method) {
    case AmortMethod::InterestOnly:
        return 0.0;
    case AmortMethod::FixedPrincipal:
    case AmortMethod::NoInterest:
        RequireTermCount(n);
        // No interest has accrued at the first payment in advance, so it is the principal share
        // alone.
        return RoundedPayment(static_cast<long double>(PV) / n);
    default:
        RequireTermCount(n);
        // The first payment is made at once; the rest are an annuity in arrears.
        return RoundedPayment(PV / (1.0L + AnnuityFactor(i, n - 1)));
    }
}

} // namespace quarvex::engine
