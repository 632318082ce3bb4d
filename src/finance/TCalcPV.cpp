/*
 * Solves for the present value of a loan's payments, in arrears or in advance, according to its
 * amortizing method.
 */
#include "finance/TCalcPV.h"

#include "finance/SolverMath.h"

namespace quarvex::engine {

namespace {

double FiniteAmount(long double amount) {
    return solver::RequireFinite(amount, kFinOutOfRange);
}

} // namespace

double TCalcPV::PresentValue(int n, AmortMethod method, double i, double Pmt) const {
    solver::RequireKnownMethod(method);
    switch (method) {
    case AmortMethod::FixedPrincipal:
        throw ENotSupportedPVCalc();
    case AmortMethod::InterestOnly:
        if (i == 0) {
            RaiseFinanceError(kFinZeroRate);
        }
        // Interest-only payments never repay principal, so the value is the payment divided by the
        // rate: 50 at 0.005 gives 10000.
        return FiniteAmount(Pmt / static_cast<long double>(i));
    case AmortMethod::NoInterest:
        return FiniteAmount(static_cast<long double>(n) * Pmt);
    default:
        return FiniteAmount(Pmt * solver::AnnuityFactor(i, n));
    }
}

double TCalcPV::PresentValueAdvance(int n, AmortMethod method, double i, double Pmt) const {
    solver::RequireKnownMethod(method);
    switch (method) {
    case AmortMethod::FixedPrincipal:
    case AmortMethod::NoInterest:
        return FiniteAmount(static_cast<long double>(n) * Pmt);
    case AmortMethod::InterestOnly:
        throw ENotSupportedPVCalc();
    default:
        // In advance, the first payment falls at once and the other n - 1 are discounted as in
        // arrears, which gives 1 + AnnuityFactor(i, n - 1).
        return FiniteAmount(Pmt * (1.0L + solver::AnnuityFactor(i, n - 1)));
    }
}

} // namespace quarvex::engine
