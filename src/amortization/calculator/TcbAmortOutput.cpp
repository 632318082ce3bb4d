// The copied and printed schedule of the amortization calculator.
#include "amortization/calculator/LoanSettingSpecs.h"
#include "amortization/calculator/TcbAmort.h"
#include "amortization/schedule/FiscalYears.h"
#include "framework/buffer/PreparedForReport.h"
#include "framework/dates/DateText.h"
#include "framework/report/Format.h"
#include "platform/Printing.h"

namespace quarvex::amortization {

namespace {

using framework::Caption;
using framework::Choice;
using framework::Date;
using report::FormatArg;

// Dates in the copied and printed text are US style with a four-digit year.
std::string UsDate(dates::DayNumber date) {
    return dates::FormatUsDate(date, dates::YearDigits::Four);
}

// Gives an empty string when the choice index is negative or past the end of the field's list, for
// example -1.
std::string ListText(const framework::DataRecord& data, std::size_t field) {
    const int index = data.Get<Choice>(field).index;
    const auto& list = data.Spec(field).list;
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? std::string(list[static_cast<std::size_t>(index)])
               : std::string();
}

// The copied text shows switches as "Yes" or "No".
std::string YesNo(bool on) {
    return on ? "Yes" : "No";
}

// The caption of a prompt in the copied settings: without its first '?'.
std::string WithoutFirstQuestionMark(std::string_view prompt) {
    std::string text(prompt);
    // Only the first '?' goes: "Rule?:" becomes "Rule:", and a prompt with none is unchanged.
    if (const auto mark = text.find('?'); mark != std::string::npos) {
        text.erase(mark, 1);
    }
    return text;
}

} // namespace

// Fields go two to a line, the left one ending in two tabs and the right one in CRLF. Then come
// the column headings and one line per record. The loan settings follow, also paired, and last the
// six state values.
std::string TcbAmort::CopyText() const {
    const framework::DataRecord& data = Data();
    const masks::NumberConventions& conventions = Context().conventions;
    // The caption is the field's own prompt.
    const auto row = [&](std::string_view pattern, std::size_t field, FormatArg value) {
        return report::Format(pattern, {Caption(data.Prompt(field)), std::move(value)},
                              conventions);
    };
    std::string text = Title() + "\r\n\r\n";
    text += row("%-28s %16.2m\t\t", PV, data.Get<double>(PV));
    text += row("%-28s %16d\r\n", NumPmts, std::int64_t{data.Get<std::int32_t>(NumPmts)});
    text += row("%-28s %16.2n\t\t", Rate, static_cast<double>(data.Get<float>(Rate)));
    text += row("%-28s %16.2m\r\n", Pmt, data.Get<double>(Pmt));
    text += row("%-28s %16s \t\t", OrgDate, UsDate(data.Get<Date>(OrgDate).day));
    text += row("%-28s %16s \r\n", FirstPmtDate, UsDate(data.Get<Date>(FirstPmtDate).day));
    text += row("%-28s %16s\t\t", PYR, ListText(data, PYR));
    text += row("%-28s %16s\r\n", CmpPYR, ListText(data, CmpPYR));
    text += row("%-28s %16.2n\t\t", Points, static_cast<double>(data.Get<float>(Points)));
    text += row("%-28s %16s\r\n\r\n", AmortMthd, ListText(data, AmortMthd));

    text += report::Format("%-5s\t%-8s\t%-20s\t%-20s\t%-20s\t%-20s\r\n\r\n",
                           {"#/Yr", "Date", "Payment", "Principal", "Interest", "Balance"},
                           conventions);
    for (const TTransRec& r : Rows().Records()) {
        // PmtNoYr is already text, so it takes %s.
        text += report::Format(
            "%-5s\t%-8s\t%-20.2m\t%-20.2m\t%-20.2m\t%-20.2m\r\n",
            {r.PmtNoYr, UsDate(r.TransDate), r.Pmt, r.Principal, r.Interest, r.PrinBal},
            conventions);
    }

    text += "\r\n\r\n";
    const auto settings = LoanSettingSpecs();
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const LoanSettingSpec& setting = settings[i];
        const std::string value(setting.TextOf(setting.get(state_.Settings)));
        // Even-numbered settings start a line and odd-numbered ones end it.
        const bool left = i % 2 == 0;
        // 31 + 13 gives the same 44 characters as 28 + 16, so the columns stay aligned.
        const bool shortPeriod = i >= 10; // the two short-period settings have their own widths
        const char* pattern = shortPeriod ? (left ? "%-31s %13s\t\t" : "%-31s %13s\r\n")
                                          : (left ? "%-28s %16s\t\t" : "%-28s %16s\r\n");
        text += report::Format(
            pattern, {Caption(WithoutFirstQuestionMark(setting.copyPrompt)), value}, conventions);
    }
    // 40 + 4 here and 24 + 20 below keep the same 44-character width as the lines above.
    text += report::Format(
        "%-40s %4d\t\t",
        {"Number of initial interest only periods:", std::int64_t{state_.IntOnlyPmts}},
        conventions);
    text += report::Format("%-28s %16d\r\n",
                           {"Balloon at Payment Number:", std::int64_t{state_.BalloonPeriod}},
                           conventions);
    text += report::Format("%-24s %20.2m\t\t", {"Total One Time Fees:", state_.OneTimeFees},
                           conventions);
    text += report::Format("%-40s %4s\r\n",
                           {"Force Payment Calculation", YesNo(state_.ForcePmtCalc)}, conventions);
    text += report::Format(
        "%-40s %4s\t\t", {"Recalc Pmt After 0 Pmt", YesNo(state_.RecalcPmtAfterZero)}, conventions);
    text += report::Format("%-40s %4s\r\n", {"Optimize Payments", YesNo(state_.OptimizePmts)},
                           conventions);
    return text;
}

// Print and PrintRows both build their output from this.
ScheduleReport TcbAmort::MakeScheduleReport() const {
    const framework::DataRecord& data = Data();
    const masks::NumberConventions& conventions = Context().conventions;
    ScheduleReport report;
    report.title = Title();
    const auto line = [&](std::string_view pattern, std::string caption, FormatArg value) {
        report.openingLines.push_back(
            report::Format(pattern, {std::move(caption), std::move(value)}, conventions));
    };
    // Like line, but the caption is the field's prompt.
    const auto field = [&](std::string_view pattern, std::size_t index, FormatArg value) {
        line(pattern, Caption(data.Prompt(index)), std::move(value));
    };
    field("%-42s %16.2m", PV, data.Get<double>(PV));
    field("%-42s %16d", NumPmts, std::int64_t{data.Get<std::int32_t>(NumPmts)});
    field("%-42s %16.2f", Rate, static_cast<double>(data.Get<float>(Rate)));
    field("%-42s %16.2m", Pmt, data.Get<double>(Pmt));
    field("%-42s %16s", OrgDate, UsDate(data.Get<Date>(OrgDate).day));
    field("%-42s %16s", FirstPmtDate, UsDate(data.Get<Date>(FirstPmtDate).day));
    field("%-42s %16s", PYR, ListText(data, PYR));
    field("%-42s %16s", CmpPYR, ListText(data, CmpPYR));
    field("%-42s %16.2n", Points, static_cast<double>(data.Get<float>(Points)));
    field("%-42s %16s", AmortMthd, ListText(data, AmortMthd));
    // The settings the printout shows: rate basis, acceleration, weekend, last period, US
    // Rule and last day of month.
    for (const LoanSettingSpec& setting : LoanSettingSpecs()) {
        const std::string_view name = setting.name;
        // Settings are chosen by name, and they appear in LoanSettingSpecs order, whatever the
        // order of this test.
        if (name == "RateBasis" || name == "AccelMthd" || name == "WeekendAdjust" ||
            name == "AdjustLastMthd" || name == "USRule" || name == "LastDayMonthMthd") {
            line("%-42s %16s", Caption(setting.storedName),
                 std::string(setting.TextOf(setting.get(state_.Settings))));
        }
    }
    // These three lines are left out when their value is zero.
    if (state_.BalloonPeriod > 0) {
        line("%-42s %16d", "Balloon Payment Number:", std::int64_t{state_.BalloonPeriod});
    }
    if (state_.OneTimeFees != 0) {
        line("%-42s %16.2m", "Total of all one time fees?:", state_.OneTimeFees);
    }
    if (state_.IntOnlyPmts != 0) {
        line("%-42s %16d",
             "Number of initial interest only periods?:", std::int64_t{state_.IntOnlyPmts});
    }

    const report::PageHeading heading = framework::SchedulePageHeading(*this, Title());
    report.preparedForName = heading.preparedForName;
    report.preparedBy = heading.preparedBy;
    report.preparedOn = heading.preparedOn;
    report.preparedForLines = framework::PreparedForBlock(*this, "%-18s %30s");
    // The body is grouped by fiscal year, starting in the month after YearEnding as
    // StartMonthOfYearEnding gives it.
    report.lines =
        ScheduleBodyLines(Rows(), StartMonthOfYearEnding(state_.YearEnding), conventions);
    return report;
}

// Gives the report as plain lines in this order: opening lines, prepared-for lines, then body
// lines. The page heading fields are not included.
std::vector<std::string> TcbAmort::PrintRows() const {
    const ScheduleReport report = MakeScheduleReport();
    std::vector<std::string> rows = report.openingLines;
    rows.insert(rows.end(), report.preparedForLines.begin(), report.preparedForLines.end());
    for (const ScheduleReportLine& line : report.lines) {
        rows.push_back(LineText(line));
    }
    return rows;
}

bool TcbAmort::Print() const {
    const ScheduleReport report = MakeScheduleReport();
    return Context().printing.Print(Title(), Printing::Kind::Schedule, [&](ReportCanvas& canvas) {
        PrintScheduleReport(canvas, Context().reportFont, report);
        // Any extra pages follow the schedule, starting on a new page.
        if (extraPages_) {
            canvas.NewPage();
            extraPages_(canvas);
        }
    });
}

} // namespace quarvex::amortization
