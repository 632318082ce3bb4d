#include "ui/dialogs/TfrmFVCFAmountCopy.h"

namespace quarvex::ui {

namespace {

constexpr int kAmountHelp = 57;
constexpr int kIncreaseHelp = 351;

struct Captions {
    const char* caption;
    const char* amount;
};

Captions CaptionsOf(TfrmFVCFAmountCopy::Variant variant) {
    switch (variant) {
    case TfrmFVCFAmountCopy::Variant::Advance:
        return {"Advance Copy", "Advance:"};
    case TfrmFVCFAmountCopy::Variant::ExtraPayment:
        return {"Extra Payment Copy:", "Extra Amount:"};
    case TfrmFVCFAmountCopy::Variant::Amount:
        break;
    }
    return {"Amount Copy", "Amount:"};
}

} // namespace

TfrmFVCFAmountCopy::TfrmFVCFAmountCopy(Variant variant, const editing::AmountCopy& initial,
                                       Writer write, UiContext& ui, QWidget* parent)
    : RangeCopyDialog(QString::fromLatin1(CaptionsOf(variant).caption), ui, parent),
      write_(std::move(write)) {
    setObjectName(QStringLiteral("TfrmFVCFAmountCopy"));
    EditorSpec amount;
    amount.type = framework::FieldType::Double;
    amount.designMask = "$###,###,###.##";
    amount.maskKind = masks::MaskKind::Money;
    amount.helpContext = kAmountHelp;
    amount_ = &AddField(QString::fromLatin1(CaptionsOf(variant).amount), amount, "oedAmount");
    EditorSpec increase;
    increase.type = framework::FieldType::Double;
    increase.designMask = "##.##";
    increase.maskKind = masks::MaskKind::Rate;
    increase.helpContext = kIncreaseHelp;
    increase_ = &AddField(QStringLiteral("Annual Increase (%): "), increase, "oedIncrease");
    amount_->SetValue(initial.value);
    increase_->SetValue(initial.increase);
    FinishLayout(initial.first, initial.last);
}

editing::AmountCopy TfrmFVCFAmountCopy::Copy() const {
    return {framework::AsDouble(amount_->Value()), framework::AsDouble(increase_->Value()), First(),
            Last()};
}

void TfrmFVCFAmountCopy::Apply() {
    write_(Copy());
}

bool TfrmFVCFAmountCopy::Ask(Variant variant, const editing::AmountCopy& initial, Writer write,
                             UiContext& ui, QWidget* parent) {
    TfrmFVCFAmountCopy dialog(variant, initial, std::move(write), ui, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace quarvex::ui
