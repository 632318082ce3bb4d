#include "framework/buffer/FieldRange.h"

#include "framework/buffer/FieldValueType.h"
#include "framework/masks/MaskErrors.h"
#include "framework/masks/NumberConventions.h"
#include "framework/masks/NumericPicture.h"

#include "framework/codec/EValueOutOfRange.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quarvex::framework {

namespace {

// Only numbers have a range; dates and texts are held by their masks' own rules.
std::optional<masks::ValueType> NumericTypeOf(FieldType type) {
    const auto entry = EntryValueTypeOf(type);
    if (!entry || *entry == masks::ValueType::Date || *entry == masks::ValueType::Text) {
        return std::nullopt;
    }
    return entry;
}

// The largest value of `digits` whole and `decimals` decimal positions: 999.99 for 3 and 2.
double LargestOf(int digits, int decimals) {
    return std::pow(10.0, digits) - std::pow(10.0, -decimals);
}

} // namespace

std::optional<masks::NumberRange> FieldRangeOf(const FieldSpec& field) {
    const auto type = NumericTypeOf(field.type);
    if (!type || field.designMask.empty()) {
        return std::nullopt;
    }
    try {
        const masks::NumericPicture picture(field.designMask);
        picture.CheckSuits(*type);
        const masks::NumberRange typeRange = masks::RangeOf(*type);
        const double highest =
            std::min(LargestOf(picture.WholeDigits(), picture.Decimals()), typeRange.highest);
        const double lowest = picture.AllowsSign() && typeRange.lowest < 0
                                  ? std::max(-highest, typeRange.lowest)
                                  : 0.0;
        return masks::NumberRange{lowest, highest};
    } catch (const masks::EBadPicture&) {
        return std::nullopt; // not a number picture: the type's own range is all there is
    }
}

std::optional<std::string> OutsideFieldRange(const FieldSpec& field, const FieldValue& value) {
    const auto range = FieldRangeOf(field);
    if (!range) {
        return std::nullopt;
    }
    const masks::NumericPicture picture(field.designMask);
    // What the field shows is rounded to its decimals: a single's 99.9999 (99.99990081...)
    // is the 99.9999 it shows, 999,999,999.995 would show a digit more than the mask has.
    const double half = 0.5 * std::pow(10.0, -picture.Decimals());
    const double number = AsDouble(value);
    if (number > range->lowest - half && number < range->highest + half) {
        return std::nullopt;
    }
    return picture.RangeMessage(*NumericTypeOf(field.type), masks::NumberConventions{});
}

void RequireInFieldRange(const FieldSpec& field, const FieldValue& value, std::string_view place) {
    if (auto range = OutsideFieldRange(field, value)) {
        throw codec::EValueOutOfRange(ShownCaption(field.prompt), ValueText(value),
                                      std::move(*range), std::string(place));
    }
}

std::string ValueText(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, Choice>) {
                return std::to_string(v.index);
            } else if constexpr (std::is_same_v<T, Date>) {
                return std::to_string(v.day);
            } else {
                char text[64];
                const auto result = std::to_chars(text, text + sizeof text, v);
                return std::string(text, result.ptr);
            }
        },
        value);
}

} // namespace quarvex::framework
