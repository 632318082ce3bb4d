#include "ui/dialogs/RowStepDialog.h"

#include "ui/dialogs/DialogButtons.h"

#include <QCheckBox>

namespace quarvex::ui {

RowStepDialog::RowStepDialog(QWidget* parent) : QDialog(parent) {}

QCheckBox* RowStepDialog::MakeMoveByYear() {
    if (moveByYear_ == nullptr) {
        moveByYear_ = new QCheckBox(QStringLiteral("Move by &Year"), this);
        moveByYear_->setObjectName(QStringLiteral("chbxAnnual"));
    }
    return moveByYear_;
}

QHBoxLayout* RowStepDialog::StepButtons(const char* prior, const char* next, Help& help,
                                        int helpContext) {
    return DialogButtonRow(*this,
                           {{prior, "btnPrior",
                             [this] {
                                 Prior();
                             }},
                            {next, "btnNext",
                             [this] {
                                 Next();
                             }},
                            {"OK", "btnOK",
                             [this] {
                                 accept();
                             }},
                            {"Cancel", "btnCancel",
                             [this] {
                                 reject();
                             }}},
                           help, helpContext);
}

void RowStepDialog::Prior() {
    if (StoreShown()) {
        Step(false, moveByYear_ != nullptr && moveByYear_->isChecked());
        ShowRow();
    }
}

void RowStepDialog::Next() {
    if (StoreShown()) {
        Step(true, moveByYear_ != nullptr && moveByYear_->isChecked());
        ShowRow();
    }
}

void RowStepDialog::accept() {
    if (StoreShown()) {
        QDialog::accept();
    }
}

} // namespace quarvex::ui
