/*
 * Builds the plain-text copy of the budget: the title, then for each chosen month the shown type's
 * incomes and expense groups, two categories to a line, with the month's totals. CopyText without
 * an argument uses the stored copy scope, and OutputFlagText turns the "all-months" flag into a
 * copy of every month. MonthText recomputes the totals from the year's amounts with
 * TcoBudget::MonthTotals rather than using the total texts kept in the month records. Every line
 * ends in CR LF.
 */
#include "specialized/budget/calculator/TcbBudget.h"

#include "framework/report/Format.h"

namespace quarvex::engines::budget {

namespace {

using Conventions = masks::NumberConventions;

// The caption is left-aligned in 28 places and the amount right-aligned in 16 with two decimals,
// both through report::Format under the window's number conventions.
std::string Row(std::string_view caption, double amount, const Conventions& conventions) {
    return report::Format("%-28s %16.2m", {std::string(caption), amount}, conventions);
}

// The categories from `first` to `end`, two to a line separated by a tab.
std::string Pairs(const BudgetPrompts& prompts, const TBudgetYear& year, BudgetType type, int month,
                  std::size_t first, std::size_t end, const Conventions& conventions) {
    std::string text;
    for (std::size_t category = first; category < end; ++category) {
        // Categories at odd offsets from `first` are the second of a pair. With first 0 and end 6,
        // categories 0, 2 and 4 start lines, and 1, 3 and 5 follow a tab.
        const bool second = (category - first) % 2 == 1;
        text += second ? "\t" : "";
        text += Row(framework::ShownCaption(prompts[category]), year.Amount(type, month, category),
                    conventions);
        // A line also ends after the last category. With five categories from 0, category 4 stands
        // alone on the last line, and no category is left without a line end.
        if (second || category + 1 == end) {
            text += "\r\n";
        }
    }
    return text;
}

std::string MonthText(const BudgetPrompts& prompts, const TBudgetYear& year, BudgetType type,
                      int month, const Conventions& conventions) {
    // The totals come from the amounts themselves, so the copy agrees with the amounts even when
    // the stored total texts do not.
    const TBudgetTotals totals = TcoBudget::MonthTotals(year.IncomesOf(type, month).Amounts,
                                                        year.ExpensesOf(type, month).Amounts);
    std::string text = std::string(TypeName(type)) + " budget for " +
                       std::string(MonthName(month)) + "\r\n\r\nIncome\r\n";
    text += Pairs(prompts, year, type, month, 0, kIncomeCount, conventions);
    text += Row("Total Income for " + std::string(MonthName(month)) + ":", totals.TotalIncome,
                conventions) +
            "\r\n";
    text += Row("Surplus or Deficit:", totals.Surplus, conventions) + "\r\n";
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        const GroupRange range = kExpenseGroups[g];
        text += "\r\n" + std::string(GroupHeadings()[g]) + "\r\n";
        // A group's places are turned into category indexes with ExpenseIndex, and the bounds
        // passed are its first place and the place just past its last.
        text += Pairs(prompts, year, type, month, ExpenseIndex(range.first),
                      ExpenseIndex(range.first + range.count), conventions);
    }
    text += "\r\n" + Row("Total Expenses:", totals.TotalExpenses, conventions) + "\r\n\r\n";
    return text;
}

} // namespace

std::string TcbBudget::CopyText() const {
    return CopyText(copyScope_);
}

std::string TcbBudget::CopyText(CopyScope scope) const {
    const TBudgetYear year = Year();
    const BudgetPrompts prompts = Prompts();
    std::string text = Title() + "\r\n\r\n";
    // CurrentMonth copies only month_. Any other scope runs from month 0 up to, but not including,
    // kMonthCount.
    const int first = scope == CopyScope::CurrentMonth ? month_ : 0;
    const int end = scope == CopyScope::CurrentMonth ? month_ + 1 : kMonthCount;
    for (int month = first; month < end; ++month) {
        text += MonthText(prompts, year, type_, month, Context().conventions);
    }
    return text;
}

std::string TcbBudget::OutputFlagText(std::string_view flag) const {
    // Any flag other than "all-months" adds no text.
    return flag == "all-months" ? CopyText(CopyScope::AllMonths) : std::string();
}

} // namespace quarvex::engines::budget
