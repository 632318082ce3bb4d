#pragma once

#include "specialized/budget/BudgetCalendar.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace quarvex::ui {

class FieldEditor;
class MaskedLineEdit;
struct UiContext;

// The "Initial Cash" dialog: the cash on hand at the start of the year, for the cash flows of
// one type ("Projected Initial Cash"). OK keeps the amount for all twelve months of the type.
class TfrmInitialCash : public QDialog {
    Q_OBJECT
public:
    TfrmInitialCash(UiContext& ui, engines::budget::BudgetType type, double amount,
                    QWidget* parent = nullptr);
    ~TfrmInitialCash() override;

    MaskedLineEdit* AmountField() const { return amount_; }
    // The amount typed; nothing after a refusal (shown, the dialog stays open).
    std::optional<double> Amount();

    // Shows the dialog; the amount chosen, or nothing when it was cancelled.
    static std::optional<double> Ask(UiContext& ui, engines::budget::BudgetType type, double amount,
                                     QWidget* parent);

private:
    void Accept();

    UiContext& ui_;
    std::unique_ptr<FieldEditor> editor_;
    MaskedLineEdit* amount_ = nullptr;
};

} // namespace quarvex::ui
