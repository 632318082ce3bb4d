#pragma once

#include "amortization/calculator/TcbAmort.h"
#include "amortization/database/TLoanRec.h"
#include "amortization/schedule/TAmortSchedule.h"

#include <string_view>

// The amortization calculator's loans as the schedule database keeps them, and back.
namespace quarvex::amortization::database {

// The loan record of the calculator's loan after a calculation.
TLoanRec LoanRecOf(const AmortLoanTerms& terms, std::string_view loanNo);

// The calculator's loan of a stored record; every value is checked first (EAmortDB naming the
// loan for one no calculation can take).
AmortLoanTerms LoanTermsOf(const TLoanRec& loan);

} // namespace quarvex::amortization::database
