#pragma once

#include "specialized/budget/BudgetCalendar.h"
#include "specialized/budget/BudgetCategories.h"

#include <array>
#include <cstdint>

namespace quarvex::engines::budget {

// The totals of one month's projected or actual figures.
struct TBudgetTotals {
    double TotalIncome = 0;                   // all six incomes
    double IncomeLessLoanAdvances = 0;        // the incomes but "Loan Advances"
    std::array<double, kGroupCount> Groups{}; // each expense group, in ExpenseGroup order
    double OtherLessSavings = 0;              // "Other Expenses" but savings
    double TotalExpenses = 0;                 // all 31 expenses
    double ExpensesLessSavings = 0;           // the expenses but savings
    double Surplus = 0;                       // total income less total expenses: a deficit below 0

    double Group(ExpenseGroup group) const { return Groups[static_cast<std::size_t>(group)]; }
};

// What the reports read of one month: its totals, the totals and incomes from January
// through it, and the cash on hand at the start of the year, each projected and actual (by
// TypeIndex).
struct TBdgAnalysisRecord {
    std::array<TBudgetTotals, kTypeCount> Month{};
    std::array<IncomeAmounts, kTypeCount> Incomes{};
    std::array<TBudgetTotals, kTypeCount> YearToDate{};
    std::array<IncomeAmounts, kTypeCount> IncomesToDate{};
    std::array<double, kTypeCount> InitialCash{};
};

using TBdgAnalysis = std::array<TBdgAnalysisRecord, kMonthCount>;

// The budget's arithmetic.
class TcoBudget {
public:
    // The totals of one month and type from its six incomes and thirty-one expenses.
    static TBudgetTotals MonthTotals(const IncomeAmounts& incomes, const ExpenseAmounts& expenses);

    // Walks the months from January and stores in each the running sums of the totals and of
    // the incomes, projected and actual apart.
    static void YearToDate(TBdgAnalysis& analysis);

    // Actual against projected in percent, the nearest whole number (halves away from zero);
    // 0 when nothing was projected.
    static std::int64_t Percent(double actual, double projected);
};

} // namespace quarvex::engines::budget
