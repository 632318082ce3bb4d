// The future value, present value of a series and annuity calculators on the command line:
// row edits, the rows as JSON and CSV, and their files.
#include "cli/CliRun.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace quarvex::cli {
namespace {

const std::vector<std::string> kFV = {"fvschd", "PV=1000", "NumPmts=12", "Rate=12",
                                      "StartingDate=2001-01-01"};

std::vector<std::string> With(std::vector<std::string> arguments,
                              std::initializer_list<std::string> more) {
    arguments.insert(arguments.end(), more);
    return arguments;
}

TEST(SeriesCommandLine, RowEditsChangeTheScheduleBeforeItIsPrinted) {
    // Deposits of 100 in rows 5 to 7 and 500 in row 12: the future value grows by them.
    const CliRun run = RunCli(With(kFV, {"Row.5-7.Deposit=100", "row.12.deposit=500", "--csv"}));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Label,Date,Deposit,Interest,Rate,RunningInterest,RunningAmount,FV,"
                            "Tax,Inflation,RealFV\n",
                            0),
              0u)
        << run.out;
    EXPECT_NE(run.out.find("\n5/1,2001-05-01,100.00,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n8/1,2001-08-01,0.00,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n12/1,2001-12-01,500.00,"), std::string::npos) << run.out;
}

TEST(SeriesCommandLine, JsonCarriesEveryRow) {
    const CliRun run = RunCli({"pvseries", "CashFlowAmount=100", "NumPmts=3", "Rate=12",
                               "StartDate=2001-03-15", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"rows\": [{\"Label\": \"1/01\", \"Date\": \"2001-03-15\", "
                           "\"Amount\": 100"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"Label\": \"3/01\""), std::string::npos);
}

TEST(SeriesCommandLine, RowEditsItCannotUseAreRefused) {
    const struct {
        std::vector<std::string> arguments;
        int code;
        const char* message;
    } cases[] = {
        {With(kFV, {"Row.13.Deposit=1"}), 1, "Values are not with in the range"},
        {With(kFV, {"Row.2-13.Rate=5"}), 1, "Values are not within the range."},
        {With(kFV, {"Row.2.Withdrawal=1"}), 2, "FIELD one of Deposit, Rate"},
        {With(kFV, {"Row.2.Rate=100"}), 2, "takes a number from -99.9999 to 99.9999"},
        {{"pvseries", "CashFlowAmount=100", "NumPmts=3", "Rate=12", "Row.1.Rate=5"},
         2,
         "FIELD one of Amount;"},
        {{"fvschd", "NumPmts=1"}, 1, "Total Periods Should be Greater Than 1 "},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.message << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(SeriesCommandLine, ASavedScheduleLoadsWithItsEdits) {
    testing::TempDirectory folder;
    const std::string file = (folder / "plan.aty").string();
    const CliRun saved =
        RunCli({"annuity", "PV=100000", "Withdrawal=1000", "Rate=0", "StartDate=2001-01-01",
                "Row.1-10.Withdrawal=2000", "--save", file});
    ASSERT_EQ(saved.code, 0) << saved.err;
    EXPECT_NE(saved.out.find("Total Number of Payments:            90.00"), std::string::npos)
        << saved.out;
    // Loaded with nothing changed, the edited withdrawals stay; a changed input drops them.
    const CliRun loaded = RunCli({"annuity", "--load", file});
    ASSERT_EQ(loaded.code, 0) << loaded.err;
    EXPECT_EQ(loaded.out, saved.out);
    const CliRun changed = RunCli({"annuity", "--load", file, "StartDate=2001-02-01"});
    EXPECT_NE(changed.out.find("Total Number of Payments:           100.00"), std::string::npos)
        << changed.out;

    const std::string fvFile = (folder / "plan.fv").string();
    EXPECT_EQ(RunCli(With(kFV, {"--save", fvFile})).code, 0);
    const CliRun mismatch = RunCli({"annuity", "--load", fvFile});
    EXPECT_EQ(mismatch.code, 1);
    EXPECT_NE(mismatch.err.find("Version Mismatch"), std::string::npos) << mismatch.err;
}

} // namespace
} // namespace quarvex::cli
