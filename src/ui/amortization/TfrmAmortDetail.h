#pragma once

#include "amortization/editing/PeriodDetail.h"
#include "amortization/schedule/TAmortSchedule.h"
#include "ui/dialogs/RowStepDialog.h"
#include "ui/framework/FieldEditor.h"

#include <array>
#include <memory>

class QCheckBox;
class QPushButton;

namespace quarvex::ui {

struct UiContext;

// "Period Details": one row of the schedule at a time, over a private copy of the rows. The
// payment, extra payment, rate, accrual rate and advance can be typed or copied over a range
// of rows, the "Calculate Payment this Period" flag set or cleared; Prior and Next (by row or
// by year) keep what was typed. OK writes those six fields of every row into the schedule,
// Cancel nothing. Nothing is recalculated here.
class TfrmAmortDetail : public RowStepDialog {
    Q_OBJECT
public:
    // The fields, in the window's order.
    enum Field {
        PmtNo,
        Date,
        Payment,
        ExtraPmt,
        Principal,
        Interest,
        Balance,
        Rate,
        PeriodRate,
        DailyRate,
        AccruedRate,
        AccruedInt,
        RunningPmt,
        RunningPrincipal,
        RunningInt,
        RunningAccruedInt,
        Advance,
        kFieldCount
    };
    // The copy buttons beside the editable fields.
    enum CopyButton { CopyPayment, CopyExtraPmt, CopyRate, CopyAccruedRate, CopyAdvance };

    // Not `editable` (a schedule that cannot be recalculated, as a Rule-of-78s loan's), every
    // field is shown only: the rows can be read, not changed.
    TfrmAmortDetail(const amortization::TAmortSchedule& schedule, std::size_t index, UiContext& ui,
                    QWidget* parent = nullptr, bool editable = true);
    ~TfrmAmortDetail() override;

    bool Editable() const { return editable_; }

    // Opens the window on row `index`; on OK writes the edited fields into `schedule` and
    // returns true. Not `editable`, it only shows the rows and returns false.
    static bool Edit(amortization::TAmortSchedule& schedule, std::size_t index, UiContext& ui,
                     QWidget* parent, bool editable = true);

    const amortization::editing::PeriodDetail& Detail() const { return detail_; }
    FieldEditor& Editor(Field field) const { return *editors_.at(field); }
    QCheckBox* AccruedEqualsRate() const { return accruedEqualsRate_; }
    QCheckBox* CalcPmt() const { return calcPmt_; }
    QPushButton* Copy(CopyButton button) const { return copyButtons_.at(button); }

    // The copy buttons: the range dialog from the shown value and the current row.
    void CopyOver(CopyButton button);

protected:
    bool StoreShown() override;
    void Step(bool forward, bool byYear) override;
    void ShowRow() override;

private:
    void BuildFields();
    void BuildButtons();
    void SetAccrualFollowsRate(bool on);

    UiContext& ui_;
    bool editable_;
    amortization::editing::PeriodDetail detail_;
    // What the editable fields showed, to tell a typed value from one left as it was.
    amortization::editing::EditableFields shown_;
    std::array<std::unique_ptr<FieldEditor>, kFieldCount> editors_;
    std::array<QPushButton*, 5> copyButtons_{};
    QCheckBox* accruedEqualsRate_ = nullptr;
    QCheckBox* calcPmt_ = nullptr;
};

} // namespace quarvex::ui
