/*
 * Pieces the advisors' pages share: a yes/no list field, report rows for a flag and for a heading
 * that are laid out differently when copied and when printed, the memo's number formats, and
 * printing of the copied text. PrintCopiedText rebuilds its lines from the buffer's CopyText, so
 * the printout follows what is copied.
 */
#include "engines/leasebuy/calculator/AdvisorRows.h"

#include "calculators/FieldKit.h"
#include "framework/buffer/DataRecord.h"
#include "framework/report/Format.h"
#include "framework/report/ResultPage.h"
#include "framework/settings/DisplayListItems.h"
#include "platform/Printing.h"
#include "platform/ReportCanvas.h"

#include <algorithm>

namespace quarvex::engines::advisor_rows {

std::span<const framework::OutputFlagSpec> MoreFlag() {
    static const framework::OutputFlagSpec flags[] = {
        {kMoreFlag, "prints the cash-flow table after the results", false},
    };
    return flags;
}

framework::FieldSpec YesNo(std::string_view control, std::string_view prompt, int help) {
    return calculators::kit::List(control, prompt, framework::list_items::kNoYes, help, 0);
}

framework::OutputRow Flag(std::size_t field, int width) {
    framework::OutputRow row;
    row.field = field;
    // When copied, the caption is padded to `width` and the value is right-aligned in 16 columns,
    // followed by a line end. When printed, each part follows a tab. With width 30, a copied "Y"
    // row has the caption in 30 columns, a space, 15 spaces and then Y.
    row.custom = [field, width](const framework::DataRecord& data, bool forPrint) {
        const std::string caption = "%-" + std::to_string(width) + "s";
        const std::string pattern = forPrint ? "\t" + caption + "\t%16s" : caption + " %16s\r\n";
        // List position 1 shows Y; any other position shows N.
        const std::string value = data.Get<framework::Choice>(field).index == 1 ? "Y" : "N";
        return report::Format(pattern, {framework::Caption(data.Prompt(field)), value},
                              masks::NumberConventions{});
    };
    return row;
}

framework::OutputRow Heading(std::string_view text, bool first) {
    framework::OutputRow row;
    row.custom = [heading = std::string(text), first](const framework::DataRecord&, bool forPrint) {
        // When copied, every heading after the first starts with a line end, which sets it off
        // from the rows above.
        return forPrint ? "\t" + heading : (first ? "" : "\r\n") + heading + "\r\n";
    };
    return row;
}

advisors::NarrativeNumbers Numbers(const framework::BufferContext& context) {
    return {masks::TMasks{}, context.conventions};
}

std::string CopiedMemo(const std::vector<std::string>& lines) {
    // An empty memo copies as nothing, not as a lone line end.
    if (lines.empty()) {
        return {};
    }
    return "\r\n" + advisors::JoinLines(lines, "\r\n") + "\r\n";
}

namespace {

// A memo line of 85 characters in 8-point Courier New is 5.7 inches wide.
constexpr const char* kMemoFont = "Courier New";
constexpr int kMemoPointSize = 8;
constexpr double kMemoLeft = 1.2;
constexpr double kTopOfPage = 0.75;
constexpr int kBottomLines = 6; // an inch left clear at the foot of each page

void PrintMemo(ReportCanvas& canvas, const std::vector<std::string>& memo) {
    canvas.SetFont(kMemoFont, kMemoPointSize);
    canvas.NewLine();
    for (const std::string& line : memo) {
        // A new page starts once six or fewer lines remain, and writing resumes at the top margin.
        if (canvas.LinesLeft() <= kBottomLines) {
            canvas.NewPage();
            canvas.GotoY(kTopOfPage);
        }
        canvas.PrintLeft(line, kMemoLeft);
        canvas.NewLine();
    }
}

} // namespace

bool PrintCopiedText(const framework::CalcBuffer& buffer) {
    // The copied text after its title and the blank line under it, a line at a time.
    const std::string text = buffer.CopyText();
    std::vector<std::string> lines;
    // The title and the blank line under it are skipped; if the text has no blank line, nothing is
    // printed. For "T\r\n\r\nA\r\nB\r\n" the lines are A and B, and the final line end adds no
    // empty line.
    std::size_t start = text.find("\r\n\r\n");
    start = start == std::string::npos ? text.size() : start + 4;
    while (start < text.size()) {
        // A last line without a line end runs to the end of the text.
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    const auto& context = buffer.Context();
    return context.printing.Print(
        buffer.Title(), Printing::Kind::ResultPage, [&](ReportCanvas& canvas) {
            report::PrintResultPage(canvas, context.reportFont, buffer.Title(), {});
            PrintMemo(canvas, lines);
        });
}

} // namespace quarvex::engines::advisor_rows
