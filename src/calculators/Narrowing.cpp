/*
 * Narrows an extended value to float, raising the finance out-of-range error for NaN, infinity or
 * a magnitude float cannot hold.
 */
#include "calculators/Narrowing.h"

#include "base/FinanceErrors.h"

#include <cmath>
#include <limits>

namespace quarvex::calculators {

float ToSingle(long double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        engine::RaiseFinanceError(engine::kFinOutOfRange);
    }
    return static_cast<float>(value);
}

} // namespace quarvex::calculators
