// The copied and printed results of the annuity payout.
#include "calculators/series/OutputHelpers.h"
#include "calculators/series/SeriesReport.h"
#include "engines/annuity/calculator/TcbAnnuity.h"
#include "framework/buffer/PreparedForReport.h"
#include "framework/report/Format.h"

#include <array>

namespace quarvex::engines {

namespace {

using calculators::series::DateText;
using calculators::series::FieldText;
using A = TcbAnnuity;

// The inputs and results two to a line, with their value patterns: in columns 16 wide, and
// as the result printout right-aligns them.
struct Item {
    A::Field field;
    const char* value;
    const char* printed;
};
constexpr Item kInputs[] = {
    {A::PV, "%16.2m", "%m"},     {A::Withdrawal, "%16.2m", "%m"},      {A::StartDate, "%16s", "%s"},
    {A::PYR, "%16s", "%s"},      {A::PmtMthd, "%16s", "%s"},           {A::CmpPYR, "%16s", "%s"},
    {A::Rate, "%16.3n", "%.3n"}, {A::InflationRate, "%16.3n", "%.3n"},
};
constexpr Item kResults[] = {
    {A::TotalReturned, "%16.2m", "%m"}, {A::NumPayments, "%16n", "%n"},
    {A::EndingDate, "%16s", "%s"},      {A::InterestEarned, "%16.2m", "%m"},
    {A::TotalYears, "%16.3n", "%.3n"},  {A::EndingDay, "%16s", "%s"},
};

} // namespace

std::string TcbAnnuity::InputsCopyText(bool forSchedule) const {
    const FieldText value(Data(), dates::YearDigits::Four);
    const auto& conventions = Context().conventions;
    std::string text = Title() + "\r\n\r\n";
    const auto pairs = [&](std::span<const Item> items) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool first = i % 2 == 0 && i + 1 < items.size();
            const std::string pattern =
                std::string("%-25s ") + items[i].value + (first ? "\t\t" : "\r\n");
            text += report::Format(
                pattern, {value.Caption(items[i].field), value.Arg(items[i].field)}, conventions);
        }
    };
    pairs(kInputs);
    text += "\r\n";
    pairs(kResults);
    const std::string& status = Data().Get<std::string>(Status);
    if (!status.empty()) {
        text += status + "\r\n";
    }
    if (forSchedule) {
        text += "\r\n\r\n";
    }
    return text;
}

std::string TcbAnnuity::ScheduleCopyText() const {
    const auto& conventions = Context().conventions;
    std::string text =
        report::Format("%-5s\t%-8s\t%-20s\t%-6s\t%-20s\t%-20s\t%-20s\t%-20s\t%-20s\r\n\r\n",
                       {"Per/Yr", "Date", "Withdrawal", "Rate", "Interest Earned",
                        "Running Withdrawal", "Running Interest", "Balance", "PV"},
                       conventions);
    for (const Row& r : Rows()) {
        text += report::Format(
            "%-5s\t%-8s\t%-20.2m\t%-6n\t%-20.2m\t%-20.2m\t%-20.2m\t%-20.2m\t%-20.2m\r\n",
            {r.PerYrLabel, DateText(r.PayDate), r.Withdrawal, static_cast<double>(r.PeriodRate),
             r.PeriodInterest, r.RunningWithdrawal, r.RunningInterest, r.EndBalance,
             r.WithdrawalPV},
            conventions);
    }
    return text;
}

void TcbAnnuity::PrintInputsPage(ReportCanvas& canvas) const {
    const FieldText value(Data(), dates::YearDigits::Four);
    const auto& conventions = Context().conventions;
    std::vector<calculators::series::PairedItem> items;
    const auto add = [&](std::span<const Item> list) {
        for (const Item& item : list) {
            items.push_back({value.Caption(item.field),
                             report::Format(item.printed, {value.Arg(item.field)}, conventions),
                             false});
        }
    };
    add(kInputs);
    items.back().blankLineAfter = true;
    add(kResults);
    const std::string& status = Data().Get<std::string>(Status);
    if (!status.empty()) {
        items.push_back({status, "", false});
    }
    calculators::series::PrintPairedItems(canvas, Context().reportFont, Title(), items);
}

void TcbAnnuity::PrintScheduleReport(ReportCanvas& canvas) const {
    const FieldText value(Data(), dates::YearDigits::Four);
    const auto& conventions = Context().conventions;
    calculators::series::SeriesReport report;
    report.heading = framework::SchedulePageHeading(*this, "ANNUITY SCHEDULE");
    report.rightX = 7.75;
    report.firstPageTitle = "ANNUITY SCHEDULE";
    for (const std::span<const Item> list :
         {std::span<const Item>(kInputs), std::span<const Item>(kResults)}) {
        for (const Item& item : list) {
            report.firstPageLines.push_back(
                report::Format(std::string("%-27s ") + item.value,
                               {value.Caption(item.field), value.Arg(item.field)}, conventions));
        }
        report.firstPageLines.emplace_back();
    }
    if (const std::string& status = Data().Get<std::string>(Status); !status.empty()) {
        report.firstPageLines.push_back(status);
    }
    report.preparedFor = framework::PreparedForBlock(*this, calculators::series::kPreparedForRow);
    report.columns = {0.75, 1.75, 3.0, 3.7, 4.95, 6.3, 7.75};
    report.headings1 = {"", "", "", "", "Interest", "Total", "Remaining"};
    report.headings2 = {"Per/Yr", "Date", "Withdrawal", "Rate", "Earned", "Withdrawn", "Balance"};
    report.totalsRuleFrom = 2.0;
    report.totalsRuleTo = 5.0;
    const auto money = [&conventions](double amount) {
        return report::Format("%m", {amount}, conventions);
    };
    const std::vector<Row>& rows = Rows();
    report.lines = calculators::series::LinesByYear(
        rows.size(),
        [&](std::size_t i) {
            const Row& r = rows[i];
            return std::vector<std::string>{
                report::Format("%6s", {r.PerYrLabel}, conventions),
                DateText(r.PayDate),
                money(r.Withdrawal),
                report::Format("%.4n", {static_cast<double>(r.PeriodRate)}, conventions),
                money(r.PeriodInterest),
                money(r.RunningWithdrawal),
                money(r.EndBalance)};
        },
        [&](std::size_t i) { return dates::DayNumberToDMY(rows[i].PayDate).year; },
        [&](std::size_t i) {
            return std::array<double, 2>{rows[i].Withdrawal, rows[i].PeriodInterest};
        },
        [&](const std::array<double, 2>& sums, const char* caption) {
            return std::vector<std::string>{"", caption, money(sums[0]), "", money(sums[1])};
        });
    calculators::series::PrintSeriesReport(canvas, Context().reportFont, report);
}

} // namespace quarvex::engines
