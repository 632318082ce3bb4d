/*
 * Lays out the budget's reports as lines of cells placed at inch positions on the page.
 * CashFlowBody and AnalysisBody read the per-month TBdgAnalysis, while MonthlyBody reads the year
 * and prompts from MonthlyReportInput. The amount columns share right edges, and the last of them
 * is the page heading's right edge. Centered headings sit at half the page width.
 */
#include "specialized/budget/calculator/BudgetReports.h"

#include "framework/buffer/FieldSpec.h"
#include "framework/report/Format.h"
#include "framework/report/ResultPage.h"

#include <algorithm>

namespace quarvex::engines::budget {

namespace {

using report::Center;
using report::Left;
using report::ReportLine;
using report::Right;

// The columns of the cash flows, in inches: the month from its left edge, the amounts to
// their right edges; the analysis takes the same right edges.
constexpr double kMonthX = 1.0;
constexpr double kInflowsX = 2.75;
constexpr double kOutflowsX = 4.5;
constexpr double kDifferenceX = 6.25;
// The balance ends under "Page:" at the heading's right edge.
constexpr double kBalanceX = kHeadingRightX;
// The analysis row captions start a quarter inch right of the month column.
constexpr double kRowX = 1.25;
constexpr double kMiddle = report::PageWidth / 2;

std::string Money(double amount, const masks::NumberConventions& conventions) {
    return report::Format("%m", {amount}, conventions);
}

ReportLine Heading(std::string text) {
    return {{Center(kMiddle, std::move(text))}, true};
}

ReportLine Bold(ReportLine line) {
    line.bold = true;
    return line;
}

// The two columns of the expenses in the monthly budget: the caption's left edge and the
// amount's right edge. Each is wide enough for a name of thirty characters (twelve to the
// inch) and an amount below a million beside it.
struct ExpenseColumn {
    double caption;
    double amount;
};
// The left column spans 3.6 inches from caption to amount edge: a 30-character caption at twelve
// to the inch takes 2.5 inches plus the 0.15 indent, leaving about 0.95 inch for the amount.
constexpr ExpenseColumn kExpenseColumns[] = {{0.5, 4.1}, {4.35, kHeadingRightX}};
constexpr double kIndent = 0.15;
// The incomes and the totals stand in the first column.
constexpr double kSectionX = kExpenseColumns[0].caption;
constexpr double kMonthRowX = kSectionX + kIndent;
constexpr double kMonthAmountX = kExpenseColumns[0].amount;

// The cells of the expense groups of one column, a line each: a group's heading, then its
// expenses.
std::vector<std::vector<report::ReportCell>>
ExpenseCells(const MonthlyReportInput& input, BudgetType type, int month, std::size_t column,
             const masks::NumberConventions& conventions) {
    const ExpenseColumn at = kExpenseColumns[column];
    std::vector<std::vector<report::ReportCell>> lines;
    // Column 0 takes groups from 0 to kGroupCount/2, and column 1 takes the rest. If kGroupCount
    // were 5, the integer division would give column 0 groups 0 and 1 and column 1 groups 2 to 4.
    for (std::size_t g = column * kGroupCount / 2; g < (column + 1) * kGroupCount / 2; ++g) {
        const GroupRange range = kExpenseGroups[g];
        lines.push_back({Left(at.caption, std::string(GroupHeadings()[g]))});
        for (std::size_t place = range.first; place < range.first + range.count; ++place) {
            const std::size_t category = ExpenseIndex(place);
            lines.push_back(
                {Left(at.caption + kIndent, framework::ShownCaption(input.prompts[category])),
                 Right(at.amount, Money(input.year.Amount(type, month, category), conventions))});
        }
    }
    return lines;
}

// A month of one type: the incomes, the expenses in two columns of groups, the totals.
report::ReportBody MonthLines(const MonthlyReportInput& input, BudgetType type, int month,
                              const masks::NumberConventions& conventions) {
    const TBudgetTotals totals = TcoBudget::MonthTotals(input.year.IncomesOf(type, month).Amounts,
                                                        input.year.ExpensesOf(type, month).Amounts);
    const auto row = [&conventions](std::string caption, double amount) {
        return ReportLine{{Left(kMonthRowX, std::move(caption)),
                           Right(kMonthAmountX, Money(amount, conventions))}};
    };
    report::ReportBody body;
    body.push_back(Bold({{Left(kSectionX, "Incomes")}}));
    for (std::size_t category = 0; category < kIncomeCount; ++category) {
        body.push_back(row(framework::ShownCaption(input.prompts[category]),
                           input.year.Amount(type, month, category)));
    }
    body.push_back(Bold(row("Total Income", totals.TotalIncome)));
    body.emplace_back();
    body.push_back(Bold({{Left(kSectionX, "Expenses")}}));
    const auto left = ExpenseCells(input, type, month, 0, conventions);
    const auto right = ExpenseCells(input, type, month, 1, conventions);
    // Line i joins the left column's cells with the right column's cells. Once the shorter column
    // runs out, its side of the remaining lines stays blank.
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        ReportLine line;
        for (const auto* column : {&left, &right}) {
            if (i < column->size()) {
                line.cells.insert(line.cells.end(), (*column)[i].begin(), (*column)[i].end());
            }
        }
        body.push_back(std::move(line));
    }
    body.emplace_back();
    body.push_back(Bold(row("Total Expenses", totals.TotalExpenses)));
    body.push_back(Bold(row("Surplus or Deficit", totals.Surplus)));
    return body;
}

} // namespace

report::ReportBody CashFlowBody(const TBdgAnalysis& analysis, BudgetType type,
                                const masks::NumberConventions& conventions) {
    const int t = TypeIndex(type);
    // The balance runs in a variable of its own: the initial cash on hand stays as it is.
    double balance = analysis.front().InitialCash[t];
    report::ReportBody body = {
        Heading(type == BudgetType::Projected ? "Projected Cash Flows" : "Actual Cash Flows "),
        {},
        {{Left(kMonthX, "Initial Balance:"), Right(kBalanceX, Money(balance, conventions))}},
        {},
        {{Left(kMonthX, "Month"), Right(kInflowsX, "Cash InFlows"),
          Right(kOutflowsX, "Cash OutFlows"), Right(kDifferenceX, "Monthly Diff"),
          Right(kBalanceX, "Balance")},
         true,
         true},
    };
    for (int month = 0; month < kMonthCount; ++month) {
        const TBudgetTotals& totals = analysis[static_cast<std::size_t>(month)].Month[t];
        // The month's surplus is added before the line prints, so each balance includes its own
        // month. An initial 1000 with a January surplus of -200 shows 800 for January.
        balance += totals.Surplus;
        body.push_back({{Left(kMonthX, std::string(MonthName(month))),
                         Right(kInflowsX, Money(totals.TotalIncome, conventions)),
                         Right(kOutflowsX, Money(totals.TotalExpenses, conventions)),
                         Right(kDifferenceX, Money(totals.Surplus, conventions)),
                         Right(kBalanceX, Money(balance, conventions))}});
    }
    return body;
}

report::ReportBody AnalysisBody(const TBdgAnalysis& analysis,
                                const masks::NumberConventions& conventions) {
    // Only December's year-to-date figures are read, so the analysis covers the whole year.
    const TBdgAnalysisRecord& december = analysis.back();
    const TBudgetTotals& projected = december.YearToDate[TypeIndex(BudgetType::Projected)];
    const TBudgetTotals& actual = december.YearToDate[TypeIndex(BudgetType::Actual)];
    const auto row = [&conventions](std::string caption, double p, double a) {
        return ReportLine{
            {Left(kRowX, std::move(caption)), Right(kOutflowsX, Money(p, conventions)),
             Right(kDifferenceX, Money(a, conventions)),
             Right(kBalanceX, report::Format("%d", {TcoBudget::Percent(a, p)}, conventions))}};
    };
    report::ReportBody body = {
        Heading("INCOME AND EXPENSE ANALYSIS"),
        {},
        {{Right(kOutflowsX, "Projected"), Right(kDifferenceX, "Actual"),
          Right(kBalanceX, "Actual vs")},
         true},
        {{Left(kMonthX, ""), Right(kBalanceX, "Projected")}, true, true},
        {},
        Bold({{Left(kMonthX, "INCOME (Excluding Loan Advances)")}}),
    };
    // These five captions pair by index with the first five entries of IncomesToDate.
    const char* const incomes[] = {"Salaries", "Pensions, Allowances", "Interest Income",
                                   "Real Estate Income", "Other Income"};
    const auto& projectedIncomes = december.IncomesToDate[TypeIndex(BudgetType::Projected)];
    const auto& actualIncomes = december.IncomesToDate[TypeIndex(BudgetType::Actual)];
    for (std::size_t i = 0; i < std::size(incomes); ++i) {
        body.push_back(row(incomes[i], projectedIncomes[i], actualIncomes[i]));
    }
    body.push_back(
        Bold(row("Total Income", projected.IncomeLessLoanAdvances, actual.IncomeLessLoanAdvances)));
    body.emplace_back();
    body.push_back(Bold({{Left(kMonthX, "EXPENSES (Excluding savings )")}}));
    const char* const groups[] = {"Shelter", "Transportation", "Health / Personal Care",
                                  "Food and Clothing", "Recreation / Education"};
    // Groups 0 to 4 come from Groups, and the remaining expenses are shown as one "Other Expenses"
    // row.
    for (std::size_t g = 0; g < std::size(groups); ++g) {
        body.push_back(row(groups[g], projected.Groups[g], actual.Groups[g]));
    }
    body.push_back(row("Other Expenses", projected.OtherLessSavings, actual.OtherLessSavings));
    body.push_back(
        Bold(row("Total Expenses", projected.ExpensesLessSavings, actual.ExpensesLessSavings)));
    return body;
}

report::ReportBody MonthlyBody(const MonthlyReportInput& input,
                               const masks::NumberConventions& conventions) {
    report::ReportBody body;
    for (const std::string& line : input.preparedFor) {
        body.push_back({{Left(kMonthX, line)}});
    }
    // A blank line separates the block only when it has lines.
    if (!input.preparedFor.empty()) {
        body.emplace_back();
    }
    bool first = true;
    for (const int month : input.months) {
        for (const BudgetType type : input.types) {
            ReportLine title =
                Heading("  Budget for the Month of  " + std::string(MonthName(month)));
            // Every title except the first starts a new page. Months form the outer loop, so
            // months {0, 1} with both types print January projected, January actual, February
            // projected and February actual.
            title.pageBreak = !first;
            first = false;
            body.push_back(title);
            body.push_back({{Center(kMiddle, std::string(TypeName(type)))}});
            body.emplace_back();
            const report::ReportBody lines = MonthLines(input, type, month, conventions);
            body.insert(body.end(), lines.begin(), lines.end());
        }
    }
    return body;
}

} // namespace quarvex::engines::budget
