#include "ui/framework/FieldText.h"

#include "ui/framework/FieldEntry.h"
#include "ui/platform/QtText.h"

namespace quarvex::ui {

QString FieldText::Format(const framework::FieldValue& value) const {
    if (!mask_) {
        const auto* text = std::get_if<std::string>(&value);
        return text ? ToQString(*text) : QString();
    }
    return ToQString(mask_->Format(ToEntryValue(value)));
}

std::optional<framework::FieldValue> FieldText::Read(const QString& text,
                                                     std::string* error) const {
    const std::string typed = ToStdString(text);
    if (!mask_) {
        return framework::FieldValue(typed);
    }
    const auto parsed = mask_->Parse(typed);
    if (!parsed.Ok()) {
        if (error != nullptr) {
            *error = mask_->Refusal(typed);
        }
        return std::nullopt;
    }
    auto value = ToFieldValue(*parsed.value, type_);
    if (!value && error != nullptr) {
        *error = "The value does not fit this field.";
    }
    return value;
}

} // namespace quarvex::ui
