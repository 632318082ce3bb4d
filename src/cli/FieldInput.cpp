#include "cli/FieldInput.h"

#include "cli/DateArgument.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/buffer/NumberText.h"
#include "framework/buffer/ValueConversion.h"
#include "framework/dates/DateText.h"
#include "framework/masks/KnownPictures.h"
#include "framework/text/SameName.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace quarvex::cli {

namespace {

using framework::FieldType;
using framework::FieldValue;

using framework::ParseNumberText;

FieldInput ParseChoice(const framework::FieldSpec& field, std::string_view text,
                       std::string_view who) {
    for (std::size_t i = 0; i < field.list.size(); ++i) {
        if (framework::SameName(field.list[i], text)) {
            return FieldValue(framework::Choice{static_cast<std::int32_t>(i)});
        }
    }
    const auto index = ParseNumberText(text);
    if (index && std::trunc(*index) == *index && *index >= 0 &&
        *index < static_cast<double>(field.list.size())) {
        return FieldValue(framework::Choice{static_cast<std::int32_t>(*index)});
    }
    std::string items;
    for (std::size_t i = 0; i < field.list.size(); ++i) {
        items +=
            (i == 0 ? "" : ", ") + std::to_string(i) + " \"" + std::string(field.list[i]) + "\"";
    }
    return std::string("'") + std::string(text) + "' is not an entry of " + std::string(who) +
           ": " + items;
}

// Characters of UTF-8 text: every byte but those that continue a character.
std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The decimals a number field shows (its design mask's), when it has a number mask and takes
// fractions at all.
std::optional<int> ShownDecimals(const framework::FieldSpec& field) {
    if (field.designMask.empty() || field.type == FieldType::Int16 ||
        field.type == FieldType::Int32) {
        return std::nullopt;
    }
    const masks::NumericPicture* picture = masks::KnownNumericPicture(field.designMask);
    return picture == nullptr ? std::nullopt : std::optional(picture->Decimals());
}

// Whether the number is one its field shows exactly: written with the field's decimals, it
// reads back as itself (10000.005 shows as 10000.00 with two).
bool Shows(double number, int decimals) {
    char text[512];
    const auto written =
        std::to_chars(text, text + sizeof text, number, std::chars_format::fixed, decimals);
    double back = 0;
    return written.ec == std::errc() &&
           std::from_chars(text, written.ptr, back).ec == std::errc() && back == number;
}

} // namespace

FieldInput ParseFieldInput(const framework::FieldSpec& field, std::string_view text) {
    return ParseFieldInput(field, text, field.Name());
}

FieldInput ParseFieldInput(const framework::FieldSpec& field, std::string_view text,
                           std::string_view who) {
    switch (field.type) {
    case FieldType::Choice:
        return ParseChoice(field, text, who);
    case FieldType::Date: {
        auto date = ReadDateArgument(who, text);
        if (auto* problem = std::get_if<std::string>(&date)) {
            return std::move(*problem);
        }
        return FieldValue(framework::Date{std::get<dates::DayNumber>(date)});
    }
    case FieldType::Text:
        if (const std::size_t length = Characters(text);
            field.maxLength != 0 && length > field.maxLength) {
            return std::string(who) + " takes at most " + std::to_string(field.maxLength) +
                   " characters, not " + std::to_string(length);
        }
        return FieldValue(std::string(text));
    default:
        break;
    }
    auto number = ParseNumberText(text);
    if (number && *number == 0) {
        number = 0.0; // "-0" is zero, which shows no sign
    }
    const auto value =
        number ? framework::ConvertValue(FieldValue(*number), field.type) : std::nullopt;
    if (!value) {
        return std::string(who) + " takes " + framework::WhatTheFieldTakes(field.type, field.list) +
               ", not '" + std::string(text) + "'";
    }
    if (const auto decimals = ShownDecimals(field); decimals && !Shows(*number, *decimals)) {
        return std::string(who) + " takes at most " + std::to_string(*decimals) +
               " decimals, as its field shows it, not '" + std::string(text) + "'";
    }
    return *value;
}

std::string DescribeValue(const framework::FieldSpec& field, const FieldValue& value) {
    return std::visit(
        [&field](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, framework::Choice>) {
                return framework::FitsField(FieldValue(v), FieldType::Choice, field.list)
                           ? std::string(field.list[v.index])
                           : std::to_string(v.index);
            } else if constexpr (std::is_same_v<T, framework::Date>) {
                return v.day == dates::kNoDate ? std::string("none") : dates::FormatIsoDate(v.day);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                char text[64];
                const auto result = std::to_chars(text, text + sizeof text, v);
                return std::string(text, result.ptr);
            }
        },
        value);
}

std::string_view TypeName(FieldType type) {
    switch (type) {
    case FieldType::Double:
        return "double";
    case FieldType::Single:
        return "single";
    case FieldType::Extended:
        return "extended";
    case FieldType::Int16:
        return "int16";
    case FieldType::Int32:
        return "int32";
    case FieldType::Choice:
        return "list";
    case FieldType::Date:
        return "date";
    case FieldType::Text:
        break;
    }
    return "text";
}

} // namespace quarvex::cli
