#include "calculators/series/SeriesReport.h"

#include "framework/report/ResultPage.h"

#include <algorithm>

namespace quarvex::calculators::series {

namespace {

constexpr int kLinesBeforeNewPage = 7;
constexpr double kRuleGap = 0.07;
constexpr double kPreparedForY = 8.5;
constexpr int kNotePoints = 8;

void PrintCells(ReportCanvas& canvas, const std::vector<double>& columns,
                const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
        if (!cells[c].empty()) {
            canvas.PrintRight(cells[c], columns[c]);
        }
    }
}

void PrintPageTop(ReportCanvas& canvas, const report::ReportFont& font,
                  const SeriesReport& report) {
    if (!report.notes.empty()) {
        canvas.SetFont(font.name, kNotePoints);
        for (const std::string& note : report.notes) {
            canvas.PrintLeft(note, report.leftX);
            canvas.NewLine();
        }
        canvas.SetFont(font.name, font.size);
    }
    report::PrintPageHeading(canvas, report.heading, report.rightX, report.leftX);
    canvas.SetBold(true);
    canvas.SetUnderline(true);
    PrintCells(canvas, report.columns, report.headings1);
    canvas.NewLine();
    PrintCells(canvas, report.columns, report.headings2);
    canvas.SetUnderline(false);
    canvas.SetBold(false);
    canvas.NewLine();
    canvas.DrawLine(report.ruleFrom, canvas.CursorY(), report.ruleTo, canvas.CursorY());
    canvas.GotoY(canvas.CursorY() + kRuleGap);
}

void PrintFirstPage(ReportCanvas& canvas, const SeriesReport& report) {
    for (int i = 0; i < 3; ++i) {
        canvas.NewLine();
    }
    canvas.SetBold(true);
    canvas.PrintCenter(report.firstPageTitle, report::PageWidth / 2);
    canvas.SetBold(false);
    for (int i = 0; i < 3; ++i) {
        canvas.NewLine();
    }
    for (const std::string& line : report.firstPageLines) {
        canvas.PrintLeft(line, report.firstPageX);
        canvas.NewLine();
    }
    if (!report.preparedFor.empty()) {
        canvas.GotoY(std::max(canvas.CursorY(), kPreparedForY));
        for (const std::string& line : report.preparedFor) {
            canvas.PrintLeft(line, report.firstPageX);
            canvas.NewLine();
        }
    }
}

} // namespace

void PrintSeriesReport(ReportCanvas& canvas, const report::ReportFont& font,
                       const SeriesReport& report) {
    canvas.SetFont(font.name, font.size);
    PrintFirstPage(canvas, report);
    canvas.NewPage();
    PrintPageTop(canvas, font, report);
    for (const SeriesReportLine& line : report.lines) {
        if (canvas.LinesLeft() < kLinesBeforeNewPage) {
            canvas.NewPage();
            PrintPageTop(canvas, font, report);
        }
        const bool totals = line.kind != SeriesReportLine::Kind::Row;
        if (line.kind == SeriesReportLine::Kind::AnnualTotals) {
            canvas.GotoY(canvas.CursorY() + kRuleGap);
            canvas.DrawLine(report.totalsRuleFrom, canvas.CursorY(), report.totalsRuleTo,
                            canvas.CursorY());
        }
        if (totals) {
            canvas.SetUnderline(true);
            // The caption alone is underlined: it stands in the first non-empty cell.
            std::vector<std::string> caption(line.cells.size());
            std::vector<std::string> values = line.cells;
            for (std::size_t c = 0; c < values.size(); ++c) {
                if (!values[c].empty()) {
                    caption[c] = values[c];
                    values[c].clear();
                    break;
                }
            }
            PrintCells(canvas, report.columns, caption);
            canvas.SetUnderline(false);
            PrintCells(canvas, report.columns, values);
        } else {
            PrintCells(canvas, report.columns, line.cells);
        }
        canvas.NewLine();
    }
}

} // namespace quarvex::calculators::series
