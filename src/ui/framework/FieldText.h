#pragma once

#include "framework/buffer/FieldValue.h"
#include "framework/masks/EntryMask.h"

#include <QString>

#include <optional>
#include <string>

namespace quarvex::ui {

// An entry field's text and its value, both ways through the field's picture: the text a
// value shows as, and the value a text reads as. Without a picture the text is the value (a
// plain text field).
class FieldText {
public:
    FieldText(std::optional<masks::EntryMask> mask, framework::FieldType type)
        : mask_(std::move(mask)), type_(type) {}

    QString Format(const framework::FieldValue& value) const;
    // The value of `text`; nothing when it is none, with the message that says what the field
    // takes in `error` (when given).
    std::optional<framework::FieldValue> Read(const QString& text, std::string* error) const;

    const masks::EntryMask* Mask() const { return mask_ ? &*mask_ : nullptr; }
    framework::FieldType Type() const { return type_; }

private:
    std::optional<masks::EntryMask> mask_;
    framework::FieldType type_;
};

} // namespace quarvex::ui
