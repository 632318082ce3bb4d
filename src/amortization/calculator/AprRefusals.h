#pragma once

#include "amortization/schedule/TAmortSchedule.h"
#include "platform/Exception.h"

// When a scheduled loan has no APR to disclose although a rate could be solved from its flows.
namespace quarvex::amortization {

// The payments do not repay what was lent: an APR solved from them would describe a loan that
// is never paid off, or one that costs less than nothing.
class EAprNotDisclosed : public Exception {
public:
    using Exception::Exception;
};

// Raises EAprNotDisclosed, naming the amount, when the last row leaves a balance of a cent or
// more unpaid.
void RequireRepaid(const TAmortSchedule& schedule);

// Raises EAprNotDisclosed, naming the rate, for an APR below 0 (the payments return less than
// the amount financed). An APR that shows as 0.0000 % is 0.
long double RequireNonNegativeApr(long double apr);

} // namespace quarvex::amortization
