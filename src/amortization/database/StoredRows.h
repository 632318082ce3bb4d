#pragma once

#include "amortization/schedule/TTransRec.h"

#include <string_view>
#include <vector>

namespace quarvex::amortization::database {

// A loan's rows are stored numbered from 0 in the order they were written. A row that is not
// there (deleted or removed by another program) or is there twice would make the loan load as
// another loan, a payment short or long: EAmortDB 310 refuses it, naming the row.
void RequireEveryRow(const std::vector<TTransRec>& rows, std::string_view loanNo);

} // namespace quarvex::amortization::database
