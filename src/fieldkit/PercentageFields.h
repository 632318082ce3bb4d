#pragma once

#include "framework/buffer/DataRecord.h"
#include "framework/buffer/FieldSpec.h"

#include <initializer_list>
#include <string_view>

// Fields that hold a share of a whole in percent (a tax bracket, an asset's business use, the
// part of the interest deducted). They take 0 to 100, 100 included: their masks have three
// whole digits so that 100 can be typed, and a calculation refuses what lies above 100.
namespace quarvex::calculators {

inline constexpr std::string_view kPercentageMask = "###.####";

// A share in single precision, typed to four decimals like a rate.
framework::FieldSpec PercentageField(std::string_view control, std::string_view prompt,
                                     int helpContext);

// Raises framework::EBadArgument naming the first of `fields` that holds more than 100 or less
// than 0: "Percent of interest that is deductible? (%) takes a percentage from 0 to 100."
void RequirePercentages(const framework::DataRecord& data,
                        std::initializer_list<std::size_t> fields);

} // namespace quarvex::calculators
