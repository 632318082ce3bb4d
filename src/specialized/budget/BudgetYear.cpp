/*
 * Reads or writes one category's amount in a month by sending the category index to the income or
 * the expense record.
 */
#include "specialized/budget/BudgetYear.h"

namespace quarvex::engines::budget {

double TBudgetYear::Amount(BudgetType type, int month, std::size_t category) const {
    // Indexes from 6 on lose kIncomeCount to become expense places, so 36 is place 30, Savings.
    // at() throws past 36.
    return IsIncome(category) ? IncomesOf(type, month).Amounts[category]
                              : ExpensesOf(type, month).Amounts.at(category - kIncomeCount);
}

void TBudgetYear::SetAmount(BudgetType type, int month, std::size_t category, double amount) {
    if (IsIncome(category)) {
        IncomesOf(type, month).Amounts[category] = amount;
    } else {
        ExpensesOf(type, month).Amounts.at(category - kIncomeCount) = amount;
    }
}

} // namespace quarvex::engines::budget
