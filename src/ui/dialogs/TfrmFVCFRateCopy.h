#pragma once

#include "finance/cashflow/RowRange.h"
#include "ui/dialogs/RangeCopyDialog.h"

#include <functional>

namespace quarvex::ui {

// "Interest Rate Copy": one rate copied into a range of a schedule's rows. The schedule's
// range editor does the writing.
class TfrmFVCFRateCopy : public RangeCopyDialog {
    Q_OBJECT
public:
    using Writer = std::function<void(const editing::RateCopy&)>;

    // Opens on `initial`; OK passes the edited copy to `write`, which raises ERangeCopy (or
    // another error) with the text to show when it refuses.
    TfrmFVCFRateCopy(const editing::RateCopy& initial, Writer write, UiContext& ui,
                     QWidget* parent = nullptr);

    FieldEditor& RateField() const { return *rate_; }
    editing::RateCopy Copy() const;

    // Shows the dialog modally; true when the copy was written.
    static bool Ask(const editing::RateCopy& initial, Writer write, UiContext& ui, QWidget* parent);

protected:
    void Apply() override;

private:
    Writer write_;
    FieldEditor* rate_ = nullptr;
};

} // namespace quarvex::ui
