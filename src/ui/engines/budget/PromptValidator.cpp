#include "ui/engines/budget/PromptValidator.h"

#include "engines/budget/BudgetCategories.h"
#include "framework/codec/Windows1252.h"
#include "ui/platform/QtText.h"

namespace quarvex::ui {

QValidator::State PromptValidator::validate(QString& input, int&) const {
    const std::string text = ToStdString(input);
    return codec::IsStorableAsWindows1252(text) &&
                   codec::Utf8ToWindows1252(text).size() <= engines::budget::kPromptCapacity
               ? Acceptable
               : Invalid;
}

} // namespace quarvex::ui
