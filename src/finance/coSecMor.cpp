/*
 * Init checks every input before storing any, so a rejected call changes nothing. Calculate finds
 * the monthly first-mortgage payment and takes the part of the price that cash and the first
 * mortgage leave open. It charges one month's interest on that part as the second payment. Results
 * are written only after every sum has passed RequireFinite.
 */
#include "finance/coSecMor.h"

#include "finance/EngineTypes.h"
#include "finance/LoanErrors.h"
#include "finance/RateConversion.h"
#include "finance/SolverMath.h"

#include <cmath>

namespace quarvex::engine {

namespace {

constexpr std::uint16_t kMonthly = 12;

} // namespace

void coSecMor::Init(double pp, double ca, double fm, std::int16_t ft, double fir, double sir) {
    if (ft < 0) {
        RaiseFinanceError(kFinNegativeTerm);
    }
    for (const double value : {pp, ca, fm, fir, sir}) {
        if (std::fabs(value) < ZeroTolerance) {
            RaiseLoanError(kLoanTooManyUnknowns);
        }
    }
    if (ft == 0) {
        RaiseLoanError(kLoanTooManyUnknowns);
    }
    PP = pp;
    CA = ca;
    FM = fm;
    FT = ft;
    FIR = fir;
    SIR = sir;
}

void coSecMor::Calculate() {
    const double i = static_cast<double>(PeriodicRate(kMonthly, kMonthly, FIR));
    const double first = pmtSolver_.Payment(FM, FT, i);
    const double gap =
        solver::RequireFinite(static_cast<long double>(PP) - CA - FM, kFinOutOfRange);
    // A gap of zero counts as covered. Example: 300000 less 50000 cash and a 200000 first mortgage
    // leaves 50000; at 6 percent the second payment is 0.005 × 50000 = 250.
    if (gap > 0) {
        const double second = solver::RequireFinite(0.01L * SIR / 12 * gap, kFinOutOfRange);
        const double both =
            solver::RequireFinite(static_cast<long double>(first) + second, kFinOutOfRange);
        FP = first;
        SM = gap;
        SP = second;
        BP = both;
        return;
    }
    FP = first;
    messages_.Show("Second Mortgage not required.", MessageIcon::Error, MessageButtons::Ok);
    messages_.Show(
        "Cash available plus first mortgage is equal to or greater than the purchase price. ",
        MessageIcon::Error, MessageButtons::Ok);
    SP = 0;
    SM = 0;
    BP = FP;
}

} // namespace quarvex::engine
