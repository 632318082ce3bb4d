#pragma once

#include "finance/cashflow/RowRange.h"
#include "ui/dialogs/RangeCopyDialog.h"

#include <functional>

namespace quarvex::ui {

// "Amount Copy" and its variants: an amount growing by a percentage from one row to the next,
// copied into a range of a schedule's rows. The schedule's range editor does the writing.
class TfrmFVCFAmountCopy : public RangeCopyDialog {
    Q_OBJECT
public:
    enum class Variant {
        Amount,       // "Amount Copy", "Amount:"
        Advance,      // "Advance Copy", "Advance:"
        ExtraPayment, // "Extra Payment Copy:", "Extra Amount:"
    };
    using Writer = std::function<void(const editing::AmountCopy&)>;

    // Opens on `initial`; OK passes the edited copy to `write`, which raises ERangeCopy (or
    // another error) with the text to show when it refuses.
    TfrmFVCFAmountCopy(Variant variant, const editing::AmountCopy& initial, Writer write,
                       UiContext& ui, QWidget* parent = nullptr);

    FieldEditor& AmountField() const { return *amount_; }
    FieldEditor& IncreaseField() const { return *increase_; }
    editing::AmountCopy Copy() const;

    // Shows the dialog modally; true when the copy was written.
    static bool Ask(Variant variant, const editing::AmountCopy& initial, Writer write,
                    UiContext& ui, QWidget* parent);

protected:
    void Apply() override;

private:
    Writer write_;
    FieldEditor* amount_ = nullptr;
    FieldEditor* increase_ = nullptr;
};

} // namespace quarvex::ui
