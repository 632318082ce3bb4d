/*
 * Builds the budget print dialog on top of the Account Information dialog and turns its radio
 * buttons and month boxes into a TcbBdgInfo. The order of the buttons in ranges_ and whats_
 * matches the Range and What values, which RangeButton, WhatButton and TakeChoice cast to and
 * from. OK and Skip both run TakeChoice, which checks the range and stores the choice. OK then
 * hands on to the base dialog's checks, while Skip closes with a result code of its own. Ask loads
 * the stored choice, runs the dialog and maps its result to an Answer.
 */
#include "ui/specialized/budget/TfrmBdgInfo.h"

#include "framework/settings/ApplicationValues.h"
#include "platform/Messages.h"
#include "specialized/budget/calculator/BudgetHelp.h"
#include "ui/framework/GuardedCall.h"
#include "ui/platform/QtText.h"
#include "ui/platform/UiContext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace quarvex::ui {

namespace {

using engines::budget::TcbBdgInfo;

// Result code that Skip passes to done(); it differs from QDialog::Rejected (0) and
// QDialog::Accepted (1), so Ask can tell the three closings apart.
constexpr int kSkipped = 2;

QSpinBox* MonthBox(QWidget* parent, int value, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(1, engines::budget::kMonthCount);
    box->setValue(value);
    return box;
}

} // namespace

TfrmBdgInfo::TfrmBdgInfo(UiContext& ui, framework::TAccountDetails& details,
                         const TcbBdgInfo& choice, QWidget* parent)
    : TfrmAcntInfo(ui, details, parent), choice_(choice) {
    setObjectName("frmBdgInfo");
    setWindowTitle(ToQString(engines::budget::kBdgInfoKey));
    SetHelpPage(engines::budget::help::kPrintDialog);
    // Drops every connection from the base dialog's second button to this dialog, so only Skip
    // answers it.
    disconnect(SecondButton(), nullptr, this, nullptr);
    connect(SecondButton(), &QPushButton::clicked, this, &TfrmBdgInfo::Skip);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("btnCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    AddButton(cancel);

    auto* section = new QWidget(this);
    auto* row = new QHBoxLayout(section);
    row->setContentsMargins(0, 0, 0, 0);

    auto* range = new QGroupBox(tr("Print Range"), section);
    auto* rangeGrid = new QGridLayout(range);
    // Index 0, 1 and 2 must match the Range values; each set of buttons sits in its own group box,
    // so a check in one set does not clear the other.
    ranges_ = {new QRadioButton(tr("Current Month"), range), new QRadioButton(tr("Range:"), range),
               new QRadioButton(tr("All Months"), range)};
    from_ = MonthBox(range, choice_.from, "oedFromMonth");
    to_ = MonthBox(range, choice_.to, "oedToMonth");
    rangeGrid->addWidget(ranges_[0], 0, 0, 1, 4);
    rangeGrid->addWidget(ranges_[1], 1, 0);
    rangeGrid->addWidget(from_, 1, 1);
    rangeGrid->addWidget(new QLabel(tr("to"), range), 1, 2);
    rangeGrid->addWidget(to_, 1, 3);
    rangeGrid->addWidget(ranges_[2], 2, 0, 1, 4);
    row->addWidget(range);

    auto* what = new QGroupBox(tr("Print What ?"), section);
    auto* whatLayout = new QVBoxLayout(what);
    whats_ = {new QRadioButton(tr("Projected"), what), new QRadioButton(tr("Actual"), what),
              new QRadioButton(tr("Both"), what)};
    for (QRadioButton* button : whats_) {
        whatLayout->addWidget(button);
    }
    row->addWidget(what);

    RangeButton(choice_.range)->setChecked(true);
    WhatButton(choice_.what)->setChecked(true);
    // The month boxes are usable only while the Months range is checked; each toggle checks again,
    // and the call below sets the starting state.
    const auto enableMonths = [this] {
        const bool months = RangeButton(TcbBdgInfo::Range::Months)->isChecked();
        from_->setEnabled(months);
        to_->setEnabled(months);
    };
    for (QRadioButton* button : ranges_) {
        connect(button, &QRadioButton::toggled, this, enableMonths);
    }
    enableMonths();
    InsertSection(section);
}

QRadioButton* TfrmBdgInfo::RangeButton(TcbBdgInfo::Range range) const {
    return ranges_.at(static_cast<std::size_t>(range));
}

QRadioButton* TfrmBdgInfo::WhatButton(TcbBdgInfo::What what) const {
    return whats_.at(static_cast<std::size_t>(what));
}

bool TfrmBdgInfo::TakeChoice() {
    // One loop serves both arrays because each holds three buttons; the months are read even when
    // the range is not Months.
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        if (ranges_[i]->isChecked()) {
            choice_.range = static_cast<TcbBdgInfo::Range>(i);
        }
        if (whats_[i]->isChecked()) {
            choice_.what = static_cast<TcbBdgInfo::What>(i);
        }
    }
    choice_.from = from_->value();
    choice_.to = to_->value();
    // On a refusal the message shows, the focus goes to the from month and nothing is saved.
    if (const auto refusal = choice_.Refusal()) {
        Ui().buffers.messages.Show(*refusal, MessageIcon::Error, MessageButtons::Ok);
        from_->setFocus();
        return false;
    }
    // Saved before OK's base checks run, so the choice is kept even if the base dialog then
    // refuses.
    RunGuarded(Ui().buffers.messages, [this] { choice_.Save(Ui().buffers.store); });
    return true;
}

void TfrmBdgInfo::Accept() {
    if (TakeChoice()) {
        TfrmAcntInfo::Accept();
    }
}

void TfrmBdgInfo::Skip() {
    if (TakeChoice()) {
        // Closes without the base Accept, so the Account Information name checks do not run.
        done(kSkipped);
    }
}

TfrmBdgInfo::Answer TfrmBdgInfo::Ask(UiContext& ui, TcbBdgInfo& choice, QWidget* parent) {
    // Without the run's values (no dialog may change them) the name is asked for this print.
    framework::TAccountDetails local;
    // With no application, the dialog edits a local copy whose changes end with this call.
    framework::TAccountDetails& details =
        ui.application != nullptr ? ui.application->EnsureAccountDetails() : local;
    TcbBdgInfo stored = choice;
    // The dialog opens on the stored choice, loaded over a copy of the caller's; the caller's
    // choice changes only on OK or Skip.
    RunGuarded(ui.buffers.messages, [&] { stored.Load(ui.buffers.store); });
    TfrmBdgInfo dialog(ui, details, stored, parent);
    const int result = dialog.exec();
    if (result == QDialog::Rejected) {
        return Answer::Cancel;
    }
    choice = dialog.Choice();
    // A result other than Rejected or kSkipped counts as Print.
    return result == kSkipped ? Answer::PrintWithoutName : Answer::Print;
}

} // namespace quarvex::ui
