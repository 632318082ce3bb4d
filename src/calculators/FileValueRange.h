#pragma once

#include "framework/buffer/FieldSpec.h"
#include "framework/codec/EValueOutOfRange.h"

#include <string>

namespace quarvex::calculators {

// A data file holds a value its field cannot take. Unlike a file of another kind ("Version
// Mismatch"), the message names the field, the value and what the field takes, and, once the
// loader that read the file has said which it was, the file:
//   The file "plan.npv" cannot be loaded: the value -1.34e+157 of "Initial Amount?:" is out of
//   range. Enter a number from -$999,999,999.99 to $999,999,999.99.
using EFileValueOutOfRange = codec::EValueOutOfRange;

// Raises EFileValueOutOfRange for a number outside the range its field's entry mask shows
// (for a result, one that is not finite); nothing for other values.
void CheckFileValue(const framework::FieldSpec& field, const framework::FieldValue& value,
                    const std::string& place = {});

} // namespace quarvex::calculators
