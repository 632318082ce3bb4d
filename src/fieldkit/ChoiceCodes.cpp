#include "fieldkit/ChoiceCodes.h"

#include "finance/EngineTypes.h"
#include "finance/LoanErrors.h"

namespace quarvex::calculators {

void RefuseContinuousAndSimple(std::uint8_t compoundingCode) {
    if (!engine::CompoundingPerYear(compoundingCode)) {
        engine::RaiseLoanError(engine::kLoanUnsupportedCompounding);
    }
}

} // namespace quarvex::calculators
