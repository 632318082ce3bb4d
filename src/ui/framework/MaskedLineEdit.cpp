#include "ui/framework/MaskedLineEdit.h"

#include "framework/masks/TypedNumber.h"
#include "platform/Messages.h"
#include "ui/framework/MaskValidator.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/QtText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

namespace quarvex::ui {

MaskedLineEdit::MaskedLineEdit(std::optional<masks::EntryMask> mask, framework::FieldType type,
                               const masks::NumberConventions& conventions, Messages& messages,
                               QWidget* parent)
    : QLineEdit(parent), text_(std::move(mask), type), conventions_(conventions),
      messages_(messages), value_(framework::ZeroValue(type)) {
    if (const masks::EntryMask* entryMask = text_.Mask()) {
        setValidator(new MaskValidator(
            *entryMask, [this](const QString& text) { OnRefused(text); }, this));
        if (masks::IsNumeric(entryMask->Type())) {
            setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    connect(this, &QLineEdit::textEdited, this, &MaskedLineEdit::OnTextEdited);
    SetValue(value_);
}

MaskedLineEdit::~MaskedLineEdit() = default;

void MaskedLineEdit::SetValue(const framework::FieldValue& value) {
    value_ = value;
    valid_ = value;
    // A value set by the program is shown as it is, even one wider than the picture; the
    // keystroke check must not take it for the user's typing.
    settingValue_ = true;
    setText(text_.Format(value));
    settingValue_ = false;
    setCursorPosition(0);
}

std::optional<std::string> MaskedLineEdit::Commit() {
    // Text the program showed and the user left as it was is the program's value, even one
    // the picture could not take typed (a negative number of days between two dates): the
    // calculation says what is wrong with it, in its own words.
    if (text() == text_.Format(valid_)) {
        if (!(value_ == valid_)) {
            value_ = valid_;
            emit ValueEdited(value_);
        }
        return std::nullopt;
    }
    std::string error;
    const auto value = text_.Read(text(), &error);
    if (!value) {
        // The text stays as typed, selected for correction; the value is the last valid one,
        // never what a part of the typing happened to make.
        selectAll();
        if (!(value_ == valid_)) {
            value_ = valid_;
            emit ValueEdited(value_);
        }
        return entryName_.isEmpty() ? error : ToStdString(entryName_) + ": " + error;
    }
    SetValue(*value);
    return std::nullopt;
}

void MaskedLineEdit::SetEntryName(const QString& name) {
    entryName_ = name;
}

void MaskedLineEdit::SetResultField(bool result) {
    setReadOnly(result);
    setFocusPolicy(result ? Qt::ClickFocus : Qt::StrongFocus);
    // A result reads as the program's, not as a box to type in: the window's colour behind
    // it, as the platform shows read-only text.
    QPalette shown = QApplication::palette(this);
    if (result) {
        shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    }
    setPalette(shown);
}

void MaskedLineEdit::OnTextEdited(const QString& text) {
    if (const auto value = text_.Read(text, nullptr)) {
        value_ = *value;
    } else if (Mask() != nullptr && !Mask()->AcceptsPartial(ToStdString(text))) {
        // Text that can no longer become a value (a month 13, a tenth digit of an amount)
        // leaves the last valid value in force until it is put right.
        value_ = valid_;
    }
    emit ValueEdited(value_);
}

void MaskedLineEdit::OnRefused(const QString&) {
    // Only characters that belong in no number or date are refused as they are typed (what
    // is wrong with a number or a date is said when the field is left).
    if (!settingValue_ && !isReadOnly()) {
        QApplication::beep();
    }
}

void MaskedLineEdit::ShowLater(const std::string& message) {
    // Refusals come in the middle of the line edit's key handling; the message box waits
    // until that is over. One message at a time.
    if (messagePending_) {
        return;
    }
    messagePending_ = true;
    QTimer::singleShot(0, this, [this, message] {
        messagePending_ = false;
        {
            const MessageOwner owner(this);
            messages_.Show(message, MessageIcon::Error, MessageButtons::Ok);
        }
        // Back to the field at fault, its text selected for correction.
        if (isVisible() && isEnabled()) {
            window()->activateWindow();
            setFocus(Qt::OtherFocusReason);
            selectAll();
        }
    });
}

void MaskedLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Leaving for another window or a menu is not leaving the field.
    if (readByView_ || isReadOnly() || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason) {
        return;
    }
    if (const auto error = Commit()) {
        ShowLater(*error);
    }
    emit Left();
}

} // namespace quarvex::ui
