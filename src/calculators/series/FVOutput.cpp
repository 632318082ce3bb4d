// The copied and printed results of the future-value calculator.
#include "calculators/series/OutputHelpers.h"
#include "calculators/series/SeriesReport.h"
#include "calculators/series/TcbFV.h"
#include "framework/buffer/PreparedForReport.h"
#include "framework/report/Format.h"
#include "framework/report/ResultPage.h"

#include <array>

namespace quarvex::calculators::series {

namespace {

using framework::Date;
using report::FormatArg;
using F = TcbFV;

// The twenty items in the order of the copy and the printout: the field, its copy pattern and
// its printed value pattern.
struct Item {
    F::Field field;
    const char* copy;
    const char* print;
};
// Copy patterns alternate a tab and a line break, which puts two items on each copied line.
// InflationRate ends with an extra blank line to set the inputs apart from the results, and Term
// ends without a line break.
constexpr Item kItems[] = {
    {F::PV, "%-28s %16.2m\t", "%m"},
    {F::NumPmts, "%-28s %16d\r\n", "%d"},
    {F::Deposit, "%-28s %16.2m\t", "%m"},
    {F::Rate, "%-28s %16.2n\r\n", "%n"},
    {F::StartingDate, "%-28s %16s\t", "%s"},
    {F::StartingDay, "%-28s %16s\r\n", "%s"},
    {F::PYR, "%-28s %16s\t", "%s"},
    {F::CmpPYR, "%-28s %16s\r\n", "%s"},
    {F::RateBasis, "%-28s %16s\t", "%s"},
    {F::PmtMthd, "%-28s %16s\r\n", "%s"},
    {F::MarginalTaxRate, "%-28s %16.2n\t", "%n"},
    {F::InflationRate, "%-28s %16.2n\r\n\r\n", "%n"},
    {F::FV, "%-28s %16.2m\t", "%m"},
    {F::Principal, "%-28s %16.2m\r\n", "%m"},
    {F::Gain, "%-28s %16.2n\t", "%n"},
    {F::TaxesPaid, "%-28s %16.2n\r\n", "%n"},
    {F::InflationLoss, "%-28s %16.2n\t", "%n"},
    {F::RealFV, "%-28s %16.2n\r\n", "%n"},
    {F::EndingDate, "%-28s %16s\t", "%s"},
    {F::Term, "%-28s %16.2n", "%n"},
};

} // namespace

// Builds the title, a blank line, then each item's caption and value in its copy pattern, with
// two-digit years.
std::string TcbFV::InputsCopyText(bool forSchedule) const {
    const FieldText value(Data(), dates::YearDigits::Two);
    std::string text = Title() + "\r\n\r\n";
    for (const Item& item : kItems) {
        std::string pattern = item.copy;
        // When the schedule text follows, Term gets three line breaks. This ends its line and
        // leaves blank lines before the schedule.
        if (forSchedule && item.field == Term) {
            pattern += "\r\n\r\n\r\n";
        }
        // Caption strips the prompt's first '&'. Arg turns a list into its entry text and a date
        // into text.
        text += report::Format(pattern, {value.Caption(item.field), value.Arg(item.field)},
                               Context().conventions);
    }
    return text;
}

std::string TcbFV::ScheduleCopyText() const {
    const auto& conventions = Context().conventions;
    // Eleven tab-separated headings, one per value in each row line. The second "Amount" heading
    // stands over the future value column.
    std::string text = report::Format(
        "%-5s\t%-8s\t%-20s\t%-20s\t%-6s\t%-20s\t%-20s\t%-20s\t%-20s\t%-20s\t%-20s\r\n\r\n",
        {"Per/Yr", "Date", "Amount", "Interest", "Rate", "Running Interest", " Running Amount",
         "Amount", "Taxes Paid", "Inflation Loss", "Net FV"},
        conventions);
    for (const Row& r : Rows()) {
        // The rate is widened from its stored type to double so it can be passed as a Format
        // argument.
        text += report::Format("%-5s\t%-8s\t%-20.2m\t%-20.2m\t%-6n\t%-20.2m\t%-20.2m\t%-20.2m\t"
                               "%-20.2m\t%-20.2m\t%-20.2m\r\n",
                               {r.Label, DateText(r.Date), r.Deposit, r.Interest,
                                static_cast<double>(r.Rate), r.RunningInterest, r.RunningAmount,
                                r.FV, r.Tax, r.Inflation, r.RealFV},
                               conventions);
    }
    return text;
}

void TcbFV::PrintInputsPage(ReportCanvas& canvas) const {
    // The printed page uses four-digit years, unlike the copy.
    const FieldText value(Data(), dates::YearDigits::Four);
    const auto& conventions = Context().conventions;
    std::vector<PairedItem> items;
    for (const Item& item : kItems) {
        // The flag marks InflationRate, the twelfth item. That makes it the second of the sixth
        // pair, so the blank printed line falls between the inputs and the results.
        items.push_back({value.Caption(item.field),
                         report::Format(item.print, {value.Arg(item.field)}, conventions),
                         item.field == InflationRate});
    }
    PrintPairedItems(canvas, Context().reportFont, Title(), items);
}

void TcbFV::PrintScheduleReport(ReportCanvas& canvas) const {
    const framework::DataRecord& data = Data();
    const auto& conventions = Context().conventions;
    SeriesReport report;
    report.heading = framework::SchedulePageHeading(*this, "FUTURE VALUE SCHEDULE");
    // Matches the last column stop below.
    report.rightX = 7.9;
    report.firstPageTitle = "FUTURE VALUE SCHEDULE";
    report.firstPageLines = {
        report::Format("%-27s %16.2m", {"Initial Balance:", data.Get<double>(PV)}, conventions),
        report::Format("%-27s %16.2m", {"First Periodic Deposit:", data.Get<double>(Deposit)},
                       conventions),
        report::Format(
            "%-27s %16.4n",
            {"Estimated Tax Bracket:", static_cast<double>(data.Get<float>(MarginalTaxRate))},
            conventions),
        report::Format(
            "%-27s %16.4n",
            {"Estimated Inflation Rate:", static_cast<double>(data.Get<float>(InflationRate))},
            conventions),
    };
    report.preparedFor = framework::PreparedForBlock(*this, kPreparedForRow);
    // Seven column stops, one for each heading and for each cell of a line.
    report.columns = {0.8, 1.8, 2.8, 4.15, 5.6, 6.7, 7.9};
    report.headings1 = {"", "", "Interest", "Principal", "Losses Due to", "Gain/", "Total"};
    report.headings2 = {"Per/Yr",          "Date",   "Earned",      "Invested",
                        "TAXES/Inflation", "(Loss)", "Accumulation"};
    // Shared by the row lines and the total lines so both format money the same way.
    const auto money = [&conventions](double amount) {
        return report::Format("%m", {amount}, conventions);
    };
    const std::vector<Row>& rows = Rows();
    // LinesByYear gets the row count and four callbacks. They build a row's seven cells, give its
    // calendar year, give the three amounts to sum, and build a total line from those sums and a
    // caption.
    report.lines = LinesByYear(
        rows.size(),
        [&](std::size_t i) {
            const Row& r = rows[i];
            // The "Principal Invested" cell shows the deposit. The losses cell is tax plus
            // inflation loss, and the last cell is the future value.
            return std::vector<std::string>{report::Format("%6s", {r.Label}, conventions),
                                            DateText(r.Date),
                                            money(r.Interest),
                                            money(r.Deposit),
                                            money(r.Tax + r.Inflation),
                                            money(r.RunningInterest),
                                            money(r.FV)};
        },
        [&](std::size_t i) { return dates::DayNumberToDMY(rows[i].Date).year; },
        [&](std::size_t i) {
            // The order matches the third to fifth cells of a row line: interest, deposit, then
            // tax plus inflation.
            return std::array<double, 3>{rows[i].Interest, rows[i].Deposit,
                                         rows[i].Tax + rows[i].Inflation};
        },
        [&](const std::array<double, 3>& sums, const char* caption) {
            // A total line leaves the period cell blank and puts its caption in the date column.
            // It has only five cells, so the last two columns stay empty.
            return std::vector<std::string>{"", caption, money(sums[0]), money(sums[1]),
                                            money(sums[2])};
        });
    PrintSeriesReport(canvas, Context().reportFont, report);
}

} // namespace quarvex::calculators::series
