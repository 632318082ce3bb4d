/*
 * Builds a one-field dialog that asks for the initial cash of one budget type and returns it
 * through Ask. The amount is a money FieldEditor owned by the dialog. OK commits it through
 * Amount, which shows any refusal and keeps the dialog open, so only a committed value lets the
 * dialog accept. Ask then reads that value back from the field, or gives nothing on Cancel.
 */
#include "ui/specialized/budget/TfrmInitialCash.h"

#include "fieldkit/FieldKit.h"
#include "platform/Help.h"
#include "platform/Messages.h"
#include "specialized/budget/calculator/BudgetHelp.h"
#include "ui/framework/FieldEditor.h"
#include "ui/framework/MaskedLineEdit.h"
#include "ui/platform/QtText.h"
#include "ui/platform/UiContext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

constexpr std::string_view kPrompt = "Initial Cash On Hand ?: ";

} // namespace

TfrmInitialCash::TfrmInitialCash(UiContext& ui, engines::budget::BudgetType type, double amount,
                                 QWidget* parent)
    : QDialog(parent), ui_(ui) {
    setObjectName("frmInitialCash");
    setWindowTitle(ToQString(std::string(engines::budget::TypeName(type)) + " Initial Cash"));
    // Help comes only from the Help button; the title bar's context-help button is removed.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const framework::FieldSpec spec =
        calculators::kit::Money("oedInitialCash", kPrompt, engines::budget::help::kInitialCash);
    // A money field of the run's masks, as every amount of the budget.
    editor_ = std::make_unique<FieldEditor>(EditorSpec::Of(spec), ui_, this);
    amount_ = editor_->LineEdit();
    amount_->setObjectName("oedInitialCash");
    // The amount passed in shows first; the focus and selectAll below let typing replace it.
    amount_->SetValue(amount);
    auto* label = new QLabel(ToQString(kPrompt), this);
    label->setBuddy(amount_);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* help = new QPushButton(tr("&Help"), this);
    connect(ok, &QPushButton::clicked, this, &TfrmInitialCash::Accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { ui_.help.ShowContext(engines::budget::help::kInitialCash); });

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(amount_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addLayout(buttons);
    // The dialog keeps the fixed size of its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    amount_->setFocus();
    amount_->selectAll();
}

TfrmInitialCash::~TfrmInitialCash() = default;

std::optional<double> TfrmInitialCash::Amount() {
    if (const auto refusal = amount_->Commit()) {
        ui_.buffers.messages.Show(*refusal, MessageIcon::Error, MessageButtons::Ok);
        amount_->setFocus();
        return std::nullopt;
    }
    // std::get throws std::bad_variant_access if the committed value holds another type.
    return std::get<double>(amount_->Value());
}

void TfrmInitialCash::Accept() {
    // Tests that a value came back, not its size: an amount of 0 still accepts.
    if (Amount()) {
        accept();
    }
}

std::optional<double> TfrmInitialCash::Ask(UiContext& ui, engines::budget::BudgetType type,
                                           double amount, QWidget* parent) {
    TfrmInitialCash dialog(ui, type, amount, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Read again from the field that Accept already committed; Amount is not called here, so no
    // second commit runs.
    return std::get<double>(dialog.AmountField()->Value());
}

} // namespace quarvex::ui
