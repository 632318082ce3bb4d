#include "calculators/FileValueRange.h"

#include "framework/buffer/FieldRange.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <variant>

namespace quarvex::calculators {

namespace {

std::string Fault(const std::string& field, const std::string& value, const std::string& range,
                  const std::string& place) {
    return "the value " + value + " of \"" + field + "\"" + place + " is out of range. " + range;
}

// A number as briefly as it reads back: "1e+300", "-1250.5", "nan".
std::string NumberText(double value) {
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return {text, written.ptr};
}

} // namespace

EFileValueOutOfRange::EFileValueOutOfRange(std::string field, std::string value, std::string range,
                                           std::string place)
    : EFileValueOutOfRange("", Fault(field, value, range, place)) {}

EFileValueOutOfRange::EFileValueOutOfRange(std::string message, std::string fault)
    : Exception(message.empty() ? "The file holds a value out of range: " + fault
                                : std::move(message)),
      fault_(std::move(fault)) {}

EFileValueOutOfRange EFileValueOutOfRange::InFile(const std::string& path) const {
    return EFileValueOutOfRange("The file \"" + path + "\" cannot be loaded: " + fault_, fault_);
}

void CheckFileValue(const framework::FieldSpec& field, const framework::FieldValue& value,
                    const std::string& place) {
    const bool number =
        std::holds_alternative<double>(value) || std::holds_alternative<float>(value) ||
        std::holds_alternative<long double>(value) || std::holds_alternative<std::int16_t>(value) ||
        std::holds_alternative<std::int32_t>(value);
    if (!number) {
        return;
    }
    const double amount = framework::AsDouble(value);
    const std::string caption = framework::Caption(field.prompt);
    if (!std::isfinite(amount)) {
        throw EFileValueOutOfRange(caption, NumberText(amount), "It must be a number.", place);
    }
    // A result is what a calculation gave, which its mask need not hold.
    if (field.IsResult()) {
        return;
    }
    if (const auto outside = framework::OutsideFieldRange(field, value)) {
        throw EFileValueOutOfRange(caption, NumberText(amount), *outside, place);
    }
}

} // namespace quarvex::calculators
