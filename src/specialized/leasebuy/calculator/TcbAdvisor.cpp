/*
 * Gives the advisors' shared buffer its printing, JSON output and data-file reading and writing,
 * built on what each advisor supplies through CopyText, Narrative, ResultMembers, FileBytes and
 * ReadFile. Print drops the title from the copied text and lays the remaining lines out as a memo
 * under a result-page heading, starting a new page when it nears the foot. Reading hands the file
 * to the framework loader, with ReadFile as the step that turns its bytes into a record.
 */
#include "specialized/leasebuy/calculator/TcbAdvisor.h"

#include "framework/buffer/DataFileLoad.h"
#include "framework/report/ResultPage.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/ReportCanvas.h"
#include "platform/WholeFile.h"

#include <algorithm>

namespace quarvex::engines {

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
        // Breaks before a line once six or fewer lines remain, and starts the new page kTopOfPage
        // inches down.
        if (canvas.LinesLeft() <= kBottomLines) {
            canvas.NewPage();
            canvas.GotoY(kTopOfPage);
        }
        canvas.PrintLeft(line, kMemoLeft);
        canvas.NewLine();
    }
}

// The lines of a copied text after its title and the blank line under it.
std::vector<std::string> BodyLines(const std::string& text) {
    std::vector<std::string> lines;
    // Example: T, CRLF, CRLF, A, CRLF, B, CRLF gives the lines A and B; the final CRLF adds no
    // empty line, and a text with no blank line after its title gives no lines at all.
    std::size_t start = text.find("\r\n\r\n");
    start = start == std::string::npos ? text.size() : start + 4;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace

bool TcbAdvisor::Print() const {
    const std::vector<std::string> lines = BodyLines(CopyText());
    const auto& context = Context();
    return context.printing.Print(Title(), Printing::Kind::ResultPage, [&](ReportCanvas& canvas) {
        // The heading gets no rows, so all the content comes from the memo lines.
        report::PrintResultPage(canvas, context.reportFont, Title(), {});
        PrintMemo(canvas, lines);
    });
}

framework::OutputMembers TcbAdvisor::JsonMembers() const {
    framework::OutputValue::List lines;
    for (const std::string& line : Narrative()) {
        lines.emplace_back(line);
    }
    framework::OutputMembers members = {{"narrative", std::move(lines)}};
    for (auto& member : ResultMembers()) {
        members.push_back(std::move(member));
    }
    return members;
}

void TcbAdvisor::WriteDataFile(const std::string& path) const {
    codec::WriteWholeFile(path, FileBytes());
}

bool TcbAdvisor::ReadDataFile(const std::string& path) {
    return framework::TakeDataFileValues(
        Context(), Data(), path, framework::FileUse::Chosen,
        [this](std::span<const std::uint8_t> bytes) { return ReadFile(bytes); });
}

} // namespace quarvex::engines
