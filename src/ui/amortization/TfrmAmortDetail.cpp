#include "ui/amortization/TfrmAmortDetail.h"

#include "amortization/editing/EditingTexts.h"
#include "base/Exception.h"
#include "platform/Help.h"
#include "platform/Messages.h"
#include "ui/dialogs/ScheduleEditorSpecs.h"
#include "ui/dialogs/TfrmFVCFAmountCopy.h"
#include "ui/dialogs/TfrmFVCFRateCopy.h"
#include "ui/framework/HelpContext.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/QtText.h"
#include "ui/platform/UiContext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <variant>

namespace quarvex::ui {

namespace {

using amortization::TTransRec;
using amortization::editing::EditableFields;
namespace fields = schedule_fields;

constexpr int kDetailHelp = 55;

struct FieldRow {
    const char* prompt;
    const char* name;
    EditorSpec spec;
    int copyButton; // -1: none
};

std::array<FieldRow, TfrmAmortDetail::kFieldCount> FieldRows() {
    using D = TfrmAmortDetail;
    return {{
        {"Period:", "oedPmtNo", fields::Label(), -1},
        {"Date:", "oedDate", fields::Date(kDetailHelp, true), -1},
        {"Payment: ", "OedPayment", fields::Money(kDetailHelp), D::CopyPayment},
        {"Extra Payment: ", "oedExtraPmt", fields::Money(kDetailHelp), D::CopyExtraPmt},
        {"Principal: ", "oedPrincipal", fields::Money(kDetailHelp, true), -1},
        {"Interest: ", "OedInterest", fields::Money(kDetailHelp, true), -1},
        {"Balance:", "oedBalance", fields::Money(kDetailHelp, true), -1},
        {"Rate (%):", "oedRate", fields::Rate(kDetailHelp), D::CopyRate},
        {"Periodic Rate (%):", "oedPeriodRate", fields::Rate(kDetailHelp, true), -1},
        {"Daily Rate (%):", "oedDailyRate", fields::Rate(kDetailHelp, true), -1},
        {"Accrual Rate (%):", "oedAccruedRate", fields::Rate(kDetailHelp), D::CopyAccruedRate},
        {"Accrued Interest:", "oedAccruedInt", fields::Money(kDetailHelp, true), -1},
        {"Running Payment:", "oedRunningPmt", fields::Money(kDetailHelp, true), -1},
        {"Running Principal:", "oedRunningPrincipal", fields::Money(kDetailHelp, true), -1},
        {"Running Interest:", "oedRunningInt", fields::Money(kDetailHelp, true), -1},
        {"Running Accrued Interest:", "oedfltRunningAccruedInt", fields::Money(kDetailHelp, true),
         -1},
        {"Advance:", "oedfltAdvance", fields::Money(kDetailHelp), D::CopyAdvance},
    }};
}

constexpr std::array<const char*, 5> kCopyButtonNames = {
    "btnCopyAmount", "btnExtraPmt", "btnCopyRate", "btnAccruedRate", "btnAdvance"};

float Shown(long double rate) {
    return static_cast<float>(rate);
}

double MoneyOf(const FieldEditor& editor) {
    return std::get<double>(editor.Value());
}

float RateOf(const FieldEditor& editor) {
    return std::get<float>(editor.Value());
}

// A rate typed replaces the row's; one left as shown keeps the row's own precision.
long double RateTyped(const FieldEditor& editor, long double was) {
    return RateOf(editor) == Shown(was) ? was : amortization::editing::TypedRate(RateOf(editor));
}

} // namespace

TfrmAmortDetail::TfrmAmortDetail(const amortization::TAmortSchedule& schedule, std::size_t index,
                                 UiContext& ui, QWidget* parent, bool editable)
    : RowStepDialog(parent), ui_(ui), editable_(editable), detail_(schedule, index) {
    setObjectName(QStringLiteral("TfrmAmortDetail"));
    setWindowTitle(QStringLiteral("Period Details"));
    setModal(true);
    SetHelpContext(this, kDetailHelp);
    BuildFields();
    BuildButtons();
    ShowRow();
}

TfrmAmortDetail::~TfrmAmortDetail() = default;

void TfrmAmortDetail::BuildFields() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const auto rows = FieldRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FieldRow& row = rows[i];
        EditorSpec spec = row.spec;
        spec.result = spec.result || !editable_;
        editors_[i] = std::make_unique<FieldEditor>(spec, ui_, this);
        QWidget* field = editors_[i]->Widget();
        field->setObjectName(QString::fromLatin1(row.name));
        auto* label = new QLabel(QString::fromLatin1(row.prompt), this);
        label->setBuddy(field);
        const int line = static_cast<int>(i);
        grid->addWidget(label, line, 0);
        grid->addWidget(field, line, 1);
        if (row.copyButton >= 0) {
            const auto which = static_cast<CopyButton>(row.copyButton);
            auto* button = new QPushButton(QStringLiteral("..."), this);
            button->setObjectName(QString::fromLatin1(kCopyButtonNames.at(which)));
            button->setToolTip(QStringLiteral("Copy to a range of periods"));
            button->setAutoDefault(false);
            button->setEnabled(editable_);
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) +
                                  16);
            connect(button, &QPushButton::clicked, this, [this, which] { CopyOver(which); });
            copyButtons_.at(which) = button;
            grid->addWidget(button, line, 2);
        }
    }
    layout->addLayout(grid);

    accruedEqualsRate_ = new QCheckBox(QStringLiteral("Accrued Rate Equals Annual Rate"), this);
    accruedEqualsRate_->setObjectName(QStringLiteral("cbxAccruedEqualRate"));
    calcPmt_ = new QCheckBox(QStringLiteral("Calculate Payment this Period"), this);
    calcPmt_->setObjectName(QStringLiteral("cbxCalcPmt"));
    for (QCheckBox* box : {accruedEqualsRate_, calcPmt_, MakeMoveByYear()}) {
        layout->addWidget(box);
    }
    accruedEqualsRate_->setEnabled(editable_);
    calcPmt_->setEnabled(editable_);
    connect(accruedEqualsRate_, &QCheckBox::toggled, this,
            [this](bool on) { SetAccrualFollowsRate(on); });
    // A payment typed is the user's: the recalculation keeps it.
    Editor(Payment).OnEdited(this,
                             [this](const framework::FieldValue&) { calcPmt_->setChecked(false); });
    Editor(Rate).OnEdited(this, [this](const framework::FieldValue& value) {
        if (accruedEqualsRate_->isChecked()) {
            Editor(AccruedRate).SetValue(value);
        }
    });
}

void TfrmAmortDetail::BuildButtons() {
    static_cast<QVBoxLayout*>(layout())->addLayout(
        StepButtons("&Prior", "&Next", ui_.help, kDetailHelp));
}

void TfrmAmortDetail::ShowRow() {
    const TTransRec& row = detail_.Current();
    shown_ = amortization::editing::EditableOf(row);
    Editor(PmtNo).SetValue(row.PmtNoYr);
    Editor(Date).SetValue(framework::Date{row.TransDate});
    Editor(Payment).SetValue(row.Pmt);
    Editor(ExtraPmt).SetValue(row.ExtraPmt);
    Editor(Principal).SetValue(row.Principal);
    Editor(Interest).SetValue(row.Interest);
    Editor(Balance).SetValue(row.PrinBal);
    Editor(Rate).SetValue(Shown(row.Rate));
    Editor(PeriodRate).SetValue(Shown(row.AccPerRt * 100));
    Editor(DailyRate).SetValue(Shown(row.AccDlyRt * 100));
    Editor(AccruedRate).SetValue(Shown(row.AccrualRt));
    Editor(AccruedInt).SetValue(row.AccruedInt);
    Editor(RunningPmt).SetValue(row.RunningPmt);
    Editor(RunningPrincipal).SetValue(row.RunningPrincipal);
    Editor(RunningInt).SetValue(row.RunningInt);
    Editor(RunningAccruedInt).SetValue(row.RunningAccruedInt);
    Editor(Advance).SetValue(row.Advance);
    {
        const QSignalBlocker quiet(accruedEqualsRate_);
        accruedEqualsRate_->setChecked(amortization::editing::AccrualEqualsRate(row));
    }
    SetAccrualFollowsRate(accruedEqualsRate_->isChecked());
    calcPmt_->setChecked(row.CalcPmt);
}

void TfrmAmortDetail::SetAccrualFollowsRate(bool on) {
    if (on) {
        Editor(AccruedRate).SetValue(Editor(Rate).Value());
    }
    Editor(AccruedRate).Widget()->setEnabled(!on);
    Copy(CopyAccruedRate)->setEnabled(editable_ && !on);
}

bool TfrmAmortDetail::StoreShown() {
    const MessageOwner owner(this);
    for (const Field field : {Payment, ExtraPmt, Rate, AccruedRate, Advance}) {
        if (const auto error = Editor(field).Commit()) {
            ui_.buffers.messages.Show(*error, MessageIcon::Error, MessageButtons::Ok);
            Editor(field).Widget()->setFocus();
            return false;
        }
    }
    EditableFields fields = shown_;
    fields.Pmt = MoneyOf(Editor(Payment));
    fields.ExtraPmt = MoneyOf(Editor(ExtraPmt));
    fields.Advance = MoneyOf(Editor(Advance));
    fields.Rate = RateTyped(Editor(Rate), shown_.Rate);
    fields.AccrualRt = accruedEqualsRate_->isChecked()
                           ? fields.Rate
                           : RateTyped(Editor(AccruedRate), shown_.AccrualRt);
    fields.CalcPmt = calcPmt_->isChecked();
    detail_.Store(fields);
    return true;
}

void TfrmAmortDetail::Step(bool forward, bool byYear) {
    if (forward) {
        detail_.Next(byYear);
    } else {
        detail_.Prior(byYear);
    }
}

void TfrmAmortDetail::CopyOver(CopyButton button) {
    if (!StoreShown()) {
        return;
    }
    const int from = static_cast<int>(detail_.Index());
    const int to = detail_.LastRow();
    const TTransRec& row = detail_.Current();
    using Variant = TfrmFVCFAmountCopy::Variant;
    namespace editing = amortization::editing;
    switch (button) {
    case CopyPayment:
        TfrmFVCFAmountCopy::Ask(
            Variant::Amount, {row.Pmt, 0, from, to},
            [this](const editing::AmountCopy& copy) { detail_.CopyPayments(copy); }, ui_, this);
        break;
    case CopyExtraPmt:
        TfrmFVCFAmountCopy::Ask(
            Variant::ExtraPayment, {row.ExtraPmt, 0, from, to},
            [this](const editing::AmountCopy& copy) { detail_.CopyExtraPayments(copy); }, ui_,
            this);
        break;
    case CopyAdvance:
        TfrmFVCFAmountCopy::Ask(
            Variant::Advance, {row.Advance, 0, from, to},
            [this](const editing::AmountCopy& copy) { detail_.CopyAdvances(copy); }, ui_, this);
        break;
    case CopyRate: {
        const bool equal = accruedEqualsRate_->isChecked();
        TfrmFVCFRateCopy::Ask(
            {row.Rate, from, to},
            [this, equal](const editing::RateCopy& copy) { detail_.CopyRates(copy, equal); }, ui_,
            this);
        break;
    }
    case CopyAccruedRate:
        TfrmFVCFRateCopy::Ask(
            {row.AccrualRt, from, to},
            [this](const editing::RateCopy& copy) { detail_.CopyAccrualRates(copy); }, ui_, this);
        break;
    }
    ShowRow();
}

bool TfrmAmortDetail::Edit(amortization::TAmortSchedule& schedule, std::size_t index, UiContext& ui,
                           QWidget* parent, bool editable) {
    TfrmAmortDetail dialog(schedule, index, ui, parent, editable);
    if (dialog.exec() != QDialog::Accepted || !editable) {
        return false;
    }
    dialog.Detail().WriteTo(schedule);
    return true;
}

} // namespace quarvex::ui
