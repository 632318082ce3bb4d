// The amortization window's schedule editing: Period Details, the payment and rate lists and
// the summary.
#include "amortization/AmortCalcErrors.h"
#include "amortization/editing/Adjustable.h"
#include "amortization/editing/EditingTexts.h"
#include "amortization/summary/ScheduleSummary.h"
#include "platform/Messages.h"
#include "ui/amortization/AmortScheduleModel.h"
#include "ui/amortization/TcalcAmort.h"
#include "ui/amortization/TfrmAmortDetail.h"
#include "ui/amortization/TfrmAmortRate.h"
#include "ui/amortization/TfrmAmortSum.h"
#include "ui/amortization/TfrmPayments.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/QtText.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableView>

namespace quarvex::ui {

namespace editing = amortization::editing;
using editing::AdjustMode;
using editing::PaymentKind;
using editing::RateKind;

namespace {

// The three answers of this question are read in AskAboutEdits as Keep, None (with the edit log
// cleared) and Cancel.
const char* const kKeepEditsQuestion =
    "Rows of this schedule were edited (payments, extra payments or rates).\r\r"
    "Keep the edits in the schedule of the inputs shown?\r\r"
    "Yes: calculate and keep the edits.\r"
    "No: start over from the inputs, without the edits.\r"
    "Cancel: calculate nothing.";

} // namespace

TcalcAmort::EditsAtCalc TcalcAmort::AskAboutEdits() {
    // With no logged edits nothing is asked, so Calc goes ahead as if "No" had been answered.
    if (edits_.Empty()) {
        return EditsAtCalc::None;
    }
    const MessageOwner owner(this);
    switch (controller_->Buffer().Context().messages.Show(
        kKeepEditsQuestion, MessageIcon::Confirmation, MessageButtons::YesNoCancel)) {
    case MessageResult::Yes:
        return EditsAtCalc::Keep;
    case MessageResult::No:
        edits_.Clear();
        return EditsAtCalc::None;
    // Cancel, and any other result such as a closed box, leaves the log intact and stops Calc.
    default:
        return EditsAtCalc::Cancel;
    }
}

void TcalcAmort::CarryEdits() {
    // ApplyTo returns how many logged edits it wrote into the new schedule. Only when that is
    // above zero are the rows marked edited and recalculated; at zero the schedule stays as Calc
    // made it.
    if (edits_.ApplyTo(MutableAmort().EditableSchedule()) > 0) {
        rowsEdited_ = true;
        RecalcSchedule();
    }
}

void TcalcAmort::WireScheduleEditing() {
    // Like every editing entry below, the double click runs inside Guarded, so anything thrown
    // from it is handled there.
    connect(grid_, &QTableView::doubleClicked, this,
            [this] { Guarded([this] { OpenPeriodDetails(); }); });
    // The Payments and Rates submenus are switched on and lose their tooltip before their items
    // are wired below.
    for (const char* menu : {"mnuPayments", "mnuRates"}) {
        QAction* item = menus_->findChild<QMenu*>(QString::fromLatin1(menu))->menuAction();
        item->setEnabled(true);
        item->setToolTip({});
    }
    // Each menu item's object name paired with the window call it triggers; the loop below enables
    // and connects them all.
    const struct {
        const char* name;
        std::function<void(TcalcAmort&)> open;
    } items[] = {
        {"actPayments.Regular.Periodic",
         [](TcalcAmort& w) {
             w.AdjustPayments(AdjustMode::Periodic, PaymentKind::Regular);
         }},
        {"actPayments.Regular.Annual",
         [](TcalcAmort& w) {
             w.AdjustPayments(AdjustMode::Annual, PaymentKind::Regular);
         }},
        {"actPayments.Extra.Periodic",
         [](TcalcAmort& w) {
             w.AdjustPayments(AdjustMode::Periodic, PaymentKind::Extra);
         }},
        {"actPayments.Extra.Annual",
         [](TcalcAmort& w) {
             w.AdjustPayments(AdjustMode::Annual, PaymentKind::Extra);
         }},
        {"actRates.Regular.Periodic",
         [](TcalcAmort& w) {
             w.AdjustRates(AdjustMode::Periodic, RateKind::Regular);
         }},
        {"actRates.Regular.Annual",
         [](TcalcAmort& w) {
             w.AdjustRates(AdjustMode::Annual, RateKind::Regular);
         }},
        {"actRates.Accrual.Periodic",
         [](TcalcAmort& w) {
             w.AdjustRates(AdjustMode::Periodic, RateKind::Accrual);
         }},
        {"actRates.Accrual.Annual",
         [](TcalcAmort& w) {
             w.AdjustRates(AdjustMode::Annual, RateKind::Accrual);
         }},
        {"actSummary",
         [](TcalcAmort& w) {
             w.ShowSummary();
         }},
    };
    for (const auto& item : items) {
        QAction* action = Item(item.name);
        action->setEnabled(true);
        action->setToolTip({});
        action->setStatusTip({});
        // The std::function is copied into the connection's lambda, so it outlives the local items
        // table.
        const auto open = item.open;
        connect(action, &QAction::triggered, this,
                [this, open] { Guarded([this, open] { open(*this); }); });
    }
}

std::size_t TcalcAmort::SelectedRow() const {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    // The grid's row is offset by the model's first row, giving a row of the whole schedule; with
    // no current index the first row shown counts. With FirstRow 13 and grid row 2 the result is
    // 15.
    return model_->FirstRow() + static_cast<std::size_t>(current.isValid() ? current.row() : 0);
}

bool TcalcAmort::RecalcEditedRows() {
    if (rowsEdited_) {
        RecalcSchedule(); // a failure shows its message and keeps the flag
    }
    // The flag is read after Recalc, so the result is true only when no edit is left pending.
    return !rowsEdited_;
}

void TcalcAmort::ShowAllAgain() {
    SelectTab(0);
    ShowTab(0);
    // The viewport is repainted so that rows changed in place show their new values.
    grid_->viewport()->update();
}

void TcalcAmort::OpenPeriodDetails() {
    if (!resultsShown_) {
        return;
    }
    // Period Details works only on the "All" tab; on any year tab a message is shown instead.
    if (years_->currentIndex() != 0) {
        const MessageOwner owner(this);
        controller_->Buffer().Context().messages.Show(std::string(editing::kAllTabRequired),
                                                      MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    if (Amort().Schedule().Count() == 0) {
        return;
    }
    // A Rule-of-78s schedule cannot be recalculated: its rows are shown, not edited.
    const bool editable = Amort().Inputs().AmortMthd != amortization::AmortMethod::RuleOf78s;
    // The schedule is copied before the dialog so that the log can record what the dialog changed.
    const amortization::TAmortSchedule before = Amort().Schedule();
    // The edit is logged and the rows marked edited only when Edit returns true; a read-only
    // dialog opened with editable false can still return.
    if (TfrmAmortDetail::Edit(MutableAmort().EditableSchedule(), SelectedRow(), ui_, this,
                              editable)) {
        edits_.Note(before, Amort().Schedule());
        rowsEdited_ = true;
        ShowAllAgain();
    }
}

void TcalcAmort::AdjustPayments(AdjustMode mode, PaymentKind kind) {
    editing::CheckAdjustable(resultsShown_ && Amort().HasResults(), Amort().Inputs().AmortMthd);
    TfrmPayments dialog(Amort().Schedule(), mode, kind, ui_, this);
    if (dialog.exec() == QDialog::Accepted) {
        const amortization::TAmortSchedule before = Amort().Schedule();
        dialog.Values().ApplyTo(MutableAmort().EditableSchedule());
        edits_.Note(before, Amort().Schedule());
        rowsEdited_ = true;
    }
    // Unlike Period Details, the "All" tab is shown again whether the dialog was accepted or not.
    ShowAllAgain();
}

void TcalcAmort::AdjustRates(AdjustMode mode, RateKind kind) {
    editing::CheckAdjustable(resultsShown_ && Amort().HasResults(), Amort().Inputs().AmortMthd);
    // Annual rates start at the grid's selected schedule row; periodic rates always start at row
    // 1.
    const std::size_t start = mode == AdjustMode::Annual ? SelectedRow() : 1;
    TfrmAmortRate dialog(Amort().Schedule(), mode, kind, start, ui_, this);
    if (dialog.exec() == QDialog::Accepted) {
        const amortization::TAmortSchedule before = Amort().Schedule();
        dialog.Values().ApplyTo(MutableAmort().EditableSchedule(), dialog.AccrualFollows());
        edits_.Note(before, Amort().Schedule());
        rowsEdited_ = true;
    }
    ShowAllAgain();
}

void TcalcAmort::ShowSummary() {
    if (!resultsShown_ || !Amort().HasResults()) {
        // Without a calculated schedule this throws, which the Guarded call around the menu item
        // handles.
        throw amortization::ENotCalculated();
    }
    if (!RecalcEditedRows()) {
        return;
    }
    const amortization::AmortContext context{controller_->Buffer().Context().clock, nullptr};
    // The comparison schedule is built from the inputs of the last calculation alongside the
    // current rows, which are balanced by the Recalc above.
    const amortization::TAmortSchedule comparison = amortization::summary::ComparisonSchedule(
        Amort().CalculatedInputs(), Amort().Schedule(), context);
    TfrmAmortSum dialog(comparison, Amort().Schedule(), Amort().State().Settings.RateBasis, ui_,
                        this);
    dialog.exec();
}

} // namespace quarvex::ui
