#pragma once

#include "framework/masks/NumberConventions.h"
#include "specialized/leasebuy/coLeaseBuy.h"

#include <string>
#include <vector>

namespace quarvex::engines {

// The lease-versus-buy cash-flow report: a column per year of the analysis (the start, the
// whole years and the partial one), whole amounts in the money format, outflows in
// parentheses; a line of underscores stands before each total.
std::vector<std::string> CashFlowTableLines(const coLeaseBuy& analysis,
                                            const masks::NumberConventions& conventions);

// The characters a line of the table takes when its last year is `lastYear`.
int CashFlowTableWidth(int lastYear);

} // namespace quarvex::engines
