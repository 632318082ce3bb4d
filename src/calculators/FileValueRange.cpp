/*
 * Checks one value read from a data file against its field: non-numbers pass, non-finite numbers
 * fail for every field, and input fields must also lie in their mask's range.
 */
#include "calculators/FileValueRange.h"

#include "framework/buffer/FieldRange.h"

#include <cmath>
#include <variant>

namespace quarvex::calculators {

void CheckFileValue(const framework::FieldSpec& field, const framework::FieldValue& value,
                    const std::string& place) {
    // Only these five numeric alternatives are checked; any other alternative returns at once.
    const bool number =
        std::holds_alternative<double>(value) || std::holds_alternative<float>(value) ||
        std::holds_alternative<long double>(value) || std::holds_alternative<std::int16_t>(value) ||
        std::holds_alternative<std::int32_t>(value);
    if (!number) {
        return;
    }
    // NaN and infinity fail even for results; place names where in the file the value was read.
    if (!std::isfinite(framework::AsDouble(value))) {
        throw EFileValueOutOfRange(framework::ShownCaption(field.prompt),
                                   framework::ValueText(value), "It must be a number.", place);
    }
    // A result is what a calculation gave, which its mask need not hold.
    if (!field.IsResult()) {
        framework::RequireInFieldRange(field, value, place);
    }
}

} // namespace quarvex::calculators
