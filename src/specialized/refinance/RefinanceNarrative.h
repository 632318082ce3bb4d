#pragma once

#include "specialized/refinance/coRefinance.h"

#include <functional>
#include <string>
#include <vector>

namespace quarvex::engines {

// The refinance advisor's answer in three paragraphs, each opening with five blanks and not
// yet wrapped: what each loan pays down by the sale, what each costs (and what reinvesting
// the difference in payments, cash paid up front or extra cash borrowed is worth), and the
// bottom line. `money` writes an amount in the money mask.
std::vector<std::string> RefinanceParagraphs(const RefinanceInputs& in, const RefinanceResults& out,
                                             const std::function<std::string(double)>& money);

} // namespace quarvex::engines
