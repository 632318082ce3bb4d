#pragma once

#include "specialized/budget/BudgetCalendar.h"
#include "specialized/budget/BudgetCategories.h"

#include <array>
#include <string>

namespace quarvex::engines::budget {

// One month's expenses of one type, with the total as the window last showed it.
struct TBdgExpenseRecord {
    std::string Total; // formatted money, at most 18 characters
    ExpenseAmounts Amounts{};

    friend bool operator==(const TBdgExpenseRecord&, const TBdgExpenseRecord&) = default;
};

// One month's incomes of one type, with the total income and the surplus or deficit as the
// window last showed them.
struct TBdgIncomeRecord {
    std::string TotalIncome; // formatted money, at most 18 characters
    std::string Surplus;
    IncomeAmounts Amounts{};

    friend bool operator==(const TBdgIncomeRecord&, const TBdgIncomeRecord&) = default;
};

template <class Record> using MonthList = std::array<Record, kMonthCount>;

// A budget year: twelve months of expenses and of incomes, projected and actual (by
// TypeIndex).
struct TBudgetYear {
    std::array<MonthList<TBdgExpenseRecord>, kTypeCount> Expenses{};
    std::array<MonthList<TBdgIncomeRecord>, kTypeCount> Incomes{};

    TBdgExpenseRecord& ExpensesOf(BudgetType type, int month) {
        return Expenses[TypeIndex(type)].at(static_cast<std::size_t>(month));
    }
    const TBdgExpenseRecord& ExpensesOf(BudgetType type, int month) const {
        return Expenses[TypeIndex(type)].at(static_cast<std::size_t>(month));
    }
    TBdgIncomeRecord& IncomesOf(BudgetType type, int month) {
        return Incomes[TypeIndex(type)].at(static_cast<std::size_t>(month));
    }
    const TBdgIncomeRecord& IncomesOf(BudgetType type, int month) const {
        return Incomes[TypeIndex(type)].at(static_cast<std::size_t>(month));
    }

    // The amount of a category (see BudgetCategories.h) in a month.
    double Amount(BudgetType type, int month, std::size_t category) const;
    void SetAmount(BudgetType type, int month, std::size_t category, double amount);

    friend bool operator==(const TBudgetYear&, const TBudgetYear&) = default;
};

} // namespace quarvex::engines::budget
