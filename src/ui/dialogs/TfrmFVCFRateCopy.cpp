#include "ui/dialogs/TfrmFVCFRateCopy.h"

#include <variant>

namespace quarvex::ui {

TfrmFVCFRateCopy::TfrmFVCFRateCopy(const editing::RateCopy& initial, Writer write, UiContext& ui,
                                   QWidget* parent)
    : RangeCopyDialog(QStringLiteral("Interest Rate Copy"), ui, parent), write_(std::move(write)) {
    setObjectName(QStringLiteral("TfrmFVCFRateCopy"));
    EditorSpec rate;
    rate.type = framework::FieldType::Single;
    rate.designMask = "##.####";
    rate.maskKind = masks::MaskKind::Rate;
    rate.helpContext = 351;
    rate_ = &AddField(QStringLiteral("Interest Rate (%): "), rate, "oedRate");
    rate_->SetValue(static_cast<float>(initial.rate));
    FinishLayout(initial.first, initial.last);
}

editing::RateCopy TfrmFVCFRateCopy::Copy() const {
    // A rate typed is a single, as the loan's own rate is: the rows it reaches then hold
    // exactly what a calculation at that rate gives them.
    return {static_cast<long double>(std::get<float>(rate_->Value())), First(), Last()};
}

void TfrmFVCFRateCopy::Apply() {
    write_(Copy());
}

bool TfrmFVCFRateCopy::Ask(const editing::RateCopy& initial, Writer write, UiContext& ui,
                           QWidget* parent) {
    TfrmFVCFRateCopy dialog(initial, std::move(write), ui, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace quarvex::ui
