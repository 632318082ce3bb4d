// The copied and printed results of the present value of a series.
#include "calculators/series/OutputHelpers.h"
#include "calculators/series/SeriesReport.h"
#include "calculators/series/TcbPVSeries.h"
#include "framework/buffer/PreparedForReport.h"
#include "framework/report/Format.h"

namespace quarvex::calculators::series {

namespace {

using P = TcbPVSeries;

// The nine items in the order of the copy.
constexpr P::Field kItems[] = {P::CashFlowAmount, P::StartDate, P::NumPmts, P::PYR,       P::CmpPYR,
                               P::Rate,           P::PV,        P::TotCF,   P::TotalYears};

// Their copy patterns (the rate's ends its block with an empty line) and their printed ones.
constexpr const char* kCopyPatterns[] = {
    "%-30s %16.2m\r\n", "%-30s %16s\r\n",   "%-30s %16d\r\n",
    "%-30s %16s\r\n",   "%-30s %16s\r\n",   "%-30s %16.2n\r\n\r\n",
    "%-30s %16.2m\r\n", "%-30s %16.2m\r\n", "%-30s %16n\r\n"};
constexpr const char* kPrintPatterns[] = {"%-30s %16.2m", "%-30s %16s",   "%-30s %16d",
                                          "%-30s %16s",   "%-30s %16s",   "%-30s %16.2n",
                                          "%-30s %16.2m", "%-30s %16.2m", "%-30s %16n"};

constexpr double kItemsX = 1.9;

} // namespace

std::vector<std::string> TcbPVSeries::ItemLines(const char* const* patterns,
                                                bool forSchedule) const {
    const FieldText value(Data(), dates::YearDigits::Two);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        std::string pattern = patterns[i];
        if (forSchedule && kItems[i] == TotalYears) {
            pattern += "\r\n\r\n";
        }
        lines.push_back(report::Format(pattern, {value.Caption(kItems[i]), value.Arg(kItems[i])},
                                       Context().conventions));
    }
    return lines;
}

std::string TcbPVSeries::InputsCopyText(bool forSchedule) const {
    std::string text = Title() + "\r\n\r\n";
    for (const std::string& line : ItemLines(kCopyPatterns, forSchedule)) {
        text += line;
    }
    return text;
}

std::string TcbPVSeries::ScheduleCopyText() const {
    const auto& conventions = Context().conventions;
    std::string text = report::Format(
        "%-5s\t%-8s\t%-20s\t%-20s\t%-20s\t%-20s\r\n\r\n",
        {"Per/Yr", "Date", "Amount", " Running Amount", "PV of Deposit", "Running PV"},
        conventions);
    for (const Row& r : Rows()) {
        text += report::Format(
            "%-5s\t%-8s\t%-20.2m\t%-20.2m\t%-20.2m\t%-20.2m\r\n",
            {r.Label, DateText(r.Date), r.Amount, r.RunningAmount, r.PV, r.RunningPV}, conventions);
    }
    return text;
}

void TcbPVSeries::PrintInputsPage(ReportCanvas& canvas) const {
    PrintLines(canvas, Context().reportFont, Title(), ItemLines(kPrintPatterns, false), kItemsX);
}

void TcbPVSeries::PrintScheduleReport(ReportCanvas& canvas) const {
    const auto& conventions = Context().conventions;
    SeriesReport report;
    report.heading = framework::SchedulePageHeading(*this, Title());
    report.leftX = 0.25;
    report.rightX = 7.9;
    report.notes = {"(1)PV of N period's deposit after N periods.",
                    "(2)PV of accumulated deposits through period N."};
    report.firstPageTitle = Title();
    report.firstPageLines = ItemLines(kPrintPatterns, false);
    report.firstPageX = kItemsX;
    report.preparedFor = framework::PreparedForBlock(*this, kPreparedForRow);
    report.columns = {0.75, 1.8, 3.3, 4.8, 6.3, 7.8};
    report.headings1 = {"Per/Yr", "Date", "Adjusted", "Running", "* PV 1", "** PV 2"};
    report.headings2 = {"", "", "Amount", "Amount", "", ""};
    const auto money = [&conventions](double amount) {
        return report::Format("%m", {amount}, conventions);
    };
    for (const Row& r : Rows()) {
        report.lines.push_back(
            {SeriesReportLine::Kind::Row,
             {report::Format("%6s", {r.Label}, conventions), DateText(r.Date), money(r.Amount),
              money(r.RunningAmount), money(r.PV), money(r.RunningPV)}});
    }
    PrintSeriesReport(canvas, Context().reportFont, report);
}

} // namespace quarvex::calculators::series
