/*
 * Runs the budget command through RunCli and checks its exit code and text output. Amounts of any
 * month are addressed as Type.Month.Category. Month and type are case-insensitive, and the month
 * can be a number from 1 to 12 or a name, full or short. Bare category arguments apply to the
 * month and type picked by Month= and Type=. The tests also cover refused arguments, saving and
 * loading budget and prompt files, and the analysis report.
 */
#include "cli/CalcCommand.h"
#include "cli/CliRun.h"
#include "platform/WholeFile.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace quarvex::cli {
namespace {

using testing::TempDirectory;

// True when `part` occurs anywhere in `text`.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// "1" and "Jan" both address January; "february" and "2" both address February. Cash flows:
// January brings 3000 and costs 2500, so the balance is 1000 + 500 = 1500. February brings 3000
// and costs 3500, a difference of (500), so the balance falls back to 1000.
TEST(BudgetCommandLine, AmountsOfAnyMonthGoInAsIndexedArguments) {
    const CliRun run =
        RunCli({"budget", "InitialCash.Projected=1000", "Projected.1.Salaries=3000",
                "Projected.Jan.MortgageRent=2500", "projected.february.salaries=3000",
                "Projected.2.MortgageRent=3500", "--report", "cashflows"});
    ASSERT_EQ(run.code, kExitSolved) << run.err;
    EXPECT_TRUE(Has(run.out, "Projected Cash Flows")) << run.out;
    EXPECT_TRUE(Has(run.out, "January     $3,000.00            $2,500.00              $500.00"
                             "            $1,500.00"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "($500.00)            $1,000.00")) << run.out;
}

TEST(BudgetCommandLine, FieldsAreTheMonthAndTypeShown) {
    const CliRun run = RunCli({"budget", "Month=March", "Type=Actual", "Salaries=2500",
                               "Groceries=400.5", "Prompt.Groceries=Food?:"});
    ASSERT_EQ(run.code, kExitSolved) << run.err;
    EXPECT_TRUE(Has(run.out, "Actual budget for March")) << run.out;
    EXPECT_TRUE(Has(run.out, "Food?:                                $400.50")) << run.out;
    EXPECT_TRUE(Has(run.out, "Surplus or Deficit:                 $2,099.50")) << run.out;

    // --all-months prints every month from January on, so month 12's amount shows in December's
    // totals.
    const CliRun all = RunCli({"budget", "Projected.12.Salaries=10", "--all-months"});
    ASSERT_EQ(all.code, kExitSolved) << all.err;
    EXPECT_TRUE(Has(all.out, "Projected budget for January")) << all.out;
    // "%-28s %16.2m": the caption padded to 28, a blank, the amount right-aligned in 16.
    EXPECT_TRUE(
        Has(all.out, "Total Income for December:" + std::string(2 + 1 + 10, ' ') + "$10.00"))
        << all.out;
}

// Each argument here must end in kExitBadArguments with a message on the error stream. The
// refusals cover a month outside 1 to 12, an unknown category, an amount too large, text for a
// number, an unknown type, a 31-character prompt, a month range that runs backwards, an unknown
// report, --json with the analysis, and --report with no name.
TEST(BudgetCommandLine, ArgumentsItCannotUseAreRefused) {
    const std::vector<std::vector<std::string>> refused = {
        {"budget", "Month=13"},
        {"budget", "Actual.0.Salaries=1"},
        {"budget", "Actual.1.Wages=1"},
        {"budget", "Actual.1.Salaries=1e10"},
        {"budget", "Salaries=abc"},
        {"budget", "Type=Estimated"},
        {"budget", "Prompt.Salaries=" + std::string(31, 'x')},
        {"budget", "Months=5-4", "--report", "monthly"},
        {"budget", "--report", "yearly"},
        {"budget", "--report", "analysis", "--json"},
        {"budget", "--report"},
    };
    for (const auto& arguments : refused) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.code, kExitBadArguments) << arguments[1] << ": " << run.out;
        EXPECT_FALSE(run.err.empty()) << arguments[1];
    }
}

// The budget file is saved from arguments. Loading it and saving under the .bdp name then writes a
// prompts file of a different size.
TEST(BudgetCommandLine, SavesAndLoadsBudgetAndPromptsFiles) {
    TempDirectory folder;
    const std::string year = (folder / "year.bdg").string();
    const std::string names = (folder / "names.bdp").string();
    ASSERT_EQ(
        RunCli({"budget", "Actual.7.Savings=250", "Prompt.Savings=Nest Egg?:", "--save", year})
            .code,
        kExitSolved);
    EXPECT_EQ(codec::ReadWholeFile(year).size(), 9710u);
    ASSERT_EQ(RunCli({"budget", "--load", year, "--save", names}).code, kExitSolved);
    EXPECT_EQ(codec::ReadWholeFile(names).size(), 1166u);

    // Loading the budget brings back both July's actual savings and its renamed prompt.
    const CliRun loaded = RunCli({"budget", "--load", year, "Month=7", "Type=Actual"});
    ASSERT_EQ(loaded.code, kExitSolved) << loaded.err;
    EXPECT_TRUE(Has(loaded.out, "Nest Egg?:                            $250.00")) << loaded.out;

    // The prompts file brings back the renamed prompt, which labels a freshly typed amount.
    const CliRun prompts = RunCli({"budget", "--load", names, "Savings=5"});
    ASSERT_EQ(prompts.code, kExitSolved) << prompts.err;
    EXPECT_TRUE(Has(prompts.out, "Nest Egg?:                              $5.00")) << prompts.out;

    // A file of the right kind of name but foreign content is refused as a calculation error with
    // "Version Mismatch", not as a bad argument.
    codec::WriteWholeFile(folder / "other.bdg", std::vector<std::uint8_t>(500, 1));
    const CliRun other = RunCli({"budget", "--load", (folder / "other.bdg").string()});
    EXPECT_EQ(other.code, kExitCalculationError);
    EXPECT_TRUE(Has(other.err, "Version Mismatch")) << other.err;
}

// June's actual 2500 against its projected 2000 reports 125. A category with nothing projected or
// earned reports 0.
TEST(BudgetCommandLine, AnalysisReportsThePercentOfTheProjection) {
    const CliRun run = RunCli(
        {"budget", "Projected.6.Salaries=2000", "Actual.6.Salaries=2500", "--report", "analysis"});
    ASSERT_EQ(run.code, kExitSolved) << run.err;
    EXPECT_TRUE(Has(run.out, "Salaries                      $2,000.00            $2,500.00"
                             "                  125"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "Pensions, Allowances              $0.00                $0.00"
                             "                    0"))
        << run.out;
}

} // namespace
} // namespace quarvex::cli
