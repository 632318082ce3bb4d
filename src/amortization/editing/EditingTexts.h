#pragma once

#include "finance/cashflow/RowRange.h"

#include <string_view>

// The texts the schedule editors show, exactly as the user sees them.
namespace quarvex::amortization::editing {

inline constexpr std::string_view kAllTabRequired = "The 'All' year tab must be selected.\r";
inline constexpr std::string_view kNoAdjustingRule78 =
    "Payments and rates cannot be adjusted\r\rwhen Rule-of-78s is selected";
inline constexpr std::string_view kAnnualPeriodExceeds = "Annual Period exceeds the range";

// A range copy reaching outside the rows; each editor has its own wording.
inline constexpr std::string_view kDetailAmountOutside = quarvex::editing::kAmountsOutsideRows;
inline constexpr std::string_view kDetailRateOutside = quarvex::editing::kRatesOutsideRows;
inline constexpr std::string_view kPaymentListOutside = "Values are not within the range";
inline constexpr std::string_view kRateListOutside = "Values are not with in the range";

} // namespace quarvex::amortization::editing
