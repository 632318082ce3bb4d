// The copied and printed net-worth statement: the assets, then the liabilities, each item with
// its amount, each group closed by its total, then the net worth.

#include "engines/business/calculator/TcbNetWorth.h"

#include "framework/buffer/PreparedForReport.h"
#include "framework/report/Format.h"
#include "framework/report/ResultPage.h"
#include "platform/Printing.h"

namespace quarvex::engines {

namespace {

using framework::DataRecord;
using G = NetWorthGroup;

// A section of the statement: its heading, its groups in printed order, the field that holds its
// total, and the caption of that total in the printed report. CopyText and Print both walk the
// same two sections, so the copied text and the printed page list the groups in one order.
struct Section {
    const char* heading;
    std::vector<G> groups;
    std::size_t total;
    const char* reportTotal;
};

// Built once, on the first call, as a function-local static. The assets section takes four groups
// and the liabilities section takes two.
const std::array<Section, 2>& Sections() {
    static const std::array<Section, 2> sections = {{
        {"Assets",
         {G::Liquid, G::Retirement, G::Investment, G::Personal},
         TcbNetWorth::TotalAssets,
         "TOTAL ASSETS"},
        {"Liabilities",
         {G::ShortTerm, G::LongTerm},
         TcbNetWorth::TotalLiabilities,
         "TOTAL LIABILITIES"},
    }};
    return sections;
}

// The caption of the last line of the printed report, below both section totals.
constexpr const char* kReportNetWorth = "NET WORTH";

// Printed columns in inches: the item's name and its amount, then the totals' names and their
// amounts a column further right; the page header's left and right edges.
constexpr double kItemX = 0.75;
constexpr double kAmountX = 5.0;
constexpr double kTotalX = 0.5;
constexpr double kTotalAmountX = 7.0;
constexpr double kHeaderRightX = 7.8;
// A line starts a new page, with the heading printed again, when fewer than this many lines are
// left on the current page.
constexpr int kLinesBeforeNewPage = 5;

// Looks up the number of items in a group by the group's enum value. FirstItem sums the same
// table, so the fields of a group run from FirstItem(group) to FirstItem(group) + GroupSize(group)
// - 1.
std::size_t GroupSize(G group) {
    return kNetWorthGroupSizes[static_cast<std::size_t>(group)];
}

} // namespace

// Builds CRLF-terminated plain text with two items on each line, joined by a tab. For a group of 5
// items, i takes the values 0, 2 and 4, so the third line holds only the fifth item.
std::string TcbNetWorth::CopyText() const {
    const DataRecord& data = Data();
    const auto& conventions = Context().conventions;
    // An item's caption is left-aligned in 25 characters and its amount takes 16 characters with
    // two decimals (%m, formatted with the buffer's conventions). The item lambda adds no line
    // end, so CopyText can place two items on one line.
    const auto item = [&](std::size_t field) {
        return report::Format("%-25s %16.2m",
                              {framework::Caption(data.Prompt(field)), data.Get<double>(field)},
                              conventions);
    };
    // Ends with its own CRLF, so when a caller appends another "\r\n" (after a group or section
    // total) a blank line follows that total.
    const auto total = [&](std::size_t field) {
        return report::Format("%-30s %16.2m\r\n",
                              {framework::Caption(data.Prompt(field)), data.Get<double>(field)},
                              conventions);
    };
    std::string text = Title() + "\r\n\r\n";
    for (const Section& section : Sections()) {
        text += std::string(section.heading) + "\r\n\r\n";
        for (const G group : section.groups) {
            const std::size_t first = FirstItem(group);
            for (std::size_t i = 0; i < GroupSize(group); i += 2) {
                text += item(first + i);
                if (i + 1 < GroupSize(group)) {
                    text += "\t" + item(first + i + 1);
                }
                text += "\r\n";
            }
            text += total(TotalOf(group)) + "\r\n";
        }
        text += total(section.total) + "\r\n";
    }
    // Net worth closes the text, with only the CRLF that total supplies.
    text += total(NetWorth);
    return text;
}

// Returns whatever the platform's Print call returns. The callback lays out the whole statement,
// one item per line.
bool TcbNetWorth::Print() const {
    const DataRecord& data = Data();
    const auto& conventions = Context().conventions;
    const auto money = [&](std::size_t field) {
        return report::Format("%m", {data.Get<double>(field)}, conventions);
    };
    const report::PageHeading heading = framework::SchedulePageHeading(*this, Title());
    const std::vector<std::string> preparedForLines =
        framework::PreparedForBlock(*this, "%-18s %30s");

    return Context().printing.Print(Title(), Printing::Kind::Schedule, [&](ReportCanvas& canvas) {
        const auto header = [&] {
            report::PrintPageHeading(canvas, heading, kHeaderRightX);
        };
        // Every printed line passes through this check before it prints, so no line lands on a
        // page with fewer than kLinesBeforeNewPage lines left. A new page gets the heading first.
        const auto line = [&](const std::function<void()>& print) {
            if (canvas.LinesLeft() < kLinesBeforeNewPage) {
                canvas.NewPage();
                header();
            }
            print();
            canvas.NewLine();
        };
        // Totals print their caption at the left column (0.5 in) and their amount right-aligned at
        // 7.0 in, to the right of the item amounts at 5.0 in.
        const auto totalLine = [&](std::string_view caption, std::size_t field) {
            line([&] {
                canvas.PrintLeft(std::string(caption), kTotalX);
                canvas.PrintRight(money(field), kTotalAmountX);
            });
        };
        // The font is set before the first heading so that the heading and all lines use the
        // report font.
        canvas.SetFont(Context().reportFont.name, Context().reportFont.size);
        header();
        for (const std::string& text : preparedForLines) {
            line([&] { canvas.PrintLeft(text, kTotalX); });
        }
        // The blank line goes only after a non-empty block, so a statement without "Prepared For:"
        // starts right under the heading.
        if (!preparedForLines.empty()) {
            line([] {}); // the statement stands apart from the block
        }
        for (const Section& section : Sections()) {
            line([&] {
                canvas.SetBold(true);
                canvas.PrintLeft(section.heading, kTotalX);
                canvas.SetBold(false);
            });
            for (const G group : section.groups) {
                const std::size_t first = FirstItem(group);
                // Here i is the field index itself, one item per line, unlike the pairs in
                // CopyText.
                for (std::size_t i = first; i < first + GroupSize(group); ++i) {
                    line([&] {
                        canvas.PrintLeft(framework::Caption(data.Prompt(i)), kItemX);
                        canvas.PrintRight(money(i), kAmountX);
                    });
                }
                totalLine(ReportTotalCaption(group), TotalOf(group));
                // This blank line calls NewLine directly, outside line(), so it never triggers the
                // page-break check.
                canvas.NewLine();
            }
            totalLine(section.reportTotal, section.total);
            canvas.NewLine();
        }
        totalLine(kReportNetWorth, NetWorth);
    });
}

} // namespace quarvex::engines
