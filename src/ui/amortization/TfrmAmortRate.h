#pragma once

#include "amortization/editing/RateValues.h"
#include "ui/dialogs/ValueListDialog.h"

class QCheckBox;

namespace quarvex::ui {

// "Rate Values": the rates or accrual rates of the schedule's rows, one entry per row
// (periodic) or per calendar year from a start row (annual). Regular rates offer "Accrued
// Rate Equals Rate", kept in the settings ("Amort Rate Adjust"). The caller applies the list
// after OK (RateValues::ApplyTo with AccrualFollows()).
class TfrmAmortRate : public ValueListDialog {
    Q_OBJECT
public:
    // Raises EAnnualPeriod before anything shows when an annual list is too long.
    TfrmAmortRate(const amortization::TAmortSchedule& schedule,
                  amortization::editing::AdjustMode mode, amortization::editing::RateKind kind,
                  std::size_t startRow, UiContext& ui, QWidget* parent = nullptr);

    const amortization::editing::RateValues& Values() const { return values_; }
    QCheckBox* AccruedEqualsRate() const { return accruedEqualsRate_; }
    bool AccrualFollows() const;
    void CopyEntries() override;

protected:
    void TakeEntries() override;

private:
    void ShowValues();
    void ShowAccrualRates();
    void ReadEntries();

    amortization::editing::RateValues values_;
    // The rates shown, to tell a typed rate from one left as it was.
    std::vector<float> shown_;
    QCheckBox* accruedEqualsRate_ = nullptr;
};

} // namespace quarvex::ui
