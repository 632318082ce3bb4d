/*
 * Computes one month's totals from its incomes and expenses, turns twelve months of totals into
 * running year-to-date sums, and compares actual with projected as a rounded percentage.
 * YearToDate only reads each record's Month and Incomes, so these must be filled for all twelve
 * months before it runs.
 */
#include "specialized/budget/TcoBudget.h"

#include <cmath>
#include <numeric>

namespace quarvex::engines::budget {

namespace {

template <std::size_t N> double Sum(const std::array<double, N>& amounts) {
    return std::accumulate(amounts.begin(), amounts.end(), 0.0);
}

// Sums every field, so a running total built with it has the same fields as the output of
// MonthTotals.
void Add(TBudgetTotals& into, const TBudgetTotals& month) {
    into.TotalIncome += month.TotalIncome;
    into.IncomeLessLoanAdvances += month.IncomeLessLoanAdvances;
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        into.Groups[g] += month.Groups[g];
    }
    into.OtherLessSavings += month.OtherLessSavings;
    into.TotalExpenses += month.TotalExpenses;
    into.ExpensesLessSavings += month.ExpensesLessSavings;
    into.Surplus += month.Surplus;
}

} // namespace

TBudgetTotals TcoBudget::MonthTotals(const IncomeAmounts& incomes, const ExpenseAmounts& expenses) {
    TBudgetTotals totals;
    totals.TotalIncome = Sum(incomes);
    totals.IncomeLessLoanAdvances = totals.TotalIncome - incomes[kLoanAdvances];
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        const GroupRange range = kExpenseGroups[g];
        // Each group adds its own contiguous run of places. The six runs (0–6, 7–11, 12–15, 16–18,
        // 19–24, 25–30) cover places 0 to 30 once each, so the group totals add up to
        // TotalExpenses, apart from floating-point rounding.
        for (std::size_t place = range.first; place < range.first + range.count; ++place) {
            totals.Groups[g] += expenses[place];
        }
    }
    // Savings, place 30, lies in the Other run of 25 to 30, so it can be taken out of that group's
    // total.
    totals.OtherLessSavings = totals.Group(ExpenseGroup::Other) - expenses[kSavings];
    totals.TotalExpenses = Sum(expenses);
    totals.ExpensesLessSavings = totals.TotalExpenses - expenses[kSavings];
    totals.Surplus = totals.TotalIncome - totals.TotalExpenses;
    return totals;
}

void TcoBudget::YearToDate(TBdgAnalysis& analysis) {
    for (int type = 0; type < kTypeCount; ++type) {
        // running and incomes restart at zero for each type, so projected and actual sums never
        // mix. Each month's YearToDate includes that month itself.
        TBudgetTotals running;
        IncomeAmounts incomes{};
        for (TBdgAnalysisRecord& month : analysis) {
            Add(running, month.Month[type]);
            for (std::size_t i = 0; i < kIncomeCount; ++i) {
                incomes[i] += month.Incomes[type][i];
            }
            month.YearToDate[type] = running;
            month.IncomesToDate[type] = incomes;
        }
    }
}

std::int64_t TcoBudget::Percent(double actual, double projected) {
    // Guards the division. With nothing projected the result is 0 whatever the actual, so
    // Percent(50, 0) is 0.
    if (projected == 0) {
        return 0;
    }
    // For actual 45 and projected 60, 0.75 * 100 gives 75. For 1 against 8, 12.5 rounds to 13.
    return std::llround(actual / projected * 100);
}

} // namespace quarvex::engines::budget
