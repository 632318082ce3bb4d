#include "calculators/series/RowLimits.h"

#include "framework/buffer/FieldRange.h"
#include "framework/codec/CodecErrors.h"

#include <cmath>
#include <limits>
#include <string>

namespace quarvex::calculators::series {

namespace {

void RequireInRange(framework::FieldType type, std::string_view mask, framework::FieldValue value,
                    std::string_view column, std::size_t row) {
    framework::FieldSpec field;
    field.prompt = column;
    field.type = type;
    field.designMask = mask;
    framework::RequireInFieldRange(field, value, " in row " + std::to_string(row));
}

} // namespace

void RequireRowAmount(double amount, std::string_view column, std::size_t row) {
    RequireInRange(framework::FieldType::Double, "$###,###,###.##", amount, column, row);
}

void RequireRowRate(double rate, std::string_view column, std::size_t row) {
    // Beyond a single's range it is quoted as it stands.
    const framework::FieldValue value = std::fabs(rate) <= std::numeric_limits<float>::max()
                                            ? framework::FieldValue(static_cast<float>(rate))
                                            : framework::FieldValue(rate);
    RequireInRange(framework::FieldType::Single, "##.####", value, column, row);
}

void RequireWorkedOut(std::initializer_list<double> amounts) {
    for (const double amount : amounts) {
        if (!(std::fabs(amount) <= kLargestWorkedOutAmount)) {
            throw codec::EDamagedFile();
        }
    }
}

} // namespace quarvex::calculators::series
