#include "ui/framework/PromptValidator.h"

#include "base/Windows1252.h"
#include "ui/platform/QtText.h"

namespace quarvex::ui {

PromptValidator::PromptValidator(std::size_t capacity, QObject* parent)
    : QValidator(parent), capacity_(capacity) {}

QValidator::State PromptValidator::validate(QString& input, int&) const {
    const std::string text = ToStdString(input);
    return codec::IsStorableAsWindows1252(text) &&
                   codec::Utf8ToWindows1252(text).size() <= capacity_
               ? Acceptable
               : Invalid;
}

} // namespace quarvex::ui
