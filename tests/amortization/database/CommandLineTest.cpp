/*
 * Runs quarvex-calc in process and captures its exit code, standard output and error output. A
 * lookup points the data and config folders at a temporary folder, which is empty at the start of
 * each test. Between runs, state is shared only through the table files in that folder. The tests
 * cover saving and loading loans, listings, and refusals with their exit codes.
 * DatabaseCommandsTest seeds three accounts and eleven loans to test searches, links, deletions,
 * and reindex and pack. Other tests check that stored text is escaped on output and that exported
 * CSV money has whole cents.
 */
#include "amortization/database/TAmortDatabase.h"
#include "amortization/database/TableIndexing.h"
#include "cli/CalcCommand.h"
#include "support/HeldTable.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

// quarvex-calc's schedule database commands, run on a fresh data folder.
namespace quarvex::cli {
namespace {

struct CalcRun {
    int code;
    std::string out;
    std::string err;
};

class CommandLineTest : public ::testing::Test {
protected:
    // Runs one command and returns its exit code and both output streams as text.
    CalcRun Calc(std::vector<std::string> arguments) {
        std::ostringstream out;
        std::ostringstream err;
        const std::string data = folder_.Path().string();
        const std::string config = (folder_ / "config").string();
        // The strings are captured by value, so the lambda owns its own copies of both paths.
        const auto lookup = [data, config](const std::string& name) -> std::optional<std::string> {
            if (name == "QUARVEX_DATA_DIR") {
                return data;
            }
            if (name == "QUARVEX_CONFIG_DIR") {
                return config;
            }
            // The lookup reports every other name as unset.
            return std::nullopt;
        };
        const int code = RunQuarvexCalc(arguments, out, err, lookup);
        return {code, out.str(), err.str()};
    }
    static std::string FileBytes(const std::filesystem::path& path) {
        // The file is read in binary mode, so NUL bytes and carriage returns compare exactly as
        // stored.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    quarvex::testing::TempDirectory folder_;
};

// --today fixes the calculation's current date, so output is the same on every run.
const std::vector<std::string> kLoan = {"amort",
                                        "PV=150000",
                                        "NumPmts=180",
                                        "Rate=6.25",
                                        "OrgDate=2024-03-17",
                                        "Points=1.5",
                                        "BalloonPeriod=120",
                                        "FirstPmtDate=2024-05-01",
                                        "RateBasis=4",
                                        "--today=2024-03-01"};

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST_F(CommandLineTest, ASavedLoanLoadsBackAsTheSameCalculation) {
    const CalcRun calculated = Calc(kLoan);
    ASSERT_EQ(calculated.code, 0) << calculated.err;
    // --save prints the new loan's number. A second save to the same account gets 2, so loan
    // numbers keep rising across saves.
    const CalcRun saved = Calc(With(kLoan, {"--save", "SMIJOH001"}));
    ASSERT_EQ(saved.code, 0) << saved.err;
    EXPECT_EQ(saved.out, "1\n");
    EXPECT_EQ(Calc(With(kLoan, {"--save", "SMIJOH001"})).out, "2\n");

    const CalcRun loaded = Calc({"amort", "--load", "1", "--today=2024-03-01"});
    ASSERT_EQ(loaded.code, 0) << loaded.err;
    EXPECT_EQ(loaded.out, calculated.out);
    // Every figure, the rows included, is the calculation's. (Whether the payment was solved
    // is a fact of a Calc, which a load does not run.)
    const auto withoutSolvedFlag = [](std::string json) {
        // Erases from the key up to the next comma, which removes the flag and its value and
        // leaves the comma. The same cut is made on both sides, so they still compare.
        const auto at = json.find("\"PaymentSolved\": ");
        return at == std::string::npos ? json : json.erase(at, json.find(',', at) - at);
    };
    const CalcRun json = Calc({"amort", "--load", "2", "--json", "--today=2024-03-01"});
    ASSERT_EQ(json.code, 0) << json.err;
    const std::string want = withoutSolvedFlag(Calc(With(kLoan, {"--json"})).out);
    const std::string got = withoutSolvedFlag(json.out);
    // The mismatch is used only to show where the two texts part in the failure message.
    const auto differs = std::mismatch(want.begin(), want.end(), got.begin(), got.end());
    EXPECT_TRUE(got == want) << "first difference at "
                             << std::string(differs.first, want.end()).substr(0, 200);
}

TEST_F(CommandLineTest, ListsAccountsAndTheirLoans) {
    ASSERT_EQ(Calc(With(kLoan, {"--save", "ACME01"})).code, 0);
    // Lower-case acme01 saves to the existing ACME01, as the listing below shows two loans under
    // one account.
    ASSERT_EQ(Calc({"amort", "PV=9000", "NumPmts=12", "Rate=10", "OrgDate=2024-01-01",
                    "FirstPmtDate=2024-02-01", "--save", "acme01"})
                  .code,
              0);
    ASSERT_EQ(Calc(With(kLoan, {"--save", "BETA"})).code, 0);
    // Each account is a line of six tab-separated columns. The five after the number are empty
    // here because no names were given.
    EXPECT_EQ(Calc({"db", "accounts"}).out, "ACME01\t\t\t\t\t\nBETA\t\t\t\t\t\n");
    const CalcRun loans = Calc({"db", "loans", "ACME01"});
    EXPECT_EQ(loans.code, 0) << loans.err;
    // Each loan line holds its number, amount, origination date, first payment date, payment
    // count, rate and payment.
    EXPECT_EQ(loans.out, "1\t150000.00\t2024-03-17\t2024-05-01\t180\t6.25\t1286.13\n"
                         "2\t9000.00\t2024-01-01\t2024-02-01\t12\t10\t791.24\n");
}

TEST_F(CommandLineTest, RefusesWhatItCannotDo) {
    struct Case {
        std::vector<std::string> arguments;
        int code;
        std::string err; // a part of the message
    };
    // An option directly after --save counts as a missing account number. A number too long for
    // its field names the ACCOUNTNO column in the error.
    const std::vector<Case> cases = {
        {{"loan", "PV=1", "--save", "X"}, kExitBadArguments, "amortization calculator only"},
        {With(kLoan, {"--save"}), kExitBadArguments, "--save takes an account number"},
        {With(kLoan, {"--save", "--json"}), kExitBadArguments, "--save takes an account number"},
        {With(kLoan, {"--save", "A", "--load", "1"}), kExitBadArguments, "cannot be combined"},
        {{"amort", "--load", "7"}, kExitCalculationError, "There is no loan numbered 7."},
        {{"db"}, kExitBadArguments, "usage: quarvex-calc db accounts"},
        {{"db", "loans"}, kExitBadArguments, "usage"},
        {{"db", "loans", "NOBODY"}, kExitCalculationError, "There is no account numbered NOBODY."},
        {With(kLoan, {"--save", "WAY-TOO-LONG-ACCOUNT-NUMBER"}), kExitCalculationError,
         "ACCOUNTNO"},
        {With(kLoan, {"--save", "SMI\nJOH001"}), kExitCalculationError,
         "The account number cannot hold a line break"},
        {With(kLoan, {"PV=-150000"}), kExitCalculationError, "Amount of Loan can't be negative."},
    };
    for (const Case& c : cases) {
        const CalcRun run = Calc(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments.back() << ": " << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // A refused command prints nothing on standard output.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// The window's operations on the command line: searches, links, deletions, indexing.
class DatabaseCommandsTest : public CommandLineTest {
protected:
    void SetUp() override {
        {
            // The accounts are added straight through the database with default options. The block
            // closes the tables before any command runs. The accounts become SMIJOH001, SMIBOB001
            // and ADAANN001.
            amortization::database::TAmortDatabase db(folder_.Path());
            for (const auto& [first, last] :
                 {std::pair{"John", "Smith"}, std::pair{"Bob", "Smithers"},
                  std::pair{"Ann", "Adams"}}) {
                amortization::database::TAccountRec account;
                account.FirstName = first;
                account.LastName = last;
                db.AddAccount(account);
            }
        }
        // Loans 1 to 11 under Smith, their amounts 1 000 to 11 000.
        for (int loan = 1; loan <= 11; ++loan) {
            // Each save prints the next loan number, so loan N has an amount of N thousand.
            const CalcRun saved =
                Calc({"amort", "PV=" + std::to_string(loan * 1000), "NumPmts=12", "Rate=6",
                      "OrgDate=2024-01-15", "FirstPmtDate=2024-02-15", "--save", "SMIJOH001"});
            ASSERT_EQ(saved.out, std::to_string(loan) + "\n") << saved.err;
        }
    }
};

TEST_F(DatabaseCommandsTest, SearchesFindAccountsByAColumnAndLoansAsTheWindowDoes) {
    const std::string smith = "SMIJOH001\tJohn\tSmith\t\t\t\n";
    const std::string smithers = "SMIBOB001\tBob\tSmithers\t\t\t\n";
    struct Case {
        std::vector<std::string> arguments;
        int code;
        std::string out;
        std::string err;
    };
    // Text searches match a prefix without regard to case: smi finds both Smith and Smithers, and
    // SMITHE finds only Smithers. Column names ignore case and spaces. A loan search prints one
    // match, and --continue N skips N matches: LoanNo<10 with 8 skipped gives loan 9. No match
    // exits 1. A date outside the allowed range exits 2 with a message. An unreadable date or an
    // amount too large prints Error.
    const std::vector<Case> cases = {
        {{"db", "search", "accounts", "LastName=smi"}, 0, smith + smithers, ""},
        {{"db", "search", "accounts", "Last Name=SMITHE"}, 0, smithers, ""},
        {{"db", "search", "accounts", "firstname=B"}, 0, smithers, ""},
        {{"db", "search", "accounts", "AccountNo=ada"}, 0, "ADAANN001\tAnn\tAdams\t\t\t\n", ""},
        {{"db", "search", "accounts", "City=Boston"}, 1, "", "No account found.\n"},
        // Loan numbers compare as numbers: 10 is the first above 9.
        {{"db", "search", "loans", "LoanNo>9"},
         0,
         "10\t10000.00\t2024-01-15\t2024-02-15\t12\t6\t860.66\n",
         ""},
        {{"db", "search", "loans", "loanno>9", "--continue", "1"},
         0,
         "11\t11000.00\t2024-01-15\t2024-02-15\t12\t6\t946.73\n",
         ""},
        {{"db", "search", "loans", "LoanNo>9", "--continue", "2"}, 1, "", "No loan found.\n"},
        {{"db", "search", "loans", "LoanNo<10", "--continue", "8"},
         0,
         "9\t9000.00\t2024-01-15\t2024-02-15\t12\t6\t774.60\n",
         ""},
        {{"db", "search", "loans", "Amount=2000"},
         0,
         "2\t2000.00\t2024-01-15\t2024-02-15\t12\t6\t172.13\n",
         ""},
        {{"db", "search", "loans", "OrgDate=01/15/2024", "--continue", "3"},
         0,
         "4\t4000.00\t2024-01-15\t2024-02-15\t12\t6\t344.27\n",
         ""},
        // The command line's own form of a date, as db loans prints it, and mm/dd/yyyy.
        {{"db", "search", "loans", "OrgDate=2024-01-15", "--continue", "3"},
         0,
         "4\t4000.00\t2024-01-15\t2024-02-15\t12\t6\t344.27\n",
         ""},
        {{"db", "search", "loans", "OrgDate>2024-01-14"},
         0,
         "1\t1000.00\t2024-01-15\t2024-02-15\t12\t6\t86.07\n",
         ""},
        {{"db", "search", "loans", "OrgDate<2024-01-15"}, 1, "", "No loan found.\n"},
        {{"db", "search", "loans", "OrgDate=4000-01-01"},
         2,
         "",
         "quarvex-calc: OrgDate takes a date from 1600-01-01 to 3999-12-31, not '4000-01-01'\n"},
        {{"db", "search", "loans", "OrgDate=13/45/2024"}, 1, "", "Error\n"},
        {{"db", "search", "loans", "Amount>1e9"}, 1, "", "Error\n"},
        {{"db", "search", "loans", "Amount>100000"}, 1, "", "No loan found.\n"},
    };
    for (const Case& c : cases) {
        const CalcRun run = Calc(c.arguments);
        // The fourth argument is the search condition, used to name the failing case.
        EXPECT_EQ(run.code, c.code) << c.arguments[3] << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments[3];
        EXPECT_EQ(run.err, c.err) << c.arguments[3];
    }
    // An unknown column, a condition without an operator, an unsearchable column, a non-number
    // after --continue, an unknown option, a link without an account and an unknown command are
    // each refused as bad arguments.
    for (const std::vector<std::string>& misuse :
         {std::vector<std::string>{"db", "search", "accounts", "Zip=0"},
          {"db", "search", "accounts", "LastName"},
          {"db", "search", "loans", "Rate>5"},
          {"db", "search", "loans", "LoanNo"},
          {"db", "search", "loans", "LoanNo=1", "--continue", "x"},
          {"db", "search", "loans", "LoanNo=1", "--again", "1"},
          {"db", "link", "1"},
          {"db", "frobnicate"}}) {
        const CalcRun run = Calc(misuse);
        EXPECT_EQ(run.code, kExitBadArguments) << misuse.back();
        EXPECT_TRUE(run.err.starts_with("quarvex-calc: ")) << run.err;
    }
}

// A co-borrower linked and unlinked, then the loan deleted with every link and row; the
// window's refusals are the command line's.
TEST_F(DatabaseCommandsTest, LinksAndDeletionsKeepEveryLoanWithAnAccount) {
    EXPECT_EQ(Calc({"db", "link", "3", "ADAANN001"}).code, 0);
    EXPECT_EQ(Calc({"db", "loans", "ADAANN001"}).out,
              "3\t3000.00\t2024-01-15\t2024-02-15\t12\t6\t258.20\n");
    // Loan 4 is linked only to Smith, so removing that link is refused with exit code 1.
    const CalcRun only = Calc({"db", "unlink", "4", "SMIJOH001"});
    EXPECT_EQ(only.code, 1);
    EXPECT_EQ(only.err, "This is the only link for this loan\nCan't remove this link\n");
    EXPECT_EQ(Calc({"db", "unlink", "4", "ADAANN001"}).err,
              "Loan 4 is not linked to account ADAANN001.\n");
    // Loan 3 is still linked to Adams, so the account cannot be deleted.
    const CalcRun refused = Calc({"db", "delete-account", "ADAANN001"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "There are Loans Associated with this Account. \nDelink those Loans "
                           "from this account or \nDelete the loans first.\n\n");
    EXPECT_EQ(Calc({"db", "unlink", "3", "SMIJOH001"}).code, 0);
    // Loan 3's line is not the first line, so it would follow a newline if it were listed.
    EXPECT_TRUE(Calc({"db", "loans", "SMIJOH001"}).out.find("\n3\t") == std::string::npos);

    // Deleting the loan removes its remaining link, so Adams is left with no loans and can then be
    // deleted.
    EXPECT_EQ(Calc({"db", "delete-loan", "3"}).code, 0);
    EXPECT_EQ(Calc({"db", "loans", "ADAANN001"}).out, "");
    EXPECT_EQ(Calc({"db", "delete-loan", "3"}).err, "There is no loan numbered 3.\n");
    EXPECT_EQ(Calc({"db", "delete-account", "ADAANN001"}).code, 0);
    EXPECT_EQ(Calc({"db", "delete-account", "ADAANN001"}).err,
              "There is no account numbered ADAANN001.\n");
    EXPECT_EQ(Calc({"db", "link", "99", "SMIJOH001"}).err, "There is no loan numbered 99.\n");
}

TEST_F(DatabaseCommandsTest, ReindexAndPackNeedTheTablesToThemselves) {
    // Deleting loan 5 leaves its rows in Trans.dbf, which only pack removes.
    ASSERT_EQ(Calc({"db", "delete-loan", "5"}).code, 0);
    const std::filesystem::path rows = folder_ / "Trans.dbf";
    const std::string before = FileBytes(rows);
    {
        // While Loans.DBF is held elsewhere, both commands must refuse with the indexing text and
        // leave the row file as it was.
        quarvex::testing::HeldTable held(folder_.Path(), "Loans.DBF");
        ASSERT_TRUE(held.Held());
        for (const char* command : {"pack", "reindex"}) {
            const CalcRun run = Calc({"db", command});
            EXPECT_EQ(run.code, 1) << command;
            EXPECT_TRUE(run.err.starts_with(
                std::string(amortization::database::kIndexingRefusedText) + "\n"))
                << run.err;
        }
        EXPECT_EQ(FileBytes(rows), before);
    }
    EXPECT_EQ(Calc({"db", "reindex"}).code, 0);
    // Reindex changes only index data, so the row file's bytes are unchanged.
    EXPECT_EQ(FileBytes(rows), before) << "reindexing rewrites no record";
    const CalcRun packed = Calc({"db", "pack"});
    EXPECT_EQ(packed.code, 0) << packed.err;
    EXPECT_LT(FileBytes(rows).size(), before.size()) << "loan 5's rows are gone for good";
    // Loan 5 no longer exists, so the first loan above 4 is 6.
    EXPECT_EQ(Calc({"db", "search", "loans", "LoanNo>4"}).out,
              "6\t6000.00\t2024-01-15\t2024-02-15\t12\t6\t516.40\n");
}

// Sysinfo.dbf, which holds the loan counter, cannot be read: reindex and pack refuse with the
// table engine's message, as every other command does, and change nothing.
TEST_F(DatabaseCommandsTest, ReindexAndPackRefuseWhileATableCannotBeRead) {
    // The file is overwritten with text that is not a table, so every command fails when it opens
    // the tables.
    quarvex::testing::WriteFileText(folder_ / "Sysinfo.dbf", "this is not a dBASE table");
    // The listing's error is taken as the message that reindex and pack must repeat.
    const CalcRun listing = Calc({"db", "accounts"});
    ASSERT_EQ(listing.code, 1);
    ASSERT_FALSE(listing.err.empty());
    const std::string rows = FileBytes(folder_ / "Trans.dbf");
    for (const char* command : {"reindex", "pack"}) {
        const CalcRun run = Calc({"db", command});
        EXPECT_EQ(run.code, 1) << command;
        EXPECT_EQ(run.err, listing.err) << command;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(FileBytes(folder_ / "Trans.dbf"), rows);
    EXPECT_EQ(quarvex::testing::ReadFileText(folder_ / "Sysinfo.dbf"), "this is not a dBASE table");
}

// What the tables hold reaches the terminal as text: a name ends at a NUL, control characters
// are shown escaped.
TEST_F(CommandLineTest, TheTablesTextsReachTheTerminalEscaped) {
    {
        amortization::database::TAmortDatabase db(folder_.Path());
        amortization::database::TAccountRec account;
        account.AccountNo = "ESC1";
        account.FirstName = "Jo\x1b[2Jhn";
        account.LastName = "Smith@@garbage";
        db.AddAccount(account);
    }
    // Our tables refuse a NUL; another program may leave one.
    std::string accounts = FileBytes(folder_ / "Accnts.dbf");
    const auto at = accounts.find("Smith@@garbage");
    ASSERT_NE(at, std::string::npos);
    // Overwrites the two characters after Smith with NULs, so the stored last name ends there.
    accounts.replace(at + 5, 2, std::string(2, '\0'));
    quarvex::testing::WriteFileText(folder_ / "Accnts.dbf", accounts);
    const CalcRun run = Calc({"db", "accounts"});
    EXPECT_EQ(run.code, 0) << run.err;
    // The escape character is printed as \x1B, and the last name stops at the first NUL.
    EXPECT_EQ(run.out, "ESC1\tJo\\x1B[2Jhn\tSmith\t\t\t\n");
}

// Every money column of the exported rows is written in whole cents: 99236.68, never
// 99236.6799999999.
TEST_F(CommandLineTest, ExportedRowsHoldWholeCents) {
    const CalcRun run = Calc({"amort", "PV=100000", "NumPmts=360", "Rate=6", "OrgDate=2024-01-01",
                              "FirstPmtDate=2024-02-01", "--csv", "--today=2024-01-01"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The rows are read from the header line that starts with NumYears; the text before it is
    // skipped.
    std::istringstream lines(run.out.substr(run.out.find("NumYears,")));
    const auto cells = [](const std::string& line) {
        std::vector<std::string> parts;
        std::istringstream in(line);
        for (std::string part; std::getline(in, part, ',');) {
            parts.push_back(part);
        }
        return parts;
    };
    std::string line;
    std::getline(lines, line);
    const std::vector<std::string> header = cells(line);
    std::vector<std::size_t> money;
    for (const char* name :
         {"Pmt", "ExtraPmt", "Advance", "Principal", "Interest", "AccruedInt", "PrinBal",
          "RunningPmt", "RunningExtraPmt", "RunningPrincipal", "RunningInt", "RunningAccruedInt"}) {
        const auto at = std::find(header.begin(), header.end(), name);
        ASSERT_NE(at, header.end()) << name;
        money.push_back(static_cast<std::size_t>(at - header.begin()));
    }
    int rows = 0;
    bool sawBalance = false;
    // Reading stops at a blank line, or at a lone carriage return when the output uses CRLF line
    // endings.
    while (std::getline(lines, line) && !line.empty() && line != "\r") {
        const std::vector<std::string> row = cells(line);
        // A row must reach the last money column before any cells are indexed.
        ASSERT_GT(row.size(), money.back()) << line;
        for (const std::size_t column : money) {
            const std::string& text = row[column];
            const auto point = text.find('.');
            // A money cell may have no decimal point, or at most two digits after it.
            EXPECT_TRUE(point == std::string::npos || text.size() - point - 1 <= 2)
                << header[column] << " " << text;
        }
        // money[6] is the PrinBal column, the seventh name in the list above.
        sawBalance = sawBalance || row[money[6]] == "98877.16";
        ++rows;
    }
    // The 360 payments produce 361 rows in this section.
    EXPECT_EQ(rows, 361);
    EXPECT_TRUE(sawBalance);
}

} // namespace
} // namespace quarvex::cli
