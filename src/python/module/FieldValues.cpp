/*
 * Converts a field's value into the Python object the bindings hand out. Reals pass through their
 * JSON text so that they read back at their own precision.
 */
#include "python/module/FieldValues.h"

#include "cli/Json.h"
#include "cli/JsonFields.h"
#include "framework/dates/DateText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace py = pybind11;

namespace quarvex::python {

namespace {

template <class Real> double ReadBack(Real value) {
    // The text JsonNumber gives is parsed as a double. "null" is never parsed, and from_chars
    // leaves read untouched on failure, so both cases give NaN.
    const std::string text = cli::JsonNumber(value);
    double read = std::numeric_limits<double>::quiet_NaN();
    if (text != "null") {
        std::from_chars(text.data(), text.data() + text.size(), read);
    }
    return read;
}

template <class Real> py::object PyReal(Real value) {
    const double read = RealValue(value);
    return std::isnan(read) ? py::object(py::none()) : py::float_(read);
}

} // namespace

double RealValue(double value) {
    return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}
double RealValue(float value) {
    return ReadBack(value);
}
double RealValue(long double value) {
    return ReadBack(value);
}

py::object PyField(const framework::FieldSpec& field, const framework::FieldValue& value) {
    return std::visit(
        [&field](const auto& v) -> py::object {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, framework::Choice>) {
                const auto entry = cli::ListEntry(field, v);
                // A choice with no list entry for its index is given as the index written in
                // decimal.
                return entry ? py::str(std::string(*entry)) : py::str(std::to_string(v.index));
            } else if constexpr (std::is_same_v<T, framework::Date>) {
                return v.day == dates::kNoDate ? py::object(py::none())
                                               : py::str(dates::FormatIsoDate(v.day));
            } else if constexpr (std::is_same_v<T, std::string>) {
                return py::str(v);
            } else if constexpr (std::is_integral_v<T>) {
                // Integral values become Python ints. Every other value is a real, and PyReal
                // turns NaN into None.
                return py::int_(v);
            } else {
                return PyReal(v);
            }
        },
        value);
}

} // namespace quarvex::python
