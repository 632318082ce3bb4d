/*
 * Drives the budget window through its Initial Cash and account-information dialogs and its print
 * commands, then checks what reaches the fixture's print recorder, message log and store. Each
 * test opens the window through the fixture and types amounts into category fields. Before the
 * menu action or Print click that shows a modal dialog, it arms a handler for that dialog with
 * testing::WhenShown. The BudgetDialogs helpers read the recorded job titles and the text runs
 * drawn on the recording canvas; one test clears the canvas before a second print so that its page
 * count covers only that job.
 */
#include "BudgetWindowFixture.h"

#include "framework/store/RegIni.h"
#include "ui/specialized/budget/TfrmBdgInfo.h"
#include "ui/specialized/budget/TfrmInitialCash.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace quarvex::ui {
namespace {

using engines::budget::TcbBdgInfo;
using framework::Button;

struct BudgetDialogs : testing::BudgetWindowFixture {
    // One title is recorded per print job, so the title count is the job count; clearing the
    // canvas does not reset it.
    std::size_t PrintJobs() const { return context.fixture.printing.titles.size(); }
    // Compares whole text runs, so "$1,500.00" matches only a run that is exactly that amount and
    // not one that merely contains it.
    bool Printed(const std::string& text) const {
        for (const auto& printed : context.fixture.printing.canvas.printed) {
            if (printed.text == text) {
                return true;
            }
        }
        return false;
    }
    // Whether the "Prepared For:" block was printed (the page heading has "Prepared For: "
    // and the name).
    bool PreparedForBlockPrinted() const {
        for (const auto& printed : context.fixture.printing.canvas.printed) {
            // rfind with position 0 can only match at the start, so this is a prefix test. The
            // three blanks after the colon separate the block from the page heading, which reads
            // "Prepared For: Pat " with a single blank.
            if (printed.text.rfind("Prepared For:   ", 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(BudgetDialogs, InitialCashServesTheCashFlowsAndOutlivesTheirPrinting) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    Type(*window, kSalaries, "3000"); // the income page is not shown: typed all the same
    // SwitchPage toggles between the two pages, so the next salary goes to the page just shown and
    // the second switch returns for the mortgage.
    window->SwitchPage();
    Type(*window, kSalaries, "3000");
    window->SwitchPage();
    Type(*window, kMortgage, "2500");
    // The dialog is modal, so its handler must be armed before the trigger; the trigger returns
    // only after the handler accepts or rejects.
    testing::WhenShown<TfrmInitialCash>([](TfrmInitialCash& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Projected Initial Cash");
        dialog.AmountField()->selectAll();
        QTest::keyClicks(dialog.AmountField(), "1000");
        dialog.accept();
    });
    window->Menus().initialCash->trigger();
    EXPECT_DOUBLE_EQ(window->Budget().InitialCash(BudgetType::Projected), 1000);

    // January's balance traced: 1000 initial cash + 3000 salaries − 2500 mortgage = 1500.
    window->Menus().cashFlowsProjected->trigger();
    ASSERT_EQ(PrintJobs(), 1u);
    EXPECT_TRUE(Printed("Projected Cash Flows"));
    EXPECT_TRUE(Printed("$1,500.00")); // January's balance
    EXPECT_DOUBLE_EQ(window->Budget().InitialCash(BudgetType::Projected), 1000);
    // With cancel set, the recorder refuses the next job, and the following check shows that a
    // cancelled print also leaves the initial cash untouched.
    context.fixture.printing.cancel = true;
    window->Menus().cashFlowsProjected->trigger();
    EXPECT_DOUBLE_EQ(window->Budget().InitialCash(BudgetType::Projected), 1000);

    // The dialog shows the amount of the type shown, and Cancel keeps it.
    testing::WhenShown<TfrmInitialCash>([](TfrmInitialCash& dialog) {
        EXPECT_EQ(dialog.AmountField()->text(), "$1,000.00");
        dialog.reject();
    });
    window->Menus().initialCash->trigger();
    EXPECT_DOUBLE_EQ(window->Budget().InitialCash(BudgetType::Projected), 1000);
}

TEST_F(BudgetDialogs, PrintAsksWhomForAndWhichMonths) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    Type(*window, kGroceries, "400");
    testing::WhenShown<TfrmBdgInfo>([this](TfrmBdgInfo& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Budget Account Information");
        // OK without a first name is refused.
        dialog.RangeButton(TcbBdgInfo::Range::Months)->setChecked(true);
        dialog.FromMonth()->setValue(1);
        dialog.ToMonth()->setValue(2);
        // Accept runs the checks; a refused Accept keeps the dialog open and reports through the
        // message log.
        dialog.Accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Messages().back(), "First Name is Required");
        // A range that is none is refused too.
        dialog.Field(0)->setText("Pat");
        // From 5 to 4 runs backwards, so the range is empty.
        dialog.FromMonth()->setValue(5);
        dialog.ToMonth()->setValue(4);
        dialog.Accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Messages().back(), "Invalid month range");
        dialog.FromMonth()->setValue(1);
        dialog.ToMonth()->setValue(2);
        // Both prints each month once per budget type, giving 2 months × 2 types = 4 pages.
        dialog.WhatButton(TcbBdgInfo::What::Both)->setChecked(true);
        dialog.Accept();
    });
    QTest::mouseClick(window->ButtonOf(Button::Print), Qt::LeftButton);
    ASSERT_EQ(PrintJobs(), 1u);
    EXPECT_EQ(context.fixture.printing.canvas.pages, 4); // two months, two types
    EXPECT_TRUE(Printed("  Budget for the Month of  February"));
    EXPECT_TRUE(Printed("Prepared For: Pat "));
    EXPECT_TRUE(PreparedForBlockPrinted());

    // The choices are there at the next print; Skip prints without the name block, Cancel
    // prints nothing.
    framework::RegIni& store = context.fixture.store;
    // The dialog keeps its choices under this store key; reading it shows that Both was stored as
    // 2.
    store.SetCurSubKey("Software\\Kelvarn Software\\Quarvex!\\Budget Account Information");
    EXPECT_EQ(store.ReadInteger("Print What", -1), 2);
    testing::WhenShown<TfrmBdgInfo>([](TfrmBdgInfo& dialog) {
        EXPECT_TRUE(dialog.WhatButton(TcbBdgInfo::What::Both)->isChecked());
        EXPECT_EQ(dialog.ToMonth()->value(), 2);
        dialog.RangeButton(TcbBdgInfo::Range::CurrentMonth)->setChecked(true);
        dialog.Skip();
    });
    // The canvas is emptied so that the page count and the name-block check see only the next job.
    context.fixture.printing.canvas = {};
    QTest::mouseClick(window->ButtonOf(Button::Print), Qt::LeftButton);
    ASSERT_EQ(PrintJobs(), 2u);
    // The current month alone with both types gives 1 × 2 = 2 pages.
    EXPECT_EQ(context.fixture.printing.canvas.pages, 2);
    EXPECT_FALSE(PreparedForBlockPrinted());
    // Rejecting the dialog starts no job, so the job count stays at 2.
    testing::WhenShown<TfrmBdgInfo>([](TfrmBdgInfo& dialog) { dialog.reject(); });
    QTest::mouseClick(window->ButtonOf(Button::Print), Qt::LeftButton);
    EXPECT_EQ(PrintJobs(), 2u);
}

TEST_F(BudgetDialogs, ReportsMenuPrintsTheAnalysis) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    // The income page is not shown at first, so one switch brings it up before the projected
    // salary is typed.
    window->SwitchPage();
    Type(*window, kSalaries, "2000");
    window->ShowType(BudgetType::Actual);
    Type(*window, kSalaries, "2500");
    window->Menus().analysis->trigger();
    ASSERT_EQ(PrintJobs(), 1u);
    EXPECT_TRUE(Printed("INCOME AND EXPENSE ANALYSIS"));
    // 125 matches the actual salary as a percentage of the projected one: 2500 / 2000 × 100.
    EXPECT_TRUE(Printed("125"));
}

} // namespace
} // namespace quarvex::ui
