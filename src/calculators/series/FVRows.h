#pragma once

#include "calculators/series/RowShape.h"
#include "finance/cashflow/TFVSchedule.h"

namespace quarvex::calculators::series {

// The rows of the future-value schedule as the calculator shows, edits and files them (92
// bytes a row: see TFVRow).
template <> const RowShape<engine::TFVRow>& ShapeOf<engine::TFVRow>();

} // namespace quarvex::calculators::series
