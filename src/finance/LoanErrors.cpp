/*
 * Turns loan error codes into their messages and throws them as ELoanException.
 */
#include "finance/LoanErrors.h"

namespace quarvex::engine {

std::string LoanErrorMessage(int code) {
    switch (code) {
    case kLoanUnsupportedCompounding:
        return "Unsupported compounding period for this calculator.";
    case kLoanTooManyUnknowns:
        return "Too many unknown values.";
    case kLoanNoExtraPayments:
        return "No extra payments made.";
    default:
        // Codes outside 100 to 102 still get a message, so a raised error always has text.
        return "Unknown loan error.";
    }
}

void RaiseLoanError(int code) {
    throw ELoanException(code, LoanErrorMessage(code));
}

} // namespace quarvex::engine
