#include "ui/schedules/TfrmCFRateAmountAdjust.h"

#include "calculators/series/RowCursor.h"
#include "ui/dialogs/ScheduleEditorSpecs.h"
#include "ui/dialogs/TfrmFVCFAmountCopy.h"
#include "ui/dialogs/TfrmFVCFRateCopy.h"
#include "ui/framework/HelpContext.h"

#include <QPushButton>

#include <cstdio>

namespace quarvex::ui {

namespace {

constexpr int kListHelp = 9712;
constexpr int kCopyHelp = 27;

// "13/2    03/15/2002": the row's label, then its date.
std::string EntryLabel(const calculators::series::EditableRows& rows, std::size_t row) {
    char label[32];
    std::snprintf(label, sizeof label, "%-8s%s", rows.Label(row).c_str(),
                  calculators::series::DateText(rows.Date(row)).c_str());
    return label;
}

} // namespace

TfrmCFRateAmountAdjust::TfrmCFRateAmountAdjust(const calculators::series::EditableRows& rows,
                                               bool rates, UiContext& ui, QWidget* parent)
    : ValueListDialog(
          rates ? QStringLiteral("Rate Adjust") : QStringLiteral("Amount Adjust"), kListHelp,
          rates ? schedule_fields::Rate(kListHelp) : schedule_fields::Money(kListHelp), ui, parent),
      rows_(rows.Clone()), rates_(rates), listed_(calculators::series::AnniversaryRows(*rows_)) {
    setObjectName(QStringLiteral("TfrmCFRateAmountAdjust"));
    std::vector<std::string> labels;
    for (const std::size_t row : listed_) {
        labels.push_back(EntryLabel(*rows_, row));
    }
    SetLabels(labels);
    if (auto* copy = findChild<QPushButton*>(QStringLiteral("btnCopy"))) {
        SetHelpContext(copy, kCopyHelp);
    }
    ShowEntries();
}

TfrmCFRateAmountAdjust::~TfrmCFRateAmountAdjust() = default;

void TfrmCFRateAmountAdjust::ShowEntries() {
    std::vector<framework::FieldValue> shown;
    shown.reserve(listed_.size());
    for (const std::size_t row : listed_) {
        if (rates_) {
            shown.emplace_back(static_cast<float>(rows_->Rate(row)));
        } else {
            shown.emplace_back(rows_->Amount(row));
        }
    }
    ShowValues(shown);
}

void TfrmCFRateAmountAdjust::TakeEntries() {
    for (std::size_t entry = 0; entry < EntryCount(); ++entry) {
        const std::size_t row = listed_[entry];
        const double value = framework::AsDouble(EntryValue(entry));
        if (!rates_) {
            rows_->SetAmount(row, value);
        } else if (static_cast<float>(rows_->Rate(row)) != static_cast<float>(value)) {
            rows_->SetRate(row, value); // a rate left as shown keeps the row's own precision
        }
    }
}

void TfrmCFRateAmountAdjust::CopyEntries() {
    if (listed_.empty() || !ReadEntries()) {
        return;
    }
    TakeEntries(); // what was typed so far stays
    // From the row of the entry last chosen to the last row of the schedule.
    const int from = static_cast<int>(listed_[std::min(ChosenEntry(), listed_.size() - 1)]) + 1;
    const int to = static_cast<int>(rows_->Count());
    if (rates_) {
        TfrmFVCFRateCopy::Ask(
            {static_cast<long double>(rows_->Rate(listed_.front())), from, to},
            [this](const editing::RateCopy& copy) { rows_->CopyRate(copy); }, ui_, this);
    } else {
        TfrmFVCFAmountCopy::Ask(
            TfrmFVCFAmountCopy::Variant::Amount, {rows_->Amount(listed_.front()), 0, from, to},
            [this](const editing::AmountCopy& copy) { rows_->CopyAmount(copy); }, ui_, this);
    }
    ShowEntries();
}

} // namespace quarvex::ui
