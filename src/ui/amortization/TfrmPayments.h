#pragma once

#include "amortization/editing/PaymentValues.h"
#include "ui/dialogs/ValueListDialog.h"

namespace quarvex::ui {

// "Payment Values": the regular or extra payments of the schedule's rows, one entry per row
// (periodic) or per calendar year (annual). The entries work on the list's own values; the
// caller applies the list to the schedule after OK (PaymentValues::ApplyTo).
class TfrmPayments : public ValueListDialog {
    Q_OBJECT
public:
    // Raises EAnnualPeriod before anything shows when an annual list is too long.
    TfrmPayments(const amortization::TAmortSchedule& schedule,
                 amortization::editing::AdjustMode mode, amortization::editing::PaymentKind kind,
                 UiContext& ui, QWidget* parent = nullptr);

    const amortization::editing::PaymentValues& Values() const { return values_; }
    void CopyEntries() override;

protected:
    void TakeEntries() override;

private:
    void ShowValues();

    amortization::editing::PaymentValues values_;
};

} // namespace quarvex::ui
