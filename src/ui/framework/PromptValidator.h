#pragma once

#include <QValidator>

#include <cstddef>

namespace quarvex::ui {

// A prompt the user renames an entry to, as typed: at most `capacity` characters, each one the
// calculators' data files can keep.
class PromptValidator : public QValidator {
    Q_OBJECT
public:
    PromptValidator(std::size_t capacity, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    std::size_t capacity_;
};

} // namespace quarvex::ui
