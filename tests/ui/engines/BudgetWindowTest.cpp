#include "BudgetWindowFixture.h"

#include "framework/buffer/DataFileLoad.h"
#include "framework/codec/WholeFile.h"
#include "ui/calculators/CalculatorWindows.h"
#include "ui/framework/OptionsPanel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>

#include <filesystem>

namespace quarvex::ui {
namespace {

using framework::Button;
using Page = engines::budget::TcbBudget::Page;

struct BudgetWindow : testing::BudgetWindowFixture {};

TEST_F(BudgetWindow, OpensOnJanuarysProjectedExpenses) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Budget Calculator 1");
    EXPECT_EQ(Status(*window), "Projected budget for January");
    EXPECT_EQ(window->PageHeading()->text(), "Expenses");
    EXPECT_EQ(window->PageStack()->currentIndex(), static_cast<int>(Page::Expenses));
    EXPECT_EQ(QApplication::focusWidget(), window->AmountEditor(kMortgage).Widget());
    // The labels show the prompts with their accelerators.
    EXPECT_EQ(window->AmountLabel(kMortgage)->text(), "&Mortgage/Rent Payments?:");
    EXPECT_EQ(window->AmountLabel(kMortgage)->buddy(), window->AmountEditor(kMortgage).Widget());
    EXPECT_TRUE(HasCalculatorWindow("budget"));
}

TEST_F(BudgetWindow, TotalsFollowTheTyping) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    Type(*window, kMortgage, "1200");
    EXPECT_EQ(Total(*window, engines::budget::TcbBudget::TotalExpenses), "$1,200.00");
    Type(*window, kGroceries, "450.5");
    EXPECT_EQ(Total(*window, engines::budget::TcbBudget::TotalExpenses), "$1,650.50");
    window->SwitchPage();
    EXPECT_EQ(window->PageHeading()->text(), "Income");
    EXPECT_EQ(window->TotalIncomeLabel()->text(), "Total Income for January:");
    Type(*window, kSalaries, "3000");
    EXPECT_EQ(Total(*window, engines::budget::TcbBudget::TotalIncome), "$3,000.00");
    // Beside the incomes, where the money goes.
    using engines::budget::ExpenseGroup;
    EXPECT_EQ(window->GroupTotal(ExpenseGroup::Shelter)->text(), "$1,200.00");
    EXPECT_EQ(window->GroupTotal(ExpenseGroup::FoodClothing)->text(), "$450.50");
    EXPECT_EQ(window->GroupTotal(ExpenseGroup::Health)->text(), "$0.00");
    EXPECT_EQ(Total(*window, engines::budget::TcbBudget::Surplus), "$1,349.50");
}

TEST_F(BudgetWindow, MonthsTurnWithTheKeysButtonsAndMenus) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    Type(*window, kGroceries, "400");
    // PgUp inside an amount field: January goes to December.
    Press(*window, QKeyCombination(Qt::Key_PageUp));
    EXPECT_EQ(Status(*window), "Projected budget for December");
    EXPECT_EQ(Shown(*window, kGroceries), "$0.00");
    EXPECT_TRUE(window->Menus().months[11]->isChecked());
    Press(*window, QKeyCombination(Qt::Key_PageDown));
    EXPECT_EQ(Status(*window), "Projected budget for January");
    EXPECT_EQ(Shown(*window, kGroceries), "$400.00");

    window->Menus().months[2]->trigger();
    EXPECT_EQ(Status(*window), "Projected budget for March");
    QTest::mouseClick(window->Menus().btnNextSix, Qt::LeftButton);
    EXPECT_EQ(Status(*window), "Projected budget for September");
    QTest::mouseClick(window->Menus().btnPriorSix, Qt::LeftButton);
    EXPECT_EQ(Status(*window), "Projected budget for March");

    EXPECT_FALSE(window->Menus().projected->isEnabled());
    EXPECT_TRUE(window->Menus().actual->isEnabled());
    EXPECT_EQ(window->Menus().btnType->text(), "Actual");
    QTest::mouseClick(window->Menus().btnType, Qt::LeftButton);
    EXPECT_EQ(Status(*window), "Actual budget for March");
    EXPECT_TRUE(window->Menus().projected->isEnabled());
    EXPECT_FALSE(window->Menus().actual->isEnabled());
}

TEST_F(BudgetWindow, AnAmountTheFieldRefusesKeepsTheMonthAndPageShown) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    Type(*window, kGroceries, "1234567890"); // ten whole digits: the field holds nine
    window->NextMonth();
    window->ShowPage(Page::Income);
    EXPECT_EQ(Status(*window), "Projected budget for January");
    EXPECT_EQ(window->PageHeading()->text(), "Expenses");
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(Messages().front().find("999,999,999.99"), std::string::npos) << Messages().front();
    EXPECT_EQ(Shown(*window, kGroceries), "1234567890");
}

TEST_F(BudgetWindow, DupeInJanuaryTakesDecembersActualFigures) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowType(BudgetType::Actual);
    window->GoToMonth(11);
    Type(*window, kMortgage, "1200");
    Type(*window, kGroceries, "410");
    window->NextMonth();
    ASSERT_EQ(Status(*window), "Actual budget for January");

    // Ctrl+D in one field: that category alone.
    window->AmountEditor(kGroceries).Widget()->setFocus();
    Press(*window, QKeyCombination(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(Shown(*window, kGroceries), "$410.00");
    EXPECT_EQ(Shown(*window, kMortgage), "$0.00");
    // The button: the whole page.
    QTest::mouseClick(window->Menus().btnDupe, Qt::LeftButton);
    EXPECT_EQ(Shown(*window, kMortgage), "$1,200.00");
    EXPECT_EQ(Total(*window, engines::budget::TcbBudget::TotalExpenses), "$1,610.00");
}

TEST_F(BudgetWindow, ResetAsksBeforeItDropsTheYearsFigures) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    window->GoToMonth(2);
    Type(*window, kGroceries, "300");
    window->GoToMonth(0);
    Type(*window, kGroceries, "100");
    context.fixture.messages.answer = MessageResult::No;
    QTest::mouseClick(window->ButtonOf(Button::Reset), Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages().front().find("Reset the budget?"), std::string::npos);
    EXPECT_EQ(Shown(*window, kGroceries), "$100.00");

    context.fixture.messages.answer = MessageResult::Yes;
    QTest::mouseClick(window->ButtonOf(Button::Reset), Qt::LeftButton);
    EXPECT_EQ(Shown(*window, kGroceries), "$0.00");
    window->GoToMonth(2);
    EXPECT_EQ(Shown(*window, kGroceries), "$0.00");
}

TEST_F(BudgetWindow, RenamedPromptsCaptionTheAmountsAndSaveAsAPromptsFile) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    window->Menus().expensePrompts->trigger();
    EXPECT_EQ(window->PageHeading()->text(), "Edit and Save Prompts");
    QLineEdit* prompt = window->PromptEdit(kGroceries);
    EXPECT_EQ(prompt->text(), "Groceries?:");
    prompt->setFocus();
    prompt->selectAll();
    QTest::keyClicks(prompt, "&Food && Drink?:");
    EXPECT_EQ(window->AmountLabel(kGroceries)->text(), "&Food && Drink?:");
    // Thirty characters at most.
    prompt->selectAll();
    QTest::keyClicks(prompt, QString(35, 'x'));
    EXPECT_EQ(prompt->text(), QString(30, 'x'));

    const std::string file = (context.fixture.folder / "names").string();
    context.fileDialogs.answer = file;
    QTest::mouseClick(window->ButtonOf(Button::Save), Qt::LeftButton);
    ASSERT_EQ(context.fileDialogs.requests.size(), 1u);
    EXPECT_EQ(context.fileDialogs.requests[0].filter, "Budget Calculator Prompts (*.bdp)");
    EXPECT_EQ(codec::ReadWholeFile(file + ".bdp").size(), 1166u);

    window->SwitchPage();
    EXPECT_EQ(window->PageHeading()->text(), "Income");
    QTest::mouseClick(window->ButtonOf(Button::Save), Qt::LeftButton);
    EXPECT_EQ(context.fileDialogs.requests.back().filter, "Budget Calculator (*.bdg)");
    EXPECT_EQ(codec::ReadWholeFile(file + ".bdg").size(), 9710u);
}

TEST_F(BudgetWindow, APromptsFileLoadsWithoutTouchingWhatIsTyped) {
    const auto names = context.fixture.folder / "names.bdp";
    {
        engines::budget::TcbBudget other(context.fixture.context);
        other.InitData();
        other.SetPrompt(kGroceries, "Food?:");
        other.WriteDataFile(names.string());
    }
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    Type(*window, kGroceries, "77");
    context.fileDialogs.answer = names.string();
    QTest::mouseClick(window->ButtonOf(Button::Load), Qt::LeftButton);
    EXPECT_EQ(window->AmountLabel(kGroceries)->text(), "Food?:");
    EXPECT_EQ(Shown(*window, kGroceries), "$77.00");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BudgetWindow, ClosingKeepsTheMonthShownInLastBdg) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    window->GoToMonth(4);
    Type(*window, kGroceries, "321");
    QTest::mouseClick(window->ButtonOf(Button::Close), Qt::LeftButton);
    testing::UiTestContext::DeleteClosedWindows();
    const std::string last = context.fixture.application.DefaultDataFolder() + "Last.bdg";
    ASSERT_TRUE(std::filesystem::exists(last));

    TcalcBudget* again = Open();
    ASSERT_NE(again, nullptr);
    again->GoToMonth(4);
    EXPECT_EQ(Shown(*again, kGroceries), "$321.00");
    EXPECT_TRUE(again->Controller().OptionsForm().flags.lastCalculation);
}

TEST_F(BudgetWindow, ADamagedLastBdgIsSaidAndWhatIsTypedIsStillKept) {
    const std::filesystem::path last =
        std::filesystem::path(context.fixture.application.DefaultDataFolder()) / "Last.bdg";
    std::filesystem::create_directories(last.parent_path());
    codec::WriteWholeFile(last.string(), std::vector<std::uint8_t>(500, 7));
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{framework::LastEntryRefusal(last.string())});
    EXPECT_EQ(Shown(*window, kGroceries), "$0.00");
    // "Last entered calculation" stays chosen: closing keeps the new budget.
    EXPECT_TRUE(window->Controller().OptionsForm().flags.lastCalculation);
    Type(*window, kGroceries, "55");
    QTest::mouseClick(window->ButtonOf(Button::Close), Qt::LeftButton);
    testing::UiTestContext::DeleteClosedWindows();
    EXPECT_EQ(codec::ReadWholeFile(last.string()).size(), 9710u);
}

TEST_F(BudgetWindow, CopyOffersTheMonthOrTheYear) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    Type(*window, kGroceries, "12");
    QPushButton* copy = window->ButtonOf(Button::Copy);
    ASSERT_NE(copy->menu(), nullptr);
    const QList<QAction*> choices = copy->menu()->actions();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0]->text(), "Current Month");
    choices[0]->trigger();
    const std::string month = context.fixture.clipboard.Last();
    EXPECT_NE(month.find("Projected budget for January"), std::string::npos);
    EXPECT_EQ(month.find("Projected budget for February"), std::string::npos);
    EXPECT_NE(month.find("$12.00"), std::string::npos);
    choices[1]->trigger();
    EXPECT_NE(context.fixture.clipboard.Last().find("Projected budget for December"),
              std::string::npos);
}

TEST_F(BudgetWindow, OptionsPanelDisablesTheMenusAndNavigation) {
    TcalcBudget* window = Open();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->ButtonOf(Button::Options), Qt::LeftButton);
    EXPECT_FALSE(window->Menus().bar->isEnabled());
    EXPECT_FALSE(window->Menus().buttons->isEnabled());
    // The prompts file is chosen whatever the budget opens with: "Last entered calculation"
    // stays chosen, and with it the budget kept on closing.
    FieldEditor& path = window->Options()->LocalDefaultEditor(TcbBudget::kPromptFilePath);
    EXPECT_TRUE(path.Widget()->isEnabledTo(window));
    // Its button browses for a prompts file, from the data folder while none is named.
    context.fileDialogs.answer = (context.fixture.folder / "household.bdp").string();
    auto* browse = window->findChild<QPushButton*>("oedPromptFilePathBrowse");
    ASSERT_NE(browse, nullptr);
    QTest::mouseClick(browse, Qt::LeftButton);
    ASSERT_FALSE(context.fileDialogs.requests.empty());
    EXPECT_EQ(context.fileDialogs.requests.back().initialFolder,
              context.fixture.application.DefaultDataFolder());
    EXPECT_EQ(context.fileDialogs.requests.back().filter,
              "Budget Calculator Prompts (*.bdp)|*.bdp|All files (*.*)|*.*");
    EXPECT_EQ(std::get<std::string>(path.Value()),
              (context.fixture.folder / "household.bdp").string());
    QTest::mouseClick(window->ButtonOf(Button::Options), Qt::LeftButton);
    EXPECT_TRUE(window->Menus().bar->isEnabled());
    // Save on the prompts page offers that file.
    window->ShowPage(Page::IncomePrompts);
    context.fileDialogs.answer.clear();
    QTest::mouseClick(window->ButtonOf(Button::Save), Qt::LeftButton);
    ASSERT_FALSE(context.fileDialogs.requests.empty());
    EXPECT_EQ(context.fileDialogs.requests.back().initialName, "household.bdp");
    EXPECT_EQ(context.fileDialogs.requests.back().initialFolder,
              context.fixture.folder.Path().string() + "/");
}

} // namespace
} // namespace quarvex::ui
