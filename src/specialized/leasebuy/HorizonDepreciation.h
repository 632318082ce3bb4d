#pragma once

#include "specialized/leasebuy/AnalysisGrid.h"

#include <cstdint>

namespace quarvex::engines {

// A MACRS schedule laid over the analysis years: the asset is placed in service on January 1
// of a year so that schedule years are analysis years, under the "Mid Year" convention. The
// year the horizon ends in takes half of its depreciation, and later years are not counted.
struct HorizonDepreciation {
    Yearly depreciation; // [0] is 0
    Yearly basis;        // adjusted basis at the end of each year; [0] is the base

    static HorizonDepreciation Of(double base, float life, std::uint8_t method,
                                  const AnalysisGrid& grid);

    double FinalBasis() const { return basis.back(); }
};

} // namespace quarvex::engines
