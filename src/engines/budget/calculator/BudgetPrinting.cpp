#include "engines/budget/calculator/BudgetReports.h"
#include "engines/budget/calculator/TcbBudget.h"

#include "framework/buffer/PreparedForReport.h"
#include "platform/Printing.h"

namespace quarvex::engines::budget {

namespace {

constexpr std::string_view kMonthly = "monthly";
constexpr std::string_view kCashFlows = "cashflows";
constexpr std::string_view kAnalysis = "analysis";

} // namespace

bool TcbBudget::PrintBody(const report::ReportBody& body) const {
    const report::PageHeading heading = framework::SchedulePageHeading(*this, Title());
    return Context().printing.Print(Title(), Printing::Kind::Schedule, [&](ReportCanvas& canvas) {
        report::DrawReport(canvas, std::string(kReportFont), kReportFontSize, heading,
                           kHeadingRightX, body);
    });
}

report::ReportBody TcbBudget::MonthlyBody() const {
    const TBudgetYear year = Year();
    const BudgetPrompts prompts = Prompts();
    return budget::MonthlyBody({year, prompts, printChoice_.Months(month_), printChoice_.Types(),
                                framework::PreparedForBlock(*this, "%-27s %25s")},
                               Context().conventions);
}

bool TcbBudget::Print() const {
    if (const auto refusal = printChoice_.Refusal()) {
        throw framework::EBadArgument(*refusal);
    }
    return PrintBody(MonthlyBody());
}

bool TcbBudget::PrintCashFlows(BudgetType type) const {
    return PrintBody(CashFlowBody(YearAnalysis(), type, Context().conventions));
}

bool TcbBudget::PrintAnalysis() const {
    return PrintBody(AnalysisBody(YearAnalysis(), Context().conventions));
}

std::string TcbBudget::ReportText(std::string_view name) const {
    report::ReportBody body;
    if (name == kMonthly) {
        if (const auto refusal = printChoice_.Refusal()) {
            throw framework::EBadArgument(*refusal);
        }
        body = MonthlyBody();
    } else if (name == kCashFlows) {
        body = CashFlowBody(YearAnalysis(), type_, Context().conventions);
    } else if (name == kAnalysis) {
        body = AnalysisBody(YearAnalysis(), Context().conventions);
    } else {
        return CalcBuffer::ReportText(name);
    }
    return Title() + "\r\n\r\n" + report::ReportText(body);
}

bool TcbBudget::PrintReport(std::string_view name) const {
    if (name == kMonthly) {
        return Print();
    }
    if (name == kCashFlows) {
        return PrintCashFlows(type_);
    }
    if (name == kAnalysis) {
        return PrintAnalysis();
    }
    return CalcBuffer::PrintReport(name);
}

} // namespace quarvex::engines::budget
