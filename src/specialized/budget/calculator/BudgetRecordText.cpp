/*
 * Moves amounts between the data record on screen and the year's month records. In the record,
 * incomes sit at indexes 0 to kIncomeCount-1 and expenses at ExpenseIndex of their place.
 * ShowAmounts always finishes with ShowTotals, so the three result fields are recomputed after
 * every bulk write. FormatTotals writes the texts that the file stores into a month's records,
 * using StoredTotal for each of them.
 */
#include "specialized/budget/calculator/BudgetRecordText.h"

#include "base/Windows1252.h"
#include "framework/report/Format.h"
#include "specialized/budget/TcoBudget.h"
#include "specialized/budget/calculator/BudgetFile.h"
#include "specialized/budget/calculator/TcbBudget.h"

namespace quarvex::engines::budget {

IncomeAmounts IncomesOf(const framework::DataRecord& record) {
    IncomeAmounts amounts{};
    for (std::size_t i = 0; i < kIncomeCount; ++i) {
        amounts[i] = record.Get<double>(i);
    }
    return amounts;
}

ExpenseAmounts ExpensesOf(const framework::DataRecord& record) {
    ExpenseAmounts amounts{};
    for (std::size_t place = 0; place < kExpenseCount; ++place) {
        amounts[place] = record.Get<double>(ExpenseIndex(place));
    }
    return amounts;
}

void ShowTotals(framework::DataRecord& record) {
    const TBudgetTotals totals = TcoBudget::MonthTotals(IncomesOf(record), ExpensesOf(record));
    record.Set(TcbBudget::TotalExpenses, totals.TotalExpenses);
    record.Set(TcbBudget::TotalIncome, totals.TotalIncome);
    record.Set(TcbBudget::Surplus, totals.Surplus);
}

void ShowAmounts(framework::DataRecord& record, const IncomeAmounts& incomes,
                 const ExpenseAmounts& expenses) {
    for (std::size_t i = 0; i < kIncomeCount; ++i) {
        record.Set(i, incomes[i]);
    }
    for (std::size_t place = 0; place < kExpenseCount; ++place) {
        record.Set(ExpenseIndex(place), expenses[place]);
    }
    ShowTotals(record);
}

// The money form is kept only if Windows-1252 can encode it and the encoded form fits 18 bytes.
// The length is measured after encoding, so a character such as the euro sign counts as one byte,
// not the three it takes in UTF-8.
std::string StoredTotal(double amount, const masks::NumberConventions& conventions) {
    const std::string shown = report::Format("%m", {amount}, conventions);
    if (codec::IsStorableAsWindows1252(shown) &&
        codec::Utf8ToWindows1252(shown).size() <= kTotalCapacity) {
        return shown;
    }
    return report::Format("%.2f", {amount}, conventions);
}

void FormatTotals(TBudgetYear& year, BudgetType type, int month,
                  const masks::NumberConventions& conventions) {
    TBdgIncomeRecord& incomes = year.IncomesOf(type, month);
    TBdgExpenseRecord& expenses = year.ExpensesOf(type, month);
    const TBudgetTotals totals = TcoBudget::MonthTotals(incomes.Amounts, expenses.Amounts);
    expenses.Total = StoredTotal(totals.TotalExpenses, conventions);
    incomes.TotalIncome = StoredTotal(totals.TotalIncome, conventions);
    incomes.Surplus = StoredTotal(totals.Surplus, conventions);
}

} // namespace quarvex::engines::budget
