#include "EditingLoans.h"
#include "amortization/editing/EditingTexts.h"
#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace quarvex::amortization::testing {
namespace {

using cli::CliRun;
using cli::RunCli;

// 10 000 at 10 % over 12 monthly payments from 1 January 2024, first paid 1 February, with
// 200 of one-time fees: the payment is 879.16.
std::vector<std::string> Loan(std::vector<std::string> more) {
    std::vector<std::string> arguments = {"amort",
                                          "PV=10000",
                                          "NumPmts=12",
                                          "Rate=10",
                                          "OrgDate=2024-01-01",
                                          "FirstPmtDate=2024-02-01",
                                          "OptimizePmts=no",
                                          "RecalcPmtAfterZero=no",
                                          "OneTimeFees=200",
                                          "--today=2024-03-01"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The rows of --csv, each a map of column name to text.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> header;
    std::istringstream names(line);
    for (std::string name; std::getline(names, name, ',');) {
        header.push_back(name);
    }
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(lines, line)) {
        std::map<std::string, std::string> row;
        std::istringstream cells(line);
        std::string cell;
        for (std::size_t i = 0; i < header.size() && std::getline(cells, cell, ','); ++i) {
            row[header[i]] = cell;
        }
        rows.push_back(row);
    }
    return rows;
}

double Number(const std::map<std::string, std::string>& row, const std::string& column) {
    return std::stod(row.at(column));
}

// Every row: the balance before plus the interest less the payments is the balance after; the
// running totals are the sums of the rows.
void ExpectIdentities(const std::vector<std::map<std::string, std::string>>& rows,
                      const std::string& context) {
    ASSERT_GE(rows.size(), 2u) << context;
    double pmt = 0, extra = 0, principal = 0, interest = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& r = rows[k];
        const std::string where = context + ", row " + std::to_string(k);
        pmt += Number(r, "Pmt");
        extra += Number(r, "ExtraPmt");
        principal += Number(r, "Principal");
        interest += Number(r, "Interest");
        EXPECT_NEAR(Number(r, "RunningPmt"), pmt, 1e-6) << where;
        EXPECT_NEAR(Number(r, "RunningExtraPmt"), extra, 1e-6) << where;
        EXPECT_NEAR(Number(r, "RunningPrincipal"), principal, 1e-6) << where;
        EXPECT_NEAR(Number(r, "RunningInt"), interest, 1e-6) << where;
        if (k > 0) {
            EXPECT_NEAR(Number(r, "PrinBal"),
                        Number(rows[k - 1], "PrinBal") + Number(r, "Interest") - Number(r, "Pmt") -
                            Number(r, "ExtraPmt"),
                        1e-6)
                << where;
        }
    }
    EXPECT_NEAR(Number(rows.back(), "PrinBal"), 0, 1e-9) << context;
}

double JsonNumber(const std::string& json, const std::string& member) {
    const auto at = json.find("\"" + member + "\": ");
    if (at == std::string::npos) {
        ADD_FAILURE() << member << " missing";
        return NAN;
    }
    return std::stod(json.substr(at + member.size() + 4));
}

// Irregular loans worked out by hand, each month's interest the balance x 10 % / 12 to the
// cent, the last payment what is left; their APR the rate at which the payments are worth
// the 9 800 received (the amount less the fees), solved outside the program.
TEST(RowEditsCommandLine, IrregularLoansMatchFiguresWorkedOutByHand) {
    const struct {
        const char* name;
        std::vector<std::string> edits;
        std::size_t rows; // with the opening row
        double lastPmt;
        double interest;
        double apr;
    } loans[] = {
        {"as calculated", {}, 13, 879.13, 549.89, 13.8360},
        {"month 3 skipped", {"Row.3.Pmt=0"}, 13, 1826.48, 618.08, 13.4215},
        {"2 000 first", {"Row.1.Pmt=2000"}, 12, 533.23, 445.67, 14.7201},
        {"500 then a balloon", {"Row.1-11.Pmt=500"}, 13, 5264.34, 764.34, 12.7813},
    };
    for (const auto& loan : loans) {
        std::vector<std::string> csvArguments = loan.edits;
        csvArguments.push_back("--csv");
        const CliRun csv = RunCli(Loan(csvArguments));
        ASSERT_EQ(csv.code, 0) << loan.name << ": " << csv.err;
        const auto rows = CsvRows(csv.out);
        ASSERT_EQ(rows.size(), loan.rows) << loan.name;
        EXPECT_DOUBLE_EQ(Number(rows.back(), "Pmt"), loan.lastPmt) << loan.name;
        ExpectIdentities(rows, loan.name);

        std::vector<std::string> jsonArguments = loan.edits;
        jsonArguments.push_back("--json");
        const CliRun json = RunCli(Loan(jsonArguments));
        ASSERT_EQ(json.code, 0) << loan.name << ": " << json.err;
        EXPECT_NEAR(JsonNumber(json.out, "TotalInterest"), loan.interest, 0.005) << loan.name;
        EXPECT_NEAR(JsonNumber(json.out, "DisclosedRateApr"), loan.apr, 0.0005) << loan.name;
    }
}

TEST(RowEditsCommandLine, EditsGoInAsTheWindowWritesThem) {
    // A rate typed into a row that accrues at its rate changes both; a payment typed stays
    // through a later rate change; CalcPmt and Advance are written as given.
    const CliRun run =
        RunCli(Loan({"Row.4.Pmt=900", "Row.6-12.Rate=12", "Row.2.ExtraPmt=100", "--csv"}));
    ASSERT_EQ(run.code, 0) << run.err;
    const auto rows = CsvRows(run.out);
    ExpectIdentities(rows, "edited");
    EXPECT_EQ(rows[4].at("Pmt"), "900");
    EXPECT_EQ(rows[4].at("CalcPmt"), "FALSE");
    EXPECT_EQ(rows[6].at("Rate"), "12");
    EXPECT_EQ(rows[6].at("AccrualRt"), "12");
    EXPECT_EQ(rows[2].at("ExtraPmt"), "100");
    EXPECT_NE(rows[8].at("Pmt"), "879.16") << "the flagged rows solve a payment at 12 %";
}

TEST(RowEditsCommandLine, EditsTheWindowWouldRefuseExitWithItsText) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {Loan({"Row.1-13.Pmt=500"}), std::string(editing::kDetailAmountOutside)},
        {Loan({"Row.13.ExtraPmt=5"}), std::string(editing::kDetailAmountOutside)},
        {Loan({"Row.0-3.Rate=9"}), std::string(editing::kDetailRateOutside)},
        {Loan({"Row.2.Pmt=500", "AmortMthd=Rule of 78's"}),
         "Payments and rates cannot be adjusted\n\nwhen Rule-of-78s is selected"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.code, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(RowEditsCommandLine, MalformedEditsAreBadArguments) {
    for (const char* argument :
         {"Row.x.Pmt=5", "Row.3.Principal=5", "Row.3.Pmt=-5", "Row.3.Rate=150", "Row.3.Pmt=abc",
          "Row.3.CalcPmt=maybe", "Row.3", "DiscountRate=5", "Row.3-.Pmt=1"}) {
        const CliRun run = RunCli(Loan({argument}));
        EXPECT_EQ(run.code, 2) << argument << ": " << run.err;
    }
    EXPECT_EQ(RunCli(Loan({"--summary", "tomorrow"})).code, 2);
    EXPECT_EQ(RunCli(Loan({"--summary", "3", "--json"})).code, 2);
}

TEST(RowEditsCommandLine, SummaryPrintsTheCopiedSummary) {
    const CliRun run =
        RunCli(Loan({"Row.2.ExtraPmt=1000", "--summary", "12", "DiscountRate=6", "TaxBracket=28"}));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("\t\tAmortization Schedule Summary\n\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(SummaryLine("Interest Saved Due to Extra Pmts:", "$84.79") + "\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(SummaryLine("Taxes Saved Due to Interest Paid:", "$130.23") + "\n"),
              std::string::npos)
        << run.out;

    // By date, before the first payment: the amount and its interest so far.
    const CliRun early = RunCli(Loan({"--summary", "2024-01-16"}));
    ASSERT_EQ(early.code, 0) << early.err;
    EXPECT_NE(early.out.find(SummaryLine("Remaining Balance:", "$10,041.58") + "\n"),
              std::string::npos)
        << early.out;
    // Without extra payments nothing is saved, also when the payment was solved without
    // "Force Payment Calculation": the comparison re-solves it after the rate change as the
    // schedule does. 12 % from payment 6: 884.21 from payment 7, 580.22 of interest (worked
    // out apart from the program).
    const CliRun rateChange =
        RunCli(Loan({"ForcePmtCalc=no", "Row.6-12.Rate=12", "--summary", "12"}));
    ASSERT_EQ(rateChange.code, 0) << rateChange.err;
    for (const auto& [prompt, value] : {std::pair{"Interest BEFORE Extra Payments:", "$580.22"},
                                        {"Interest AFTER Extra Payments:", "$580.22"},
                                        {"Interest Saved Due to Extra Pmts:", "$0.00"}}) {
        EXPECT_NE(rateChange.out.find(SummaryLine(prompt, value) + "\n"), std::string::npos)
            << rateChange.out;
    }

    const CliRun before = RunCli(Loan({"--summary", "2023-12-31"}));
    EXPECT_EQ(before.code, 1);
    EXPECT_NE(before.err.find("Date is before start of loan."), std::string::npos) << before.err;
}

} // namespace
} // namespace quarvex::amortization::testing
