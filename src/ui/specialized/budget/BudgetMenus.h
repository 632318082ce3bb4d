#pragma once

#include "specialized/budget/calculator/TcbBudget.h"

#include <array>

class QAction;
class QMenuBar;
class QPushButton;
class QWidget;

namespace quarvex::ui {

class TcalcBudget;

// The budget window's menus ("&Navigation", "Edi&t" and "Reports") and its navigation
// buttons, wired to the window's commands. Prior and next month also answer PgUp and PgDn,
// wherever the focus is in the window, and Ctrl+D duplicates the amount field that has the
// focus.
class BudgetMenus {
public:
    BudgetMenus(TcalcBudget& window, bool showHints);

    // Captions, checks and enabling for what the budget shows; everything is disabled while
    // the options panel shows.
    void Refresh(const engines::budget::TcbBudget& budget, bool calculatorShown);

    QMenuBar* bar = nullptr;
    QWidget* buttons = nullptr;

    QAction* prior = nullptr;
    QAction* next = nullptr;
    QAction* priorSix = nullptr;
    QAction* nextSix = nullptr;
    QAction* actual = nullptr;
    QAction* projected = nullptr;
    QAction* expensePage = nullptr;
    QAction* incomePage = nullptr;
    std::array<QAction*, engines::budget::kMonthCount> months{};
    QAction* initialCash = nullptr;
    QAction* expensePrompts = nullptr;
    QAction* incomePrompts = nullptr;
    QAction* dupeField = nullptr;
    QAction* cashFlowsProjected = nullptr;
    QAction* cashFlowsActual = nullptr;
    QAction* analysis = nullptr;

    QPushButton* btnPrior = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnPriorSix = nullptr;
    QPushButton* btnNextSix = nullptr;
    QPushButton* btnType = nullptr;
    QPushButton* btnPage = nullptr;
    QPushButton* btnDupe = nullptr;

private:
    void BuildMenus(TcalcBudget& window);
    void BuildButtons(TcalcBudget& window, bool showHints);
};

} // namespace quarvex::ui
