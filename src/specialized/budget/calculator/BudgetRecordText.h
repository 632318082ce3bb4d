#pragma once

#include "framework/buffer/DataRecord.h"
#include "framework/masks/NumberConventions.h"
#include "specialized/budget/BudgetYear.h"

#include <string>

// Moving amounts between the data record (the month on screen) and the year's month records.
namespace quarvex::engines::budget {

IncomeAmounts IncomesOf(const framework::DataRecord& record);
ExpenseAmounts ExpensesOf(const framework::DataRecord& record);

// Puts the amounts into the record and shows their totals.
void ShowAmounts(framework::DataRecord& record, const IncomeAmounts& incomes,
                 const ExpenseAmounts& expenses);
// The record's three totals from its amounts.
void ShowTotals(framework::DataRecord& record);

// A total as a month record keeps it: the money the window shows ("$1,234.50"), or the plain
// number ("-1234567890.12") when that takes more than the 18 characters of its place or
// has a character the file cannot keep.
std::string StoredTotal(double amount, const masks::NumberConventions& conventions);

// The texts of a month's totals from its amounts.
void FormatTotals(TBudgetYear& year, BudgetType type, int month,
                  const masks::NumberConventions& conventions);

} // namespace quarvex::engines::budget
