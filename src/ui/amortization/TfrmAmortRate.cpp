#include "ui/amortization/TfrmAmortRate.h"

#include "amortization/editing/EditableFields.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/store/RegIni.h"
#include "ui/dialogs/ScheduleEditorSpecs.h"
#include "ui/dialogs/TfrmFVCFRateCopy.h"
#include "ui/platform/UiContext.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <variant>

namespace quarvex::ui {

namespace {

using amortization::editing::AdjustMode;
using amortization::editing::RateKind;

constexpr int kRatesHelp = 313;
constexpr std::string_view kRateAdjustKey = "Amort Rate Adjust";
constexpr std::string_view kAccruedEqualValue = "cbxAccruedEqualRate";

QString Caption(AdjustMode mode, RateKind kind) {
    return QString::fromLatin1(kind == RateKind::Regular ? "Regular Rate" : "Accrual Rate") +
           QStringLiteral(" - ") +
           QString::fromLatin1(mode == AdjustMode::Periodic ? "Periodic Adjustment"
                                                            : "Annual Adjustment");
}

std::string RateAdjustKey() {
    return std::string(framework::settings_keys::kRootKey) + "\\" + std::string(kRateAdjustKey);
}

} // namespace

TfrmAmortRate::TfrmAmortRate(const amortization::TAmortSchedule& schedule, AdjustMode mode,
                             RateKind kind, std::size_t startRow, UiContext& ui, QWidget* parent)
    : ValueListDialog(Caption(mode, kind), kRatesHelp, schedule_fields::Rate(kRatesHelp), ui,
                      parent),
      values_(schedule, mode, kind, startRow) {
    setObjectName(QStringLiteral("TfrmAmortRate"));
    std::vector<std::string> labels;
    labels.reserve(values_.Count());
    for (std::size_t entry = 0; entry < values_.Count(); ++entry) {
        labels.push_back(amortization::editing::EntryLabel(schedule[values_.RowOf(entry)]));
    }
    SetLabels(labels);
    ShowValues();

    accruedEqualsRate_ = new QCheckBox(QStringLiteral("Accrued Rate Equals Rate"), this);
    accruedEqualsRate_->setObjectName(QString::fromLatin1(kAccruedEqualValue.data()));
    accruedEqualsRate_->setVisible(kind == RateKind::Regular);
    framework::RegIni& store = ui_.buffers.store;
    store.SetCurSubKey(RateAdjustKey());
    accruedEqualsRate_->setChecked(kind == RateKind::Regular &&
                                   store.ReadBoolean(kAccruedEqualValue, false));
    connect(accruedEqualsRate_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            ShowAccrualRates();
        }
    });
    Extras()->addWidget(accruedEqualsRate_);
}

bool TfrmAmortRate::AccrualFollows() const {
    return values_.Kind() == RateKind::Regular && accruedEqualsRate_->isChecked();
}

void TfrmAmortRate::ShowValues() {
    shown_.clear();
    shown_.reserve(values_.Count());
    std::vector<framework::FieldValue> shown;
    shown.reserve(values_.Count());
    for (std::size_t entry = 0; entry < values_.Count(); ++entry) {
        shown_.push_back(static_cast<float>(values_.Value(entry)));
        shown.emplace_back(shown_.back());
    }
    ValueListDialog::ShowValues(shown);
}

void TfrmAmortRate::ShowAccrualRates() {
    std::vector<framework::FieldValue> shown;
    shown.reserve(values_.Count());
    for (std::size_t entry = 0; entry < values_.Count(); ++entry) {
        shown.emplace_back(static_cast<float>(values_.AccrualRateOf(entry)));
    }
    ValueListDialog::ShowValues(shown);
}

void TfrmAmortRate::ReadEntries() {
    for (std::size_t entry = 0; entry < values_.Count(); ++entry) {
        const float typed = std::get<float>(EntryValue(entry));
        if (typed != shown_[entry]) { // a rate left as shown keeps the row's own precision
            values_.SetValue(entry, amortization::editing::TypedRate(typed));
        }
    }
}

void TfrmAmortRate::TakeEntries() {
    ReadEntries();
    if (values_.Kind() == RateKind::Regular) {
        framework::RegIni& store = ui_.buffers.store;
        store.SetCurSubKey(RateAdjustKey());
        framework::RegIni::Batch batch(store);
        store.WriteBoolean(kAccruedEqualValue, accruedEqualsRate_->isChecked());
        batch.Commit();
    }
}

void TfrmAmortRate::CopyEntries() {
    if (values_.Count() == 0) {
        return;
    }
    const int count = static_cast<int>(values_.Count());
    FinishTyping();
    TfrmFVCFRateCopy::Ask(
        {values_.Value(0), 1, count},
        [this](const editing::RateCopy& copy) {
            ReadEntries(); // what was typed so far stays
            values_.Copy(copy);
        },
        ui_, this);
    ShowValues();
}

} // namespace quarvex::ui
