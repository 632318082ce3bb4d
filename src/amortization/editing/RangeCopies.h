#pragma once

#include "finance/cashflow/RowRange.h"

// The range copies as the schedule editors name them.
namespace quarvex::amortization::editing {

using quarvex::editing::AmountCopy;
using quarvex::editing::CheckRange;
using quarvex::editing::CopiedAmounts;
using quarvex::editing::CopyAmount;
using quarvex::editing::CopyRate;
using quarvex::editing::ERangeCopy;
using quarvex::editing::RateCopy;

} // namespace quarvex::amortization::editing
