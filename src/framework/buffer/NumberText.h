#pragma once

#include <optional>
#include <string_view>

namespace quarvex::framework {

// A plain number in C notation, the way the command line takes values ("1500", "-2.5",
// "1e3"): nothing for any other text and for a number that is not finite.
std::optional<double> ParseNumberText(std::string_view text);

} // namespace quarvex::framework
