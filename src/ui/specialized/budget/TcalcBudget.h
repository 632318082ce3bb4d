#pragma once

#include "specialized/budget/calculator/TcbBudget.h"
#include "ui/framework/CalculatorWindow.h"
#include "ui/framework/FieldEditor.h"
#include "ui/framework/ItemGroupsPage.h"

#include <array>
#include <memory>

class QAction;
class QLineEdit;
class QLabel;
class QMenuBar;
class QStackedWidget;
class QStatusBar;

namespace quarvex::ui {

class BudgetMenus;

// The budget calculator's window: a month of projected or actual figures on two pages, the
// expenses by group and the incomes with their totals; the prompt pages are the same two
// pages with fields in place of the captions, in which the categories are renamed. Navigation
// buttons and menus turn the month and the type, "&Dupe" takes the previous month's amounts,
// the Reports menu prints the cash flows and the year's analysis, and the status bar says
// which month and type are shown. The amounts are the masked entry fields of the calculator's
// field table; the window moves them in and out of the buffer, which keeps the year.
class TcalcBudget : public CalculatorWindow {
    Q_OBJECT
public:
    using Page = engines::budget::TcbBudget::Page;
    using BudgetType = engines::budget::BudgetType;

    TcalcBudget(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                QWidget* parent = nullptr);
    ~TcalcBudget() override;

    // The controls, by category or field.
    ItemGroupsPage* PageOf(std::size_t category) const;
    FieldEditor& AmountEditor(std::size_t category) const;
    QLabel* AmountLabel(std::size_t category) const;
    QLineEdit* PromptEdit(std::size_t category) const;
    FieldEditor& TotalEditor(std::size_t field) const;
    QLabel* TotalIncomeLabel() const { return totalIncomeLabel_; }
    QLabel* GroupTotal(engines::budget::ExpenseGroup group) const {
        return groupTotals_.at(static_cast<std::size_t>(group));
    }
    QStackedWidget* PageStack() const { return stack_; }
    QLabel* PageHeading() const { return heading_; }
    QStatusBar* StatusLine() const { return status_; }
    // What the status bar says of the month shown: "Projected budget for January".
    QLabel* StatusText() const { return statusText_; }
    BudgetMenus& Menus() const { return *menus_; }

    const engines::budget::TcbBudget& Budget() const;

    // What the buttons, menus and keys do.
    void GoToMonth(int month);
    void PriorMonth();
    void NextMonth();
    void SixMonthsAway();
    void ShowType(BudgetType type);
    void SwitchType();
    void ShowPage(Page page);
    void SwitchPage();
    void DupePage();
    // The key command in an amount field: that field's category alone.
    void DupeFocusedField();
    void EditInitialCash();
    void PrintCashFlows(BudgetType type);
    void PrintAnalysis();
    void CopyMonths(engines::budget::TcbBudget::CopyScope scope);
    // Reset, once the user agrees: the whole year as the budget opened.
    void ResetBudget();

protected:
    void RefreshForm() override;
    bool CommitForm() override;
    QWidget* FirstInput() const override;
    void PrintResults() override;
    void Load() override;
    bool ReadyToClose() override;
    void BeforeClosing() override;

private:
    QWidget* BuildPanel();
    ItemGroupsPage* MakeCategories(std::vector<ItemGroup> groups, QWidget* parent);
    FieldEditor* MakeTotal(std::size_t field, QWidget* parent);
    QWidget* MakeGroupTotals(QWidget* parent);
    void OnAmountEdited(std::size_t category, const framework::FieldValue& value);
    void OnAmountLeft(std::size_t category);
    void ShowTotals();
    // Brings a page to the front (its heading and menus) without reading or showing a value.
    void ShowPageOnly(Page page);
    engines::budget::TcbBudget& Buffer();
    // Takes the form, then runs a command of the buffer's and shows what it left.
    void Run(const std::function<void(engines::budget::TcbBudget&)>& command);

    ItemGroupsPage* expenses_ = nullptr;
    ItemGroupsPage* incomes_ = nullptr;
    std::array<std::unique_ptr<FieldEditor>, 3> totals_;
    QLabel* totalIncomeLabel_ = nullptr;
    // The expense groups' totals on the income page, then the total expenses.
    std::array<QLabel*, engines::budget::kGroupCount + 1> groupTotals_{};
    QLabel* heading_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QStatusBar* status_ = nullptr;
    QLabel* statusText_ = nullptr;
    std::unique_ptr<BudgetMenus> menus_;
};

// Makes the budget calculator's window known by its stem.
void RegisterBudgetWindow();

} // namespace quarvex::ui
