#pragma once

#include "framework/buffer/FieldSpec.h"
#include "framework/buffer/OutputValue.h"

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

// A result beside the fields: a truth value, a whole number, a real as RealValue reads it, a
// text; None for nothing (and for a list, which no case's result is).
pybind11::object PyResult(const framework::OutputValue& output);

} // namespace quarvex::python
