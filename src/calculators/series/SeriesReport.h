#pragma once

#include "framework/report/PreparedFor.h"
#include "framework/report/ReportFont.h"
#include "platform/ReportCanvas.h"

#include <string>
#include <vector>

// The printed schedule of the series calculators: a first page with the inputs and, when the
// account information was confirmed, the "Prepared For:" block; then the rows under page
// headings and column headings, grouped by calendar year with the year's and the running
// totals where the report sums columns.
namespace quarvex::calculators::series {

struct SeriesReportLine {
    enum class Kind { Row, AnnualTotals, RunningTotals };
    Kind kind = Kind::Row;
    // One text per column, right-aligned at the column's edge; empty texts are not printed.
    // Totals lines carry their caption ("Annual Totals:") in the column it is printed under.
    std::vector<std::string> cells;
};

struct SeriesReport {
    report::PageHeading heading;
    double leftX = 0.3;  // the page heading's left items
    double rightX = 7.9; // the page heading's right items
    // Small print above every page's heading (8 points), at leftX.
    std::vector<std::string> notes;

    // Page 1: three line feeds, the title in bold centred, three line feeds, then the lines
    // at firstPageX; the "Prepared For:" block 8.5 inches from the top.
    std::string firstPageTitle;
    std::vector<std::string> firstPageLines;
    double firstPageX = 1.5;
    std::vector<std::string> preparedFor;

    // The schedule pages: the right edges of the columns, two heading lines in bold and
    // underlined, a rule 0.07 inch below them from ruleFrom to ruleTo, then the lines. Totals
    // lines stand 0.07 inch lower, under a rule from totalsRuleFrom to totalsRuleTo.
    std::vector<double> columns;
    std::vector<std::string> headings1;
    std::vector<std::string> headings2;
    double ruleFrom = 0.2;
    double ruleTo = 8.0;
    double totalsRuleFrom = 2.0;
    double totalsRuleTo = 5.65;
    std::vector<SeriesReportLine> lines;
};

// The rows grouped by calendar year: after the last row of each year its "Annual Totals:" and
// "Running Totals:" lines. `yearOf(i)` is row i's calendar year; `sums(i)` the amounts row i
// adds to the totals, and `totalsCells(sums, caption)` the cells of a totals line.
template <class RowCells, class YearOf, class Sums, class TotalsCells>
std::vector<SeriesReportLine> LinesByYear(std::size_t rows, RowCells rowCells, YearOf yearOf,
                                          Sums sums, TotalsCells totalsCells) {
    std::vector<SeriesReportLine> lines;
    using Amounts = decltype(sums(std::size_t{0}));
    Amounts annual{};
    Amounts running{};
    for (std::size_t i = 0; i < rows; ++i) {
        lines.push_back({SeriesReportLine::Kind::Row, rowCells(i)});
        const Amounts added = sums(i);
        for (std::size_t k = 0; k < added.size(); ++k) {
            annual[k] += added[k];
            running[k] += added[k];
        }
        if (i + 1 == rows || yearOf(i + 1) != yearOf(i)) {
            lines.push_back(
                {SeriesReportLine::Kind::AnnualTotals, totalsCells(annual, "Annual Totals:")});
            lines.push_back(
                {SeriesReportLine::Kind::RunningTotals, totalsCells(running, "Running Totals:")});
            annual = Amounts{};
        }
    }
    return lines;
}

void PrintSeriesReport(ReportCanvas& canvas, const report::ReportFont& font,
                       const SeriesReport& report);

} // namespace quarvex::calculators::series
