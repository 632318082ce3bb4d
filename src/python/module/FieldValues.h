#pragma once

#include "framework/buffer/FieldSpec.h"

#include <pybind11/pybind11.h>

namespace quarvex::python {

// A real as the JSON document writes it (the shortest text of its own precision), read back
// as a double: a single-precision rate is 6.04, not 6.039999961853027. NaN where JSON writes
// null (a value that is not finite).
double RealValue(double value);
double RealValue(float value);
double RealValue(long double value);

// A field's value as Python sees it: a real as RealValue reads it (None for null), a count as
// an int, a list entry by its text, a date as YYYY-MM-DD (None for none), a text as it is.
pybind11::object PyField(const framework::FieldSpec& field, const framework::FieldValue& value);

} // namespace quarvex::python
