#include "framework/report/ReportLines.h"

#include <algorithm>
#include <cmath>

namespace quarvex::report {

namespace {

constexpr double kTopY = 0.5;
// A page ends when fewer lines than this are left below the cursor.
constexpr int kLinesKeptFree = 4;
constexpr double kCharactersPerInch = 12;
constexpr double kRuleGap = 0.01;

void NewPage(ReportCanvas& canvas, const PageHeading& heading, double headingRightX, bool first) {
    if (!first) {
        canvas.NewPage();
    }
    canvas.GotoY(kTopY);
    PrintPageHeading(canvas, heading, headingRightX);
}

void DrawLine(ReportCanvas& canvas, const ReportLine& line) {
    canvas.SetBold(line.bold);
    double from = 8.5;
    double to = 0;
    for (const ReportCell& cell : line.cells) {
        switch (cell.justify) {
        case TabJustify::Left:
            canvas.PrintLeft(cell.text, cell.x);
            break;
        case TabJustify::Right:
            canvas.PrintRight(cell.text, cell.x);
            break;
        case TabJustify::Center:
            canvas.PrintCenter(cell.text, cell.x);
            break;
        }
        from = std::min(from, cell.x);
        to = std::max(to, cell.x);
    }
    canvas.SetBold(false);
    canvas.NewLine();
    if (line.rule && to > from) {
        // Under the text's descenders, above the capitals of the line that follows.
        const double y = canvas.CursorY() + kRuleGap;
        canvas.DrawLine(from, y, to, y);
    }
}

// The first column of a cell's text on a line of text.
long Column(const ReportCell& cell) {
    const auto width = static_cast<double>(cell.text.size());
    const double at = cell.x * kCharactersPerInch;
    switch (cell.justify) {
    case TabJustify::Right:
        return std::lround(at - width);
    case TabJustify::Center:
        return std::lround(at - width / 2);
    case TabJustify::Left:
        break;
    }
    return std::lround(at);
}

} // namespace

ReportCell Left(double x, std::string text) {
    return {x, TabJustify::Left, std::move(text)};
}

ReportCell Right(double x, std::string text) {
    return {x, TabJustify::Right, std::move(text)};
}

ReportCell Center(double x, std::string text) {
    return {x, TabJustify::Center, std::move(text)};
}

void DrawReport(ReportCanvas& canvas, const std::string& fontName, int fontSize,
                const PageHeading& heading, double headingRightX, const ReportBody& body) {
    canvas.SetFont(fontName, fontSize);
    NewPage(canvas, heading, headingRightX, true);
    bool pageEmpty = true;
    for (const ReportLine& line : body) {
        if (!pageEmpty && (line.pageBreak || canvas.LinesLeft() < kLinesKeptFree)) {
            NewPage(canvas, heading, headingRightX, false);
        }
        DrawLine(canvas, line);
        pageEmpty = false;
    }
}

std::string ReportText(const ReportBody& body) {
    std::string text;
    for (const ReportLine& line : body) {
        if (line.pageBreak && !text.empty()) {
            text += "\r\n";
        }
        std::string row;
        for (const ReportCell& cell : line.cells) {
            // A cell that would start inside the text before it follows it after a blank.
            const auto column = static_cast<std::size_t>(std::max(0L, Column(cell)));
            const std::size_t at =
                row.empty() ? column : std::max(column, row.find_last_not_of(' ') + 2);
            row.resize(std::max(row.size(), at), ' ');
            row.replace(at, std::string::npos, cell.text);
        }
        text += row + "\r\n";
    }
    return text;
}

} // namespace quarvex::report
