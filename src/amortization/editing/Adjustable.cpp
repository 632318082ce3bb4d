#include "amortization/editing/Adjustable.h"

#include "amortization/AmortCalcErrors.h"
#include "amortization/editing/EditingTexts.h"

#include <string>

namespace quarvex::amortization::editing {

void CheckAdjustable(bool calculated, AmortMethod method) {
    if (!calculated) {
        throw ENotCalculated();
    }
    if (method == AmortMethod::RuleOf78s) {
        throw ENotAdjustable(std::string(kNoAdjustingRule78));
    }
}

} // namespace quarvex::amortization::editing
