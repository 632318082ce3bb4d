#include "framework/buffer/FieldRange.h"

#include "framework/buffer/FieldValueType.h"
#include "framework/masks/KnownPictures.h"
#include "framework/masks/NumberConventions.h"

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

// The field's number picture and the type it carries; nothing for a field without one (or
// whose mask is not a number picture of its type: the type's own range is all there is).
std::optional<std::pair<const masks::NumericPicture*, masks::ValueType>>
PictureOf(const FieldSpec& field) {
    const auto type = NumericTypeOf(field.type);
    if (!type || field.designMask.empty()) {
        return std::nullopt;
    }
    const masks::NumericPicture* picture = masks::KnownNumericPicture(field.designMask);
    if (picture == nullptr || !picture->Suits(*type)) {
        return std::nullopt;
    }
    return std::make_pair(picture, *type);
}

} // namespace

std::optional<masks::NumberRange> FieldRangeOf(const FieldSpec& field) {
    const auto picture = PictureOf(field);
    if (!picture) {
        return std::nullopt;
    }
    return picture->first->Range(picture->second);
}

std::optional<std::string> OutsideFieldRange(const FieldSpec& field, const FieldValue& value) {
    const auto picture = PictureOf(field);
    if (!picture || picture->first->Shows(AsDouble(value), picture->second)) {
        return std::nullopt;
    }
    return picture->first->RangeMessage(picture->second, masks::NumberConventions{});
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
