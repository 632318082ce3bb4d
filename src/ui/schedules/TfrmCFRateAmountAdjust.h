#pragma once

#include "calculators/series/EditableRows.h"
#include "ui/dialogs/ValueListDialog.h"

#include <memory>
#include <vector>

namespace quarvex::ui {

// "Amount Adjust" and "Rate Adjust": the amount, or the rate, of the schedule's first row and
// of each row a year on (the anniversaries of the start), one entry each, on a private copy of
// the rows. An entry changes its own row only. "Copy" copies a value into a range of rows
// (from the row of the entry last chosen to the last row) and shows the entries again. OK
// hands the copy back; Cancel drops it.
class TfrmCFRateAmountAdjust : public ValueListDialog {
    Q_OBJECT
public:
    TfrmCFRateAmountAdjust(const calculators::series::EditableRows& rows, bool rates, UiContext& ui,
                           QWidget* parent = nullptr);
    ~TfrmCFRateAmountAdjust() override;

    const calculators::series::EditableRows& Rows() const { return *rows_; }
    // The schedule's row of each entry.
    const std::vector<std::size_t>& Listed() const { return listed_; }

    void CopyEntries() override;

protected:
    void TakeEntries() override;

private:
    void ShowEntries();

    std::unique_ptr<calculators::series::EditableRows> rows_;
    bool rates_ = false;
    std::vector<std::size_t> listed_;
};

} // namespace quarvex::ui
