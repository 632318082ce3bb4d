#pragma once

#include "framework/buffer/ArgumentSpec.h"
#include "framework/buffer/GivenArgument.h"

#include <optional>
#include <string_view>

// The values of the command line's arguments as their rules read them (ValueRule). A value the
// rule does not take is refused with framework::EBadArgument saying what the argument takes:
// "BalloonPeriod takes a whole number from 0 to 65535, not '-1'".
namespace quarvex::cli {

framework::ArgumentValue ReadRuleValue(std::string_view name, const framework::ValueRule& rule,
                                       std::string_view text);

// A field's value: what its type and list take, within its mask's range. `what` says what it
// takes in a refusal of a text that is no such value, when the type's own words would not say
// it well ("an amount").
framework::FieldValue ReadFieldValue(std::string_view name, const framework::FieldSpec& field,
                                     std::string_view text, std::string_view what = {});

// A month: 1 to 12, its English name or its first three letters, in any case.
std::optional<int> ReadMonth(std::string_view text);

// Yes or no: 1, yes, true or on; 0, no, false or off, in any case.
std::optional<bool> ReadSwitch(std::string_view text);

} // namespace quarvex::cli
