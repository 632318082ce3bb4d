#pragma once

#include "framework/buffer/FieldSpec.h"
#include "framework/masks/ValueType.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvex::framework {

// The values a numeric field can show, as its window's entry mask allows them: the design
// mask's digit positions within the field type's own range ("$###,###,###.##" holds up to
// 999,999,999.99). Values from elsewhere (the command line) are held to the same range, so a
// figure no window could show or take never reaches a calculation.
// Nothing when the value fits, or the field has no numeric mask; otherwise the mask's own
// message: "Enter a number from -$999,999,999.99 to $999,999,999.99."
std::optional<std::string> OutsideFieldRange(const FieldSpec& field, const FieldValue& value);

// The lowest and highest value the field shows (-999,999,999.99 and 999,999,999.99 for
// "$###,###,###.##"); nothing for a field without a numeric mask.
std::optional<masks::NumberRange> FieldRangeOf(const FieldSpec& field);

// Raises codec::EValueOutOfRange, naming the field by its caption and `place` after it
// (" of row 12"), for a value OutsideFieldRange refuses.
void RequireInFieldRange(const FieldSpec& field, const FieldValue& value,
                         std::string_view place = {});

// A value as messages quote it: the shortest text that reads back to it in its own precision
// ("99.9999" for the single 99.9999, "5e+12"); a list entry by its index, a date by its day.
std::string ValueText(const FieldValue& value);

} // namespace quarvex::framework
