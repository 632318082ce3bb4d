/*
 * Turns a break-even record into a list of Line values, then renders those lines either as plain
 * text with CRLF line ends (CopyBody) or on a ReportCanvas (PrintReport). The list holds the
 * price, each cost list's counted lines (plus its total when printed), and then the results, so
 * both renderings show the same content. PrintReport sets two tab columns, one for captions and
 * one for values, and repeats the page heading whenever fewer than kBottomLines lines remain.
 */
#include "specialized/breakeven/calculator/BreakEvenReport.h"

#include "framework/report/ResultPage.h"
#include "specialized/breakeven/calculator/TcbBreakEven.h"

#include <algorithm>

namespace quarvex::engines::breakeven_report {

namespace {

using B = TcbBreakEven;
using Kind = Line::Kind;

// Two columns centred on the page: captions of up to 45 characters, values of up to 16.
constexpr double kCaptionX = 1.25;
constexpr double kCaptionWidth = 4.0;
constexpr double kValueWidth = 2.0;
constexpr double kTabMargin = 2;
constexpr double kTitleY = 0.5;
constexpr double kPageNumberX = 7.75;
constexpr int kBottomLines = 6;

Line Heading(std::string_view text) {
    return {Kind::Heading, std::string(text)};
}

Line Blank() {
    return {};
}

// The conversion is what follows "%" in a report::Format pattern; indented rows start with one
// space.
Line Row(std::string caption, report::FormatArg value, std::string_view conversion = ".2m",
         bool indented = false) {
    return {Kind::Row, std::move(caption), std::move(value), conversion, indented};
}

// Result values are read through AsDouble whatever the field's type, and are always indented.
Line Result(const framework::DataRecord& record, std::size_t field, std::string_view conversion) {
    return Row(framework::Caption(record.Prompt(field)), framework::AsDouble(record.Value(field)),
               conversion, true);
}

void PrintPageHeading(ReportCanvas& canvas, const std::string& title) {
    canvas.GotoY(kTitleY);
    canvas.SetBold(true);
    canvas.PrintCenter(title, report::PageWidth / 2);
    canvas.PrintRight("Page: " + std::to_string(canvas.PageNumber()), kPageNumberX);
    canvas.SetBold(false);
    // Three new lines leave a gap between the title and the first report line.
    for (int i = 0; i < 3; ++i) {
        canvas.NewLine();
    }
}

} // namespace

std::vector<Line> Lines(const framework::DataRecord& record, bool printed) {
    std::vector<Line> lines = {
        Heading("Selling Price"), Blank(),
        Row(framework::Caption(record.Prompt(B::Price)), record.Get<double>(B::Price))};
    for (const breakeven::CostList list : breakeven::kCostLists) {
        const breakeven::CostListTexts& texts = breakeven::TextsOf(list);
        lines.push_back(Blank());
        lines.push_back(Heading(texts.heading));
        const auto amounts = B::Amounts(record, list);
        // Only the amounts CountedLines counts are listed, so unused lines beyond them are left
        // out.
        const std::size_t counted = coAdvBrkEvn::CountedLines(amounts);
        for (std::size_t line = 0; line < counted; ++line) {
            lines.push_back(
                Row(record.Get<std::string>(B::DescriptionField(list, line)), amounts[line]));
        }
        // Totals are added only to the printed report.
        if (printed) {
            lines.push_back(
                Row(std::string(texts.printedTotal), record.Get<double>(B::TotalField(list))));
        }
    }
    lines.push_back(Blank());
    lines.push_back(Heading("Results"));
    lines.push_back(Result(record, B::Units, "n"));
    lines.push_back(Result(record, B::Sales, ".2m"));
    for (const std::size_t field : {B::FixedPct, B::VariablePct, B::MaterialPct}) {
        lines.push_back(Result(record, field, "n"));
    }
    return lines;
}

std::string CopyBody(const std::vector<Line>& lines, const masks::NumberConventions& conventions) {
    std::string text;
    for (const Line& line : lines) {
        if (line.kind == Kind::Row) {
            // For example, an indented row with ".2m" gives " %-45s %16.2m": the caption
            // left-aligned in 45 characters, the value right-aligned in 16.
            const std::string pattern =
                std::string(line.indented ? " " : "") + "%-45s %16" + std::string(line.conversion);
            text += report::Format(pattern, {line.caption, line.value}, conventions);
        } else {
            text += line.caption;
        }
        text += "\r\n";
    }
    return text;
}

void PrintReport(ReportCanvas& canvas, const report::ReportFont& font, const std::string& title,
                 const std::vector<Line>& lines, const masks::NumberConventions& conventions) {
    canvas.SetFont(font.name, font.size);
    canvas.ClearTabs();
    canvas.SetTab(kCaptionX, TabJustify::Left, kCaptionWidth, kTabMargin);
    // The second tab is right-justified, so values line up on their right edge.
    canvas.SetTab(-1, TabJustify::Right, kValueWidth, kTabMargin);
    PrintPageHeading(canvas, title);
    for (const Line& line : lines) {
        // Checked before each line, so a page break happens while six lines are still free. A
        // blank line that would open a page is dropped.
        if (canvas.LinesLeft() <= kBottomLines) {
            canvas.NewPage();
            PrintPageHeading(canvas, title);
            if (line.kind == Kind::Blank) {
                continue; // a page starts with what it shows
            }
        }
        switch (line.kind) {
        case Kind::Heading:
            canvas.SetBold(true);
            // Where the captions of the rows begin, inside their tab's margin.
            canvas.PrintLeft(line.caption, kCaptionX + kTabMargin / 100);
            canvas.SetBold(false);
            canvas.NewLine();
            break;
        case Kind::Blank:
            canvas.NewLine();
            break;
        case Kind::Row: {
            // A tab typed into a description must not open a column of its own.
            std::string caption = line.caption;
            std::replace(caption.begin(), caption.end(), '\t', ' ');
            // The leading tab puts the caption in the first column and the second tab puts the
            // value in the right-justified one.
            canvas.PrintTabLine(
                "\t" + std::string(line.indented ? " " : "") + caption + "\t" +
                report::Format("%" + std::string(line.conversion), {line.value}, conventions));
            break;
        }
        }
    }
}

} // namespace quarvex::engines::breakeven_report
