#pragma once

#include "calculators/series/RowShape.h"
#include "specialized/annuity/TAnnuitySchedule.h"

namespace quarvex::calculators::series {

// The periods of an annuity payout as the calculator shows, edits and files them (68 bytes a
// period: see TAnnuityRow).
template <> const RowShape<engines::TAnnuityRow>& ShapeOf<engines::TAnnuityRow>();

} // namespace quarvex::calculators::series
