#pragma once

#include "framework/masks/NumberConventions.h"
#include "framework/report/ReportLines.h"
#include "specialized/budget/BudgetYear.h"
#include "specialized/budget/TcoBudget.h"
#include "specialized/budget/calculator/BudgetFile.h"
#include "specialized/budget/calculator/TcbBdgInfo.h"

#include <string>
#include <vector>

// The budget's three reports as laid-out lines: the cash flows of a type, the income and
// expense analysis of the year, and the monthly budget.
namespace quarvex::engines::budget {

// Reports print in this face and size whatever the report font chosen.
inline constexpr std::string_view kReportFont = "Courier New";
inline constexpr int kReportFontSize = 10;
// Where the page heading's "Prepared By:" and "Page:" end: under them, the cash flows' and the
// analysis's last column.
inline constexpr double kHeadingRightX = 8.0;

// "Projected Cash Flows" or "Actual Cash Flows ": the initial balance, then a line a month
// with the income, the expenses, their difference and the balance carried from the initial
// cash on hand.
report::ReportBody CashFlowBody(const TBdgAnalysis& analysis, BudgetType type,
                                const masks::NumberConventions& conventions);

// "INCOME AND EXPENSE ANALYSIS": the year's projected and actual incomes but loan advances and
// expense groups but savings, with actual against projected in percent.
report::ReportBody AnalysisBody(const TBdgAnalysis& analysis,
                                const masks::NumberConventions& conventions);

// What the monthly budget prints.
struct MonthlyReportInput {
    const TBudgetYear& year;
    const BudgetPrompts& prompts;
    std::vector<int> months;
    std::vector<BudgetType> types;
    // The "Prepared For:" block, empty when it is not printed.
    std::vector<std::string> preparedFor;
};

// Each month and type on a page of its own under "  Budget for the Month of  " and the month:
// the incomes, the expenses by group, and the totals.
report::ReportBody MonthlyBody(const MonthlyReportInput& input,
                               const masks::NumberConventions& conventions);

} // namespace quarvex::engines::budget
