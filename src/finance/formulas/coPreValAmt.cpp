/*
 * Discounts an amount back over NumPmts compounding periods at Rate / CmpPYR per period. Calculate
 * validates again and sets PVA and NumYears only once the growth check and the finiteness check
 * have passed.
 */
#include "finance/formulas/coPreValAmt.h"

#include "finance/formulas/FormulaGuards.h"

#include <cmath>

namespace quarvex::engine {

void coPreValAmt::Init(double fv, std::int16_t numPmts, std::uint16_t cmpPyr, long double rate) {
    FV = fv;
    NumPmts = numPmts;
    CmpPYR = cmpPyr;
    Rate = rate;
    Validate();
}

void coPreValAmt::Validate() const {
    RequireTermCount(NumPmts);
    formulas::RequireCompoundingCount(CmpPYR);
}

void coPreValAmt::Calculate() {
    Validate();
    long double pva = FV;
    if (!formulas::IsZeroRate(Rate)) {
        const long double growth = formulas::RequireGrowth(1.0L + 0.01L * Rate / CmpPYR);
        // Example: an FV of 1000 at 12 % with CmpPYR 12 over 12 periods gives 1000 / 1.01^12 ≈
        // 887.45.
        pva = FV / std::pow(growth, static_cast<long double>(NumPmts));
    }
    PVA = static_cast<double>(formulas::Finite(pva));
    NumYears = static_cast<float>(static_cast<double>(NumPmts) / CmpPYR);
}

} // namespace quarvex::engine
