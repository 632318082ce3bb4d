/*
 * Builds the budget window's menu bar and its column of navigation buttons, wiring each item and
 * button to one TcalcBudget command, and later updates them from the budget's state. Item adds a
 * menu action, with an optional key that works anywhere in the window. Refresh has to follow each
 * change of month, type or page. It disables the entry for what is already shown, checks the
 * current month, relabels the two switch buttons with the other choice, and turns duplication off
 * on prompt pages.
 */
#include "ui/specialized/budget/BudgetMenus.h"

#include "specialized/budget/calculator/BudgetHelp.h"
#include "ui/framework/HelpContext.h"
#include "ui/platform/QtText.h"
#include "ui/specialized/budget/TcalcBudget.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

using engines::budget::BudgetType;
using Page = engines::budget::TcbBudget::Page;

// The action is returned so the caller can keep it for later enabling and checking; with no keys
// given, the empty sequence sets no shortcut.
template <class Handler>
QAction* Item(QMenu* menu, const QString& text, TcalcBudget& window, Handler handler,
              const QKeySequence& keys = {}) {
    QAction* action = menu->addAction(text);
    action->setShortcut(keys);
    // The window's keys work wherever the focus is in it, an amount field included.
    action->setShortcutContext(Qt::WindowShortcut);
    // The window is the connection's context object, so the connection is dropped when the window
    // is destroyed.
    QObject::connect(action, &QAction::triggered, &window, handler);
    return action;
}

bool IsPromptPage(Page page) {
    return page == Page::ExpensePrompts || page == Page::IncomePrompts;
}

} // namespace

BudgetMenus::BudgetMenus(TcalcBudget& window, bool showHints) {
    BuildMenus(window);
    BuildButtons(window, showHints);
}

void BudgetMenus::BuildMenus(TcalcBudget& window) {
    // The bar is a child of the window and is destroyed with it.
    bar = new QMenuBar(&window);
    QMenu* navigation = bar->addMenu(QObject::tr("&Navigation"));
    prior = Item(
        navigation, QObject::tr("P&rior Month"), window, [&window] { window.PriorMonth(); },
        QKeySequence(Qt::Key_PageUp));
    next = Item(
        navigation, QObject::tr("&Next Month"), window, [&window] { window.NextMonth(); },
        QKeySequence(Qt::Key_PageDown));
    priorSix = Item(navigation, QObject::tr("Prior &6 Months"), window,
                    [&window] { window.SixMonthsAway(); });
    nextSix = Item(navigation, QObject::tr("Next 6 Mon&ths"), window,
                   [&window] { window.SixMonthsAway(); });
    navigation->addSeparator();
    actual = Item(navigation, QObject::tr("&Actual"), window,
                  [&window] { window.ShowType(BudgetType::Actual); });
    projected = Item(navigation, QObject::tr("&Projected"), window,
                     [&window] { window.ShowType(BudgetType::Projected); });
    navigation->addSeparator();
    expensePage = Item(navigation, QObject::tr("&Expenses"), window,
                       [&window] { window.ShowPage(Page::Expenses); });
    incomePage = Item(navigation, QObject::tr("&Income"), window,
                      [&window] { window.ShowPage(Page::Income); });
    navigation->addSeparator();
    // One checkable item per month, stored at the month's index. Capturing month by value sends
    // each item to its own month.
    for (int month = 0; month < engines::budget::kMonthCount; ++month) {
        months[static_cast<std::size_t>(month)] =
            Item(navigation, ToQString(engines::budget::MonthShortName(month)), window,
                 [&window, month] { window.GoToMonth(month); });
        months[static_cast<std::size_t>(month)]->setCheckable(true);
    }

    QMenu* edit = bar->addMenu(QObject::tr("Edi&t"));
    initialCash = Item(edit, QObject::tr("Initial &Cash on Hand..."), window,
                       [&window] { window.EditInitialCash(); });
    edit->addSeparator();
    expensePrompts = Item(edit, QObject::tr("&Expense Prompts"), window,
                          [&window] { window.ShowPage(Page::ExpensePrompts); });
    incomePrompts = Item(edit, QObject::tr("&Income Prompts"), window,
                         [&window] { window.ShowPage(Page::IncomePrompts); });
    edit->addSeparator();
    dupeField = Item(
        edit, QObject::tr("&Duplicate Prior Month's Field"), window,
        [&window] { window.DupeFocusedField(); }, QKeySequence(Qt::CTRL | Qt::Key_D));

    QMenu* reports = bar->addMenu(QObject::tr("Reports"));
    QMenu* cashFlows = reports->addMenu(QObject::tr("&Cash Flows"));
    // The leading digits act as mnemonics, so 0 and 1 pick the two reports from the keyboard.
    cashFlowsProjected = Item(cashFlows, QObject::tr("&0 Projected"), window,
                              [&window] { window.PrintCashFlows(BudgetType::Projected); });
    cashFlowsActual = Item(cashFlows, QObject::tr("&1 Actual"), window,
                           [&window] { window.PrintCashFlows(BudgetType::Actual); });
    // In Qt menu text "&&" shows one literal ampersand instead of marking a mnemonic.
    analysis = Item(reports, QObject::tr("Savings && loan Summary"), window,
                    [&window] { window.PrintAnalysis(); });
}

void BudgetMenus::BuildButtons(TcalcBudget& window, bool showHints) {
    // The buttons share one widget so that Refresh can enable or disable all of them together.
    buttons = new QWidget(&window);
    auto* layout = new QVBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every button gets the navigation help context and setAutoDefault(false), which keeps it from
    // becoming the default button when it takes the focus.
    const auto button = [&](const QString& text, const QString& hint, auto handler) {
        auto* made = new QPushButton(text, buttons);
        made->setAutoDefault(false);
        // Tooltips are set only when hints are on; the hint text is dropped otherwise.
        if (showHints) {
            made->setToolTip(hint);
        }
        QObject::connect(made, &QPushButton::clicked, &window, handler);
        SetHelpContext(made, engines::budget::help::kNavigation);
        layout->addWidget(made);
        return made;
    };
    btnPrior = button(QObject::tr("Prior"), QObject::tr("Prior month [PgUp]"),
                      [&window] { window.PriorMonth(); });
    btnNext = button(QObject::tr("Next"), QObject::tr("Next month [PgDn]"),
                     [&window] { window.NextMonth(); });
    btnPriorSix = button(QObject::tr("Prior 6"), QObject::tr("Six months back"),
                         [&window] { window.SixMonthsAway(); });
    btnNextSix = button(QObject::tr("Next 6"), QObject::tr("Six months on"),
                        [&window] { window.SixMonthsAway(); });
    layout->addSpacing(8);
    // The type and page buttons start without a label; Refresh gives each the name of the other
    // choice.
    btnType = button(QString(), QObject::tr("Switch between projected and actual figures."),
                     [&window] { window.SwitchType(); });
    btnPage = button(QString(), QObject::tr("Switch between expenses and income."),
                     [&window] { window.SwitchPage(); });
    btnDupe = button(QObject::tr("&Dupe"), QObject::tr("Duplicate prior months entry"),
                     [&window] { window.DupePage(); });
}

void BudgetMenus::Refresh(const engines::budget::TcbBudget& budget, bool calculatorShown) {
    // With the calculator hidden, the whole bar and all the buttons are disabled, whatever state
    // the items below are given.
    bar->setEnabled(calculatorShown);
    buttons->setEnabled(calculatorShown);
    const bool projectedShown = budget.Type() == BudgetType::Projected;
    // Only the type not shown can be picked: with Projected shown, Actual is enabled and Projected
    // is greyed out.
    actual->setEnabled(projectedShown);
    projected->setEnabled(!projectedShown);
    for (std::size_t month = 0; month < months.size(); ++month) {
        // Exactly the shown month is checked; for example, month 3 checks the fourth item.
        months[month]->setChecked(static_cast<int>(month) == budget.Month());
    }
    btnType->setText(projectedShown ? QObject::tr("Actual") : QObject::tr("Projected"));
    const Page page = budget.ShownPage();
    const bool incomeShown = page == Page::Income || page == Page::IncomePrompts;
    // The label names where the button goes: on Income or its prompts page it reads Expenses.
    btnPage->setText(incomeShown ? QObject::tr("Expenses") : QObject::tr("Income"));
    expensePage->setEnabled(page != Page::Expenses);
    incomePage->setEnabled(page != Page::Income);
    const bool prompts = IsPromptPage(page);
    // Both duplicate commands, the page button and the field item, are turned off on either
    // prompts page.
    btnDupe->setEnabled(!prompts);
    dupeField->setEnabled(!prompts);
    expensePrompts->setEnabled(page != Page::ExpensePrompts);
    incomePrompts->setEnabled(page != Page::IncomePrompts);
}

} // namespace quarvex::ui
