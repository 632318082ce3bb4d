/*
 * Cuts a run of cost lines off before the first line whose quantity is 0.
 */
#include "specialized/business/CostLine.h"

#include <algorithm>

namespace quarvex::engines {

std::span<const TCostLine> UsedLines(std::span<const TCostLine> lines) {
    const auto end = std::find_if(lines.begin(), lines.end(),
                                  [](const TCostLine& line) { return line.Quantity == 0; });
    // With no zero quantity every line is kept; a zero first line keeps none.
    return lines.first(static_cast<std::size_t>(end - lines.begin()));
}

} // namespace quarvex::engines
