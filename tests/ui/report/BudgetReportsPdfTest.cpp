#include "cli/CliRun.h"
#include "support/PdfText.h"
#include "support/TempDirectory.h"
#include "ui/report/OffscreenPdfPrinting.h"

#include <gtest/gtest.h>

#include <regex>

namespace quarvex::ui {
namespace {

// The budget's three reports written with --report NAME --pdf FILE and read back.
struct BudgetReportsPdf : ::testing::Test {
    testing::TempDirectory folder;

    std::string Report(const std::string& name, std::vector<std::string> arguments) {
        const auto file = folder / (name + ".pdf");
        arguments.insert(arguments.begin(), "budget");
        arguments.insert(arguments.end(), {"--report", name, "--pdf", file.string()});
        const cli::CliRun run = cli::RunCli(arguments, {}, &MakeOffscreenPdfPrinting);
        EXPECT_EQ(run.code, 0) << run.err;
        return testing::PdfText(file);
    }
    // Whether a line of the text holds the parts in this order, blanks between them.
    static bool HasLine(const std::string& text, const std::vector<std::string>& parts) {
        std::string pattern;
        for (const std::string& part : parts) {
            pattern += (pattern.empty() ? "" : " +") +
                       std::regex_replace(part, std::regex(R"([.$()^|*+?\[\]{}\\])"), R"(\$&)");
        }
        return std::regex_search(text, std::regex(pattern));
    }
};

// Initial cash 1000; January 3000 in and 2500 out, February 3000 in and 3500 out.
TEST_F(BudgetReportsPdf, CashFlowsShowTheRunningBalance) {
    const std::string text =
        Report("cashflows", {"InitialCash.Projected=1000", "Projected.1.Salaries=3000",
                             "Projected.1.MortgageRent=2500", "Projected.2.Salaries=3000",
                             "Projected.2.MortgageRent=3500", "--today=2024-03-01"});
    EXPECT_TRUE(HasLine(text, {"Projected Cash Flows"})) << text;
    EXPECT_TRUE(HasLine(text, {"Initial Balance:", "$1,000.00"})) << text;
    EXPECT_TRUE(
        HasLine(text, {"Month", "Cash InFlows", "Cash OutFlows", "Monthly Diff", "Balance"}))
        << text;
    EXPECT_TRUE(HasLine(text, {"January", "$3,000.00", "$2,500.00", "$500.00", "$1,500.00"}))
        << text;
    EXPECT_TRUE(HasLine(text, {"February", "$3,000.00", "$3,500.00", "($500.00)", "$1,000.00"}))
        << text;
    EXPECT_TRUE(HasLine(text, {"Prepared On: 03/01/24", "Budget Calculator", "Page: 1"})) << text;
}

TEST_F(BudgetReportsPdf, AnalysisShowsTheActualAgainstTheProjection) {
    const std::string text = Report(
        "analysis", {"Projected.4.Salaries=2000", "Actual.4.Salaries=2500", "Actual.4.Liquor=40"});
    EXPECT_TRUE(HasLine(text, {"INCOME AND EXPENSE ANALYSIS"})) << text;
    EXPECT_TRUE(HasLine(text, {"Salaries", "$2,000.00", "$2,500.00", "125"})) << text;
    EXPECT_TRUE(HasLine(text, {"Other Expenses", "$0.00", "$40.00", "0"})) << text;
}

TEST_F(BudgetReportsPdf, MonthlyBudgetPrintsAPageForEachMonthAndType) {
    const std::string text =
        Report("monthly", {"Months=1-3", "PrintWhat=both", "Actual.2.Groceries=512.25"});
    EXPECT_EQ(testing::CountOf(text, "Budget for the Month of"), 6) << text;
    EXPECT_GE(testing::CountOf(text, "\f"), 5);
    EXPECT_TRUE(HasLine(text, {"Page: 6"})) << text;
    EXPECT_TRUE(HasLine(text, {"Groceries?:", "$512.25"})) << text;
}

} // namespace
} // namespace quarvex::ui
