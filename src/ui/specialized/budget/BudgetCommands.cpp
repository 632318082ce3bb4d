/*
 * Carries out the budget window's commands. Most go through Run, which commits the form, applies
 * the command to the buffer through the controller inside Guarded, and then refreshes. The
 * navigation helpers work out the target month or type from the buffer before calling Run. Page
 * switches, printing, reset, copy, load and closing each commit or push the form in their own
 * order before handing work to the controller.
 */
#include "ui/specialized/budget/TcalcBudget.h"

#include "platform/Messages.h"
#include "ui/specialized/budget/TfrmBdgInfo.h"
#include "ui/specialized/budget/TfrmInitialCash.h"

#include <QApplication>

// What the budget window's buttons, menus and keys do.
namespace quarvex::ui {

using engines::budget::TcbBudget;

void TcalcBudget::Run(const std::function<void(TcbBudget&)>& command) {
    // A form that fails to commit stops the command before the buffer is touched.
    if (!CommitForm()) {
        return;
    }
    Guarded([this, &command] {
        controller_->Apply([&command](framework::CalcBuffer& buffer) {
            // The downcast relies on this window's buffer being a TcbBudget.
            command(static_cast<TcbBudget&>(buffer));
        });
    });
    Refresh();
}

void TcalcBudget::GoToMonth(int month) {
    Run([month](TcbBudget& budget) { budget.GoToMonth(month); });
}

void TcalcBudget::PriorMonth() {
    GoToMonth(engines::budget::PriorMonth(Budget().Month()));
}

void TcalcBudget::NextMonth() {
    GoToMonth(engines::budget::NextMonth(Budget().Month()));
}

void TcalcBudget::SixMonthsAway() {
    GoToMonth(engines::budget::SixMonthsAway(Budget().Month()));
}

void TcalcBudget::ShowType(BudgetType type) {
    Run([type](TcbBudget& budget) { budget.ShowType(type); });
}

void TcalcBudget::SwitchType() {
    ShowType(engines::budget::OtherType(Budget().Type()));
}

void TcalcBudget::ShowPage(Page page) {
    // The pages show the same month: nothing moves between the form and the buffer, but what
    // is typed must be an amount before its page goes.
    if (!CommitForm()) {
        return;
    }
    ShowPageOnly(page);
    // The focus goes to the first input of the page just shown.
    if (QWidget* first = FirstInput()) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

void TcalcBudget::SwitchPage() {
    const Page page = Budget().ShownPage();
    // A prompts page counts as its own side, so from Income Prompts the switch goes to Expenses.
    ShowPage(page == Page::Income || page == Page::IncomePrompts ? Page::Expenses : Page::Income);
}

void TcalcBudget::DupePage() {
    Run([](TcbBudget& budget) { budget.DupePage(); });
}

void TcalcBudget::DupeFocusedField() {
    QWidget* focus = QApplication::focusWidget();
    for (std::size_t category = 0; category < engines::budget::kCategoryCount; ++category) {
        // Only an amount field holding the focus is duplicated; with the focus anywhere else
        // nothing happens.
        if (AmountEditor(category).Widget() == focus) {
            Run([category](TcbBudget& budget) { budget.DupeCategory(category); });
            // Puts the focus back on the same amount field once Run has refreshed the window.
            focus->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TcalcBudget::EditInitialCash() {
    const BudgetType type = Budget().Type();
    if (const auto amount = TfrmInitialCash::Ask(ui_, type, Budget().InitialCash(type), this)) {
        // Nothing is committed first: only the initial cash of the shown type changes, directly on
        // the buffer.
        Guarded([this, type, amount] { Buffer().SetInitialCash(type, *amount); });
    }
}

void TcalcBudget::PrintCashFlows(BudgetType type) {
    Run([type](TcbBudget& budget) { budget.PrintCashFlows(type); });
}

void TcalcBudget::PrintAnalysis() {
    Run([](TcbBudget& budget) { budget.PrintAnalysis(); });
}

void TcalcBudget::PrintResults() {
    TcbBudget& budget = Buffer();
    const auto answer = TfrmBdgInfo::Ask(ui_, budget.PrintChoice(), this);
    if (answer == TfrmBdgInfo::Answer::Cancel) {
        return;
    }
    // A Print answer marks the report as prepared for what is shown; any other answer that is not
    // Cancel clears it.
    budget.SetPreparedForShown(answer == TfrmBdgInfo::Answer::Print);
    controller_->Print();
}

void TcalcBudget::ResetBudget() {
    const MessageResult answer = ui_.buffers.messages.Show(
        "Reset takes every month back to what the budget opened with: the amounts typed "
        "since are lost.\rReset the budget?",
        MessageIcon::Confirmation, MessageButtons::YesNo);
    if (answer != MessageResult::Yes) {
        return;
    }
    // The reset happens only after Yes; any other answer leaves the budget as it is.
    controller_->Reset();
    Refresh();
}

void TcalcBudget::CopyMonths(TcbBudget::CopyScope scope) {
    if (!CommitForm()) {
        return;
    }
    // The scope is set on the buffer before Copy, so the controller's copy uses it.
    Buffer().SetCopyScope(scope);
    controller_->Copy();
}

void TcalcBudget::Load() {
    // A prompts file leaves the amounts as they are: what the form shows is kept first.
    if (!CommitForm()) {
        return;
    }
    // The empty command is run only for what Apply itself does around it, as in BeforeClosing.
    controller_->Apply([](framework::CalcBuffer&) {});
    CalculatorWindow::Load();
}

bool TcalcBudget::ReadyToClose() {
    // Closing is refused while the form does not commit.
    return CommitForm();
}

void TcalcBudget::BeforeClosing() {
    // The month shown joins the year that closing keeps.
    controller_->Apply([](framework::CalcBuffer&) {});
}

void RegisterBudgetWindow() {
    RegisterWindowMaker(
        "budget", [](std::unique_ptr<framework::CalculatorController> controller, UiContext& ui) {
            return static_cast<CalculatorWindow*>(new TcalcBudget(std::move(controller), ui));
        });
}

} // namespace quarvex::ui
