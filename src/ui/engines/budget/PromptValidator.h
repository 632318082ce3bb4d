#pragma once

#include <QValidator>

namespace quarvex::ui {

// A category's prompt as typed: at most 30 characters, each one a budget file can keep.
class PromptValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace quarvex::ui
