/*
 * Opens a budget window through a UiTestContext and gives tests helpers to type into its masked
 * amount fields, read shown amounts, totals and the status text, press keys where the focus is and
 * collect the messages shown. SetUpTestSuite registers the budget window once per suite so that
 * Open can make one from the calculator family built from TcbBudget's definition. Each test gets
 * its own context and family.
 */
#pragma once

#include "specialized/budget/calculator/TcbBudget.h"
#include "ui/framework/MaskedLineEdit.h"
#include "ui/framework/ModalDialogs.h"
#include "ui/framework/UiTestContext.h"
#include "ui/specialized/budget/BudgetMenus.h"
#include "ui/specialized/budget/TcalcBudget.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvex::testing {

// A budget window opened as the launcher opens it, and what a user does in it.
struct BudgetWindowFixture : ::testing::Test {
    using TcbBudget = engines::budget::TcbBudget;
    using BudgetType = engines::budget::BudgetType;

    // Category indexes as AmountEditor takes them; the expense categories are named by their place
    // among the expenses and turned into window indexes by ExpenseIndex.
    static constexpr std::size_t kSalaries = 0;
    static constexpr std::size_t kMortgage = engines::budget::ExpenseIndex(0);
    static constexpr std::size_t kGroceries = engines::budget::ExpenseIndex(16);

    framework::CalculatorFamily family{TcbBudget::Definition()};
    UiTestContext context;

    // Runs once before the suite's first test, so every Open in the suite can find the budget
    // window.
    static void SetUpTestSuite() { ui::RegisterBudgetWindow(); }

    // A window of another type fails the dynamic_cast and comes back null with a failed
    // expectation. qWaitFor polls until the window is active, because keyClicks and Press go to
    // the focused widget of the active window.
    ui::TcalcBudget* Open() {
        auto* window = dynamic_cast<ui::TcalcBudget*>(context.Open<TcbBudget>(family));
        EXPECT_NE(window, nullptr) << "stem \"budget\" makes a TcalcBudget";
        if (window != nullptr) {
            window->activateWindow();
            EXPECT_TRUE(
                QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        }
        return window;
    }

    // Into the amount field, select what it shows, type.
    static void Type(ui::TcalcBudget& window, std::size_t category, const QString& text) {
        ui::MaskedLineEdit& edit = *window.AmountEditor(category).LineEdit();
        // Focus is given as tabbing would give it, and selectAll then makes the typed text replace
        // the formatted amount instead of being added to it.
        edit.setFocus(Qt::TabFocusReason);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    static QString Status(const ui::TcalcBudget& window) { return window.StatusText()->text(); }
    static QString Shown(const ui::TcalcBudget& window, std::size_t category) {
        return window.AmountEditor(category).LineEdit()->text();
    }
    static QString Total(const ui::TcalcBudget& window, std::size_t field) {
        return window.TotalEditor(field).LineEdit()->text();
    }
    // A key pressed where the focus is, as the keyboard sends it.
    static void Press(ui::TcalcBudget& window, QKeyCombination key) {
        // Falls back to the window itself when no widget has the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &window, key.key(), key.keyboardModifiers());
    }
    // Returns a copy of the message texts, so later messages do not change a vector already taken.
    std::vector<std::string> Messages() const { return context.fixture.messages.Texts(); }
};

} // namespace quarvex::testing
