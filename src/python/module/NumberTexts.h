#pragma once

#include <cstdint>
#include <string>

// The texts Python writes for numbers (str of an int, repr of a float), made in C++ so that a
// column of numbers crosses into the module as one array and each case writes its own cell's
// text on its own thread, the same text Python would have given it.
namespace quarvex::python {

// "-42"
std::string IntegerText(std::int64_t value);
std::string IntegerText(std::uint64_t value);

// repr(value) of a double ("nan", "inf" and "-inf" for those that are not finite): the shortest
// digits that read back to it, in fixed notation with at least one decimal ("100000.0", "0.0001")
// for a decimal exponent from -4 to 15, otherwise in exponent notation with a sign and at least two
// exponent digits ("1e+16", "1.5e-05").
std::string FloatText(double value);
// A single-precision number by its own shortest digits ("7.3" for the float nearest 7.3), laid
// out as repr lays out a double: repr(float(str(numpy.float32(value)))).
std::string FloatText(float value);

} // namespace quarvex::python
