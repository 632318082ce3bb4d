#pragma once

#include "calculators/series/EditableRows.h"
#include "calculators/series/RowCursor.h"
#include "ui/dialogs/RowStepDialog.h"
#include "ui/framework/FieldEditor.h"

#include <memory>
#include <vector>

class QCheckBox;
class QPushButton;

namespace quarvex::ui {

// "Period Detail": one row of a schedule at a time, from a private copy of its rows. The
// amount and, where the schedule has one, the rate may be typed or copied into a range of
// rows (the "..." beside each); "Prior" and "Next" store what is shown and move a row, or a
// year with "Move by &Year". OK stores the row shown and hands the copy back; Cancel drops it.
class TfrmCFDetail : public RowStepDialog {
    Q_OBJECT
public:
    TfrmCFDetail(const calculators::series::EditableRows& rows, std::size_t index, UiContext& ui,
                 QWidget* parent = nullptr);
    ~TfrmCFDetail() override;

    // The copy with what was typed and copied into it.
    const calculators::series::EditableRows& Rows() const { return *rows_; }
    std::size_t Index() const { return cursor_.Index(); }
    FieldEditor& Field(std::size_t detail) const { return *editors_.at(detail); }
    // The "..." beside the amount or the rate; null when the rows have no rate.
    QPushButton* CopyButton(calculators::series::EditRole role) const;

    void CopyOver(calculators::series::EditRole role);

protected:
    bool StoreShown() override;
    void Step(bool forward, bool byYear) override;
    void ShowRow() override;

private:
    void BuildFields();
    void BuildButtons();
    std::size_t DetailOf(calculators::series::EditRole role) const;

    UiContext& ui_;
    std::unique_ptr<calculators::series::EditableRows> rows_;
    calculators::series::RowCursor cursor_;
    std::vector<std::unique_ptr<FieldEditor>> editors_;
    QPushButton* copyAmount_ = nullptr;
    QPushButton* copyRate_ = nullptr;
};

} // namespace quarvex::ui
