/*
 * Init stores the inputs before checking them, and Calculate checks again because the fields are
 * public. The rate is the NumPmts-th root of AmtRet / AmtInv, less one, times CmpPYR, in percent.
 * For example, 1000 growing to 1210 over 2 yearly periods gives 1.1 − 1, so 10 percent and
 * NumYears 2.
 */
#include "finance/formulas/coIntRate.h"

#include "finance/formulas/FormulaErrors.h"
#include "finance/formulas/FormulaGuards.h"

#include <cmath>

namespace quarvex::engine {

void coIntRate::Init(std::int16_t numPmts, std::uint16_t cmpPyr, double amtInv, double amtRet) {
    NumPmts = numPmts;
    CmpPYR = cmpPyr;
    AmtInv = amtInv;
    AmtRet = amtRet;
    Validate();
}

void coIntRate::Validate() const {
    RequireTermCount(NumPmts);
    // Written as negations so that a non-number amount is also refused.
    if (!(std::fabs(AmtInv) >= ZeroTolerance) || !(std::fabs(AmtRet) >= ZeroTolerance)) {
        RaiseFinanceError(kFinZeroAmount);
    }
    // The ratio of the amounts must be positive for its root to exist.
    if (std::signbit(AmtInv) != std::signbit(AmtRet)) {
        throw EOppositeSigns();
    }
    formulas::RequireCompoundingCount(CmpPYR);
}

void coIntRate::Calculate() {
    Validate();
    const long double ratio = static_cast<long double>(AmtRet) / AmtInv;
    const long double perPeriod = std::pow(ratio, 1.0L / NumPmts) - 1.0L;
    Rate = formulas::Finite(perPeriod * 100.0L * CmpPYR);
    NumYears = static_cast<float>(static_cast<double>(NumPmts) / CmpPYR);
}

} // namespace quarvex::engine
