/*
 * Exercises the budget calculator buffer as the window drives it. Each test opens a fresh buffer
 * over a shared fixture context, with a title and initial data. Amounts for the month and type on
 * show go through the data record's fields; amounts for any other month go through SetAmount, and
 * Amount reads them back. The tests cover the opening state, totals after typing, the separate
 * amounts of each month and type, duping from the previous month, the year calculation, initial
 * cash, prompt limits, and handing a whole budget to a second buffer.
 */
#include "specialized/budget/calculator/TcbBudget.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

namespace quarvex::engines::budget {
namespace {

using Page = TcbBudget::Page;

// Incomes take the first category indices. Salaries is the first income and loan advances the
// sixth, matching the income order of the arithmetic tests.
constexpr std::size_t kSalaries = 0;
constexpr std::size_t kLoanAdvances = 5;
// ExpenseIndex turns an expense's position in the expense list (0 mortgage, 16 groceries, as in
// the arithmetic tests) into its field index, which shares one index space with the incomes.
constexpr std::size_t kMortgage = ExpenseIndex(0);
constexpr std::size_t kGroceries = ExpenseIndex(16);

struct BudgetBuffer : ::testing::Test {
    testing::BufferFixture fixture;
    TcbBudget budget{fixture.context};

    BudgetBuffer() {
        budget.SetTitle("Budget Calculator 1");
        budget.InitData();
    }
    // Types an amount into the month shown, as the window's field does.
    void Type(std::size_t category, double amount) {
        // Setting the field alone is not the whole of typing; the change is then reported to the
        // buffer, after which the tests read the totals.
        budget.Data().Set(category, amount);
        budget.FormFieldChanged(budget.Data(), category);
    }
    // Reads what the data record holds for the month and type on show.
    double Shown(std::size_t field) const { return budget.Data().Get<double>(field); }
};

// A fresh buffer shows January (month 0), projected amounts and the expense page. The default
// prompts carry '&' markers, and each one fits the prompt capacity.
TEST_F(BudgetBuffer, OpensOnJanuarysProjectedExpensesWithTheDefaultPrompts) {
    EXPECT_EQ(budget.Month(), 0);
    EXPECT_EQ(budget.Type(), BudgetType::Projected);
    EXPECT_EQ(budget.ShownPage(), Page::Expenses);
    EXPECT_EQ(budget.Status(), "Projected budget for January");
    EXPECT_EQ(budget.Data().Prompt(kSalaries), "S&alaries?:");
    EXPECT_EQ(budget.Data().Prompt(ExpenseIndex(12)), "He&alth Insurance?:");
    for (const Category& category : Categories()) {
        EXPECT_LE(category.prompt.size(), kPromptCapacity) << category.prompt;
    }
}

// Loan advances count in total income: 3000 + 500 = 3500. Expenses are 1200 + 450.25 = 1650.25, so
// the surplus is 3500 - 1650.25 = 1849.75.
TEST_F(BudgetBuffer, TotalsFollowWhatIsTyped) {
    Type(kSalaries, 3000);
    Type(kLoanAdvances, 500);
    Type(kMortgage, 1200);
    Type(kGroceries, 450.25);
    EXPECT_DOUBLE_EQ(Shown(TcbBudget::TotalIncome), 3500);
    EXPECT_DOUBLE_EQ(Shown(TcbBudget::TotalExpenses), 1650.25);
    EXPECT_DOUBLE_EQ(Shown(TcbBudget::Surplus), 1849.75);
}

// Trace: January projected gets 3000. PriorMonth(0) is 11, and December starts empty and takes
// 2800 projected. Switching to actual shows 0 again and takes 2900. SixMonthsAway(11) is 5, June.
// Back on January projected, both the field and its recomputed total show 3000.
TEST_F(BudgetBuffer, EachMonthAndTypeKeepsItsOwnAmounts) {
    Type(kSalaries, 3000);
    budget.GoToMonth(PriorMonth(budget.Month()));
    EXPECT_EQ(budget.Status(), "Projected budget for December");
    EXPECT_DOUBLE_EQ(Shown(kSalaries), 0);
    Type(kSalaries, 2800);
    budget.ShowType(BudgetType::Actual);
    EXPECT_EQ(budget.Status(), "Actual budget for December");
    EXPECT_DOUBLE_EQ(Shown(kSalaries), 0);
    Type(kSalaries, 2900);
    budget.GoToMonth(SixMonthsAway(budget.Month()));
    EXPECT_EQ(budget.Status(), "Actual budget for June");

    budget.GoToMonth(0);
    budget.ShowType(BudgetType::Projected);
    EXPECT_DOUBLE_EQ(Shown(kSalaries), 3000);
    EXPECT_DOUBLE_EQ(Shown(TcbBudget::TotalIncome), 3000);
    EXPECT_DOUBLE_EQ(budget.Amount(BudgetType::Projected, 11, kSalaries), 2800);
    EXPECT_DOUBLE_EQ(budget.Amount(BudgetType::Actual, 11, kSalaries), 2900);
}

// From January the dupe reads December (11) of the type on show, actual. The 999 set for projected
// December groceries must not come across.
TEST_F(BudgetBuffer, DupeInJanuaryTakesDecemberOfTheSameType) {
    budget.SetAmount(BudgetType::Actual, 11, kSalaries, 2900);
    budget.SetAmount(BudgetType::Actual, 11, kGroceries, 410);
    budget.SetAmount(BudgetType::Actual, 11, kMortgage, 1200);
    budget.SetAmount(BudgetType::Projected, 11, kGroceries, 999);
    budget.ShowType(BudgetType::Actual);
    ASSERT_EQ(budget.Month(), 0);

    // The button on the expense page: every expense, no income.
    budget.DupePage();
    EXPECT_DOUBLE_EQ(Shown(kGroceries), 410);
    EXPECT_DOUBLE_EQ(Shown(kMortgage), 1200);
    EXPECT_DOUBLE_EQ(Shown(kSalaries), 0);
    // Only the expenses came over: 410 + 1200 = 1610.
    EXPECT_DOUBLE_EQ(Shown(TcbBudget::TotalExpenses), 1610);

    // The key in one field: that category alone.
    Type(kGroceries, 0);
    Type(kMortgage, 0);
    // Only groceries return to 410; the mortgage stays at the 0 just typed.
    budget.DupeCategory(kGroceries);
    EXPECT_DOUBLE_EQ(Shown(kGroceries), 410);
    EXPECT_DOUBLE_EQ(Shown(kMortgage), 0);

    // On the income page the same button brings the incomes, so December's actual salaries appear.
    budget.SetPage(Page::Income);
    budget.DupePage();
    EXPECT_DOUBLE_EQ(Shown(kSalaries), 2900);
}

// Projected salaries are 3000 in January and 3100 in February, and 400 of groceries are typed into
// January. Index 0 of Month and YearToDate is the projected type. The February year to date is
// 3000 + 3100 = 6100, and the surplus for the year is 6100 - 400 = 5700.
TEST_F(BudgetBuffer, CalcWorksOutTheYearThroughTheMonthShown) {
    budget.SetAmount(BudgetType::Projected, 0, kSalaries, 3000);
    budget.SetAmount(BudgetType::Projected, 1, kSalaries, 3100);
    Type(kGroceries, 400); // January is shown
    budget.Calculate();
    const TBdgAnalysis& analysis = budget.Analysis();
    EXPECT_DOUBLE_EQ(analysis[0].Month[0].TotalExpenses, 400);
    EXPECT_DOUBLE_EQ(analysis[1].YearToDate[0].TotalIncome, 6100);
    EXPECT_DOUBLE_EQ(analysis[11].YearToDate[0].Surplus, 5700);
    EXPECT_EQ(budget.Year().ExpensesOf(BudgetType::Projected, 0).Total, "$400.00");
}

// Initial cash is kept in every month's record of its type, so all twelve hold 750 for actual
// while projected stays 0. Calculating afterwards still reports 750.
TEST_F(BudgetBuffer, InitialCashServesAllTwelveMonthsOfItsType) {
    budget.SetInitialCash(BudgetType::Actual, 750);
    for (const TBdgAnalysisRecord& month : budget.Analysis()) {
        EXPECT_DOUBLE_EQ(month.InitialCash[TypeIndex(BudgetType::Actual)], 750);
        EXPECT_DOUBLE_EQ(month.InitialCash[TypeIndex(BudgetType::Projected)], 0);
    }
    budget.Calculate();
    EXPECT_DOUBLE_EQ(budget.InitialCash(BudgetType::Actual), 750);
}

// A prompt keeps '&&' as typed. Thirty-one characters, or a character the file cannot hold, raise
// EBadArgument.
TEST_F(BudgetBuffer, PromptsTakeThirtyCharactersAFileCanKeep) {
    budget.SetPrompt(kSalaries, "&Wages && Tips?:");
    EXPECT_EQ(budget.Prompts()[kSalaries], "&Wages && Tips?:");
    EXPECT_THROW(budget.SetPrompt(kSalaries, std::string(31, 'x')), framework::EBadArgument);
    EXPECT_THROW(budget.SetPrompt(kSalaries, "Rent \u20b9"), framework::EBadArgument);
    // "Café € " is seven characters, so with 23 more the prompt is exactly 30 in the file, where é
    // and € take one byte each. Prompts() returns UTF-8, where é takes two bytes, so the first
    // five bytes are "Café".
    budget.SetPrompt(kSalaries, "Caf\u00e9 \u20ac " + std::string(23, 'x')); // 30 in the file
    EXPECT_EQ(budget.Prompts()[kSalaries].substr(0, 5), "Caf\u00e9"); // "\u00e9" takes two bytes
}

// The second buffer, opened on the same context, takes the month on show (3, April), the typed but
// unstored field value, stored amounts of other months, prompts and initial cash.
TEST_F(BudgetBuffer, ASecondWindowTakesTheWholeBudgetOfTheFirst) {
    budget.SetAmount(BudgetType::Actual, 5, kGroceries, 333);
    budget.SetPrompt(kGroceries, "Food?:");
    budget.SetInitialCash(BudgetType::Projected, 120);
    budget.GoToMonth(3);
    Type(kSalaries, 50);
    TcbBudget second(fixture.context);
    second.InitData();
    second.TakeCalculationOf(budget);
    EXPECT_EQ(second.Month(), 3);
    EXPECT_DOUBLE_EQ(second.Data().Get<double>(kSalaries), 50);
    EXPECT_DOUBLE_EQ(second.Amount(BudgetType::Actual, 5, kGroceries), 333);
    EXPECT_EQ(second.Prompts()[kGroceries], "Food?:");
    EXPECT_DOUBLE_EQ(second.InitialCash(BudgetType::Projected), 120);
}

} // namespace
} // namespace quarvex::engines::budget
