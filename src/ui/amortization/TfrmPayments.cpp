#include "ui/amortization/TfrmPayments.h"

#include "amortization/editing/EditingTexts.h"
#include "ui/dialogs/ScheduleEditorSpecs.h"
#include "ui/dialogs/TfrmFVCFAmountCopy.h"

#include <variant>

namespace quarvex::ui {

namespace {

using amortization::editing::AdjustMode;
using amortization::editing::PaymentKind;

constexpr int kPaymentsHelp = 345;

QString Caption(AdjustMode mode, PaymentKind kind) {
    return QString::fromLatin1(kind == PaymentKind::Regular ? "Regular Payment" : "Extra Payment") +
           QStringLiteral(" - ") +
           QString::fromLatin1(mode == AdjustMode::Periodic ? "Periodic Adjustment"
                                                            : "Annual Adjustment");
}

std::vector<std::string> Labels(const amortization::TAmortSchedule& schedule,
                                const amortization::editing::PaymentValues& values) {
    std::vector<std::string> labels;
    for (std::size_t entry = 0; entry < values.Count(); ++entry) {
        labels.push_back(amortization::editing::EntryLabel(schedule[values.RowOf(entry)]));
    }
    return labels;
}

} // namespace

TfrmPayments::TfrmPayments(const amortization::TAmortSchedule& schedule, AdjustMode mode,
                           PaymentKind kind, UiContext& ui, QWidget* parent)
    : ValueListDialog(Caption(mode, kind), kPaymentsHelp, schedule_fields::Money(kPaymentsHelp), ui,
                      parent),
      values_(schedule, mode, kind) {
    setObjectName(QStringLiteral("TfrmPayments"));
    SetLabels(Labels(schedule, values_));
    ShowValues();
}

void TfrmPayments::ShowValues() {
    std::vector<framework::FieldValue> shown;
    shown.reserve(values_.Count());
    for (std::size_t entry = 0; entry < values_.Count(); ++entry) {
        shown.emplace_back(values_.Value(entry));
    }
    ValueListDialog::ShowValues(shown);
}

void TfrmPayments::TakeEntries() {
    for (std::size_t entry = 0; entry < values_.Count(); ++entry) {
        values_.SetValue(entry, std::get<double>(EntryValue(entry)));
    }
}

void TfrmPayments::CopyEntries() {
    if (values_.Count() == 0) {
        return;
    }
    const int count = static_cast<int>(values_.Count());
    FinishTyping();
    TfrmFVCFAmountCopy::Ask(
        TfrmFVCFAmountCopy::Variant::Amount, {values_.Value(0), 0, 1, count},
        [this](const editing::AmountCopy& copy) {
            TakeEntries(); // what was typed so far stays
            values_.Copy(copy);
        },
        ui_, this);
    ShowValues();
}

} // namespace quarvex::ui
