/*
 * Both APR views first recalculate any rows edited since the last Calc or Recalc, and stop if that
 * fails. The disclosure dialog is made once, on the run's account, and reused by later calls.
 */
#include "ui/amortization/AprDetailWindow.h"
#include "ui/amortization/DisclosureInfoDialog.h"
#include "ui/amortization/DisclosurePrinting.h"
#include "ui/amortization/TcalcAmort.h"

namespace quarvex::ui {

void TcalcAmort::ShowAprDetail() {
    if (!RecalcEditedRows()) {
        return;
    }
    Guarded([this] { ui::ShowAprDetail(ui_, Amort(), this); });
}

void TcalcAmort::ShowAprDisclosure() {
    if (!RecalcEditedRows()) {
        return;
    }
    Guarded([this] {
        if (disclosureInfo_ == nullptr) {
            disclosureInfo_ = new TfrmAprInfo(ui_, RunAccount(), this);
        }
        PrintAprDisclosure(ui_, MutableAmort(), *disclosureInfo_);
    });
}

} // namespace quarvex::ui
