#pragma once

#include "amortization/AmortCodes.h"
#include "base/Exception.h"

// Whether the rows of a schedule may be adjusted at all.
namespace quarvex::amortization::editing {

// An adjustment the schedule's method refuses.
class ENotAdjustable : public Exception {
public:
    using Exception::Exception;
};

// Raises ENotCalculated ("Loan is not calculated.") without a schedule, and ENotAdjustable
// for a Rule-of-78s loan, whose rows a recalculation does not follow.
void CheckAdjustable(bool calculated, AmortMethod method);

} // namespace quarvex::amortization::editing
