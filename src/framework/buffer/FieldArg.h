#pragma once

#include "framework/buffer/FieldSpec.h"
#include "framework/dates/DateText.h"
#include "framework/report/Format.h"

namespace quarvex::framework {

// A field's value as an argument of a copied or printed row: a list's entry text (empty for
// an index outside the list), a date as "mm/dd/yyyy" (or "mm/dd/yy"), a text as it is, a
// whole number or a real.
report::FormatArg FieldArg(const FieldSpec& spec, const FieldValue& value,
                           dates::YearDigits dateDigits = dates::YearDigits::Four);

} // namespace quarvex::framework
