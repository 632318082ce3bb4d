#include "specialized/budget/BudgetCalendar.h"
#include "specialized/budget/TcoBudget.h"

#include <gtest/gtest.h>

namespace quarvex::engines::budget {
namespace {

TEST(BudgetCalendar, MovesRoundTheYear) {
    struct Case {
        int from;
        int prior;
        int next;
        int six;
    };
    const Case cases[] = {
        {0, 11, 1, 6},  // Prior from January shows December
        {2, 1, 3, 8},   // Next 6 from March shows September
        {8, 7, 9, 2},   // Prior 6 from September shows March
        {5, 4, 6, 11},  // June and December are six months apart both ways
        {11, 10, 0, 5}, // Next from December shows January
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PriorMonth(c.from), c.prior) << MonthName(c.from);
        EXPECT_EQ(NextMonth(c.from), c.next) << MonthName(c.from);
        EXPECT_EQ(SixMonthsAway(c.from), c.six) << MonthName(c.from);
    }
    EXPECT_EQ(MonthShortName(8), "Sep");
}

// Figures worked by hand: incomes 2500 + 300 + 20.50 + 0 + 0 + 1000 (a loan advance); the
// shelter 1200 + 150.25, transport 300, health 80, food 400 + 99.75, recreation 60, other
// 50 + 250 (savings).
TEST(TcoBudget, TotalsAMonthByGroup) {
    IncomeAmounts incomes{2500, 300, 20.50, 0, 0, 1000};
    ExpenseAmounts expenses{};
    expenses[0] = 1200;   // mortgage
    expenses[6] = 150.25; // furniture, the last of the shelter
    expenses[7] = 300;    // car payments
    expenses[12] = 80;    // health insurance
    expenses[16] = 400;   // groceries
    expenses[18] = 99.75; // clothes, the last of food and clothing
    expenses[19] = 60;    // vacations
    expenses[25] = 50;    // life insurance
    expenses[kSavings] = 250;
    const TBudgetTotals totals = TcoBudget::MonthTotals(incomes, expenses);
    EXPECT_DOUBLE_EQ(totals.TotalIncome, 3820.50);
    EXPECT_DOUBLE_EQ(totals.IncomeLessLoanAdvances, 2820.50);
    EXPECT_DOUBLE_EQ(totals.Group(ExpenseGroup::Shelter), 1350.25);
    EXPECT_DOUBLE_EQ(totals.Group(ExpenseGroup::Transportation), 300);
    EXPECT_DOUBLE_EQ(totals.Group(ExpenseGroup::Health), 80);
    EXPECT_DOUBLE_EQ(totals.Group(ExpenseGroup::FoodClothing), 499.75);
    EXPECT_DOUBLE_EQ(totals.Group(ExpenseGroup::Recreation), 60);
    EXPECT_DOUBLE_EQ(totals.Group(ExpenseGroup::Other), 300);
    EXPECT_DOUBLE_EQ(totals.OtherLessSavings, 50);
    EXPECT_DOUBLE_EQ(totals.TotalExpenses, 2590);
    EXPECT_DOUBLE_EQ(totals.ExpensesLessSavings, 2340);
    EXPECT_DOUBLE_EQ(totals.Surplus, 1230.50);
}

TEST(TcoBudget, RunsTheTotalsFromJanuaryEachTypeApart) {
    TBdgAnalysis analysis{};
    for (int month = 0; month < kMonthCount; ++month) {
        auto& record = analysis[static_cast<std::size_t>(month)];
        record.Month[TypeIndex(BudgetType::Projected)].TotalIncome = 100;
        record.Month[TypeIndex(BudgetType::Actual)].Surplus = -10;
        record.Incomes[TypeIndex(BudgetType::Actual)][0] = month + 1.0;
    }
    TcoBudget::YearToDate(analysis);
    EXPECT_DOUBLE_EQ(analysis[2].YearToDate[0].TotalIncome, 300);
    EXPECT_DOUBLE_EQ(analysis[11].YearToDate[0].TotalIncome, 1200);
    EXPECT_DOUBLE_EQ(analysis[11].YearToDate[0].Surplus, 0);
    EXPECT_DOUBLE_EQ(analysis[11].YearToDate[1].Surplus, -120);
    EXPECT_DOUBLE_EQ(analysis[3].IncomesToDate[1][0], 1 + 2 + 3 + 4);
    EXPECT_DOUBLE_EQ(analysis[11].IncomesToDate[1][0], 78);
}

TEST(TcoBudget, PercentIsTheNearestWholeNumberAndZeroWithoutAProjection) {
    struct Case {
        double actual;
        double projected;
        std::int64_t percent;
    };
    const Case cases[] = {
        {2500, 2000, 125},             // the salaries of a month projected at 2000, earned 2500
        {2500, 0, 0},                  // nothing projected
        {0, 2000, 0},      {1, 8, 13}, // 12.5 rounds away from zero
        {-1, 8, -13},      {1999, 2000, 100}, // 99.95
        {1000, 3000, 33},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TcoBudget::Percent(c.actual, c.projected), c.percent)
            << c.actual << " of " << c.projected;
    }
}

} // namespace
} // namespace quarvex::engines::budget
