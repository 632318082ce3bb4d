#pragma once

#include <cstdint>
#include <span>

namespace quarvex::engines {

// One line of the gross-profit and weighted-average calculators: so many units bought at a
// unit cost and sold at a selling price.
struct TCostLine {
    std::int16_t Quantity = 0;
    double UnitCost = 0;
    double SellingPrice = 0;
};

// The lines a calculation takes: from the first down to the one before the first whose
// quantity is 0; the lines after it are ignored.
std::span<const TCostLine> UsedLines(std::span<const TCostLine> lines);

} // namespace quarvex::engines
