#pragma once

#include "calculators/series/RowShape.h"
#include "finance/cashflow/TPVSchedule.h"

namespace quarvex::calculators::series {

// The rows of the present value of a series as the calculator shows, edits and files them (48
// bytes a row: see TPVRow).
template <> const RowShape<engine::TPVRow>& ShapeOf<engine::TPVRow>();

} // namespace quarvex::calculators::series
