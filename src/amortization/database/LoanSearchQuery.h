#pragma once

#include "amortization/database/LoanSearch.h"
#include "platform/dbase/Query.h"

namespace quarvex::amortization::database {

// The test of a loan search on the fields of Loans.DBF (LoanSearch.h says how each field
// compares).
dbase::Query LoanSearchQuery(const LoanCriterion& criterion);

} // namespace quarvex::amortization::database
