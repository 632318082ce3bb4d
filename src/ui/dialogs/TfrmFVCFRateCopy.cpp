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
    // The rate as typed, a single as every rate field holds it; the schedule's range editor
    // takes it as its rows keep their rates.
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
