/*
 * Fills a data folder with 1 000 loans, copies it with the db copy command into an empty server
 * schema, and checks the copy against the folder. It then copies the server back into a second,
 * empty folder and checks that too. Calc runs the command line in-process with its own
 * environment. FillFolder writes the folder through one import. ExpectSameLoans compares two
 * databases by sampled loans and by all their links, accounts and last loan number.
 */
#include "amortization/database/TAmortDatabase.h"
#include "amortization/database/contract/StoredFields.h"
#include "amortization/database/server/ServerTestSupport.h"
#include "cli/CalcCommand.h"
#include "cli/DatabaseCommands.h"

#include <sstream>

// quarvex-calc db copy: a data folder of 1 000 loans into a server's empty database and back,
// each loan loading from the copy as it loads from the folder.
namespace quarvex::amortization::database {
namespace {

using namespace testing;
using quarvex::testing::TempDirectory;

// Exit code and the text of both streams from one in-process run of the command line.
struct CalcRun {
    int code;
    std::string out;
    std::string err;
};

CalcRun Calc(const std::vector<std::string>& arguments, const std::filesystem::path& data,
             const std::string& database = {}) {
    std::ostringstream out;
    std::ostringstream err;
    const std::string config = (data / "config").string();
    // Answers the command's environment lookups: the data folder, a config folder inside it, and
    // the database only when one is given. An empty database string therefore leaves the data
    // folder as the store.
    const auto lookup = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "QUARVEX_DATA_DIR") {
            return data.string();
        }
        if (name == "QUARVEX_CONFIG_DIR") {
            return config;
        }
        if (name == "QUARVEX_DATABASE" && !database.empty()) {
            return database;
        }
        return std::nullopt;
    };
    const int code = cli::RunQuarvexCalc(arguments, out, err, lookup);
    return {code, out.str(), err.str()};
}

// 1 000 loans of 12 monthly payments, each of a different amount, for 250 borrowers; every
// tenth loan has a co-borrower too.
void FillFolder(const std::filesystem::path& folder) {
    TAmortDatabase db(folder, TestOptions());
    const auto import = db.BeginImport();
    for (int i = 0; i < 250; ++i) {
        TAccountRec account;
        account.AccountNo = "ACC" + std::to_string(1000 + i);
        account.LastName = "Borrower " + std::to_string(i);
        // Days stay at 28 or below, so every month gives a valid date.
        account.RecordDate = Day(2023, 1 + i % 12, 1 + i % 28);
        account.RecordTime = "10:00:00";
        import->AddAccount(account);
    }
    // Each loan has 12 payments and so 13 schedule rows with the opening row, which makes the 13
    // 000 rows reported. Loan 1 is 1007.25 at 5.125 %, and the rate cycles through nine values by
    // loan % 9.
    for (int loan = 1; loan <= 1000; ++loan) {
        const CalculatedLoan calculated =
            Calculate("n=12 pv=" + std::to_string(1000 + loan * 7) +
                      ".25 rate=" + std::to_string(4 + loan % 9) + ".125");
        StoredLoan stored;
        stored.loan = calculated.Record(std::to_string(loan));
        stored.properties.Collateral = "Lot " + std::to_string(loan);
        stored.saved = RecordStamp{Day(2024, 1, 1 + loan % 28), loan * 60};
        stored.schedule = calculated.schedule;
        import->AddLoan(stored);
    }
    // Loan k belongs to account ACC(1000 + k % 250), so each account gets four loans. Every tenth
    // loan also goes to the next account, e.g. loan 250 to ACC1000 and ACC1001, giving 1 000 + 100
    // = 1 100 links.
    for (int loan = 1; loan <= 1000; ++loan) {
        const RecordStamp made{Day(2024, 2, 1), 0};
        import->AddLink(
            {"ACC" + std::to_string(1000 + loan % 250), std::to_string(loan), "", "", made});
        if (loan % 10 == 0) {
            import->AddLink({"ACC" + std::to_string(1000 + (loan + 1) % 250), std::to_string(loan),
                             "", "", made});
        }
    }
    import->Commit(1000);
}

class CopyCommand : public ServerTest {
protected:
    void ExpectSameLoans(ScheduleDatabase& a, ScheduleDatabase& b) {
        // Five loans from the start, middle and end are compared field by field; links, accounts
        // and the last loan number are compared whole.
        for (const std::string number : {"1", "2", "500", "999", "1000"}) {
            const StoredLoan left = a.ReadStoredLoan(number);
            const StoredLoan right = b.ReadStoredLoan(number);
            EXPECT_EQ(StoredFields(left.loan), StoredFields(right.loan)) << "loan " << number;
            EXPECT_EQ(left.properties, right.properties);
            // ASSERT leaves this helper before indexing past the shorter schedule when the row
            // counts differ.
            ASSERT_EQ(left.schedule.Count(), right.schedule.Count());
            for (int row = 0; row < left.schedule.Count(); ++row) {
                EXPECT_EQ(StoredFields(left.schedule[row]), StoredFields(right.schedule[row]))
                    << "loan " << number << " row " << row;
            }
        }
        EXPECT_EQ(a.AllLinks(), b.AllLinks());
        EXPECT_EQ(a.AllAccounts(), b.AllAccounts());
        EXPECT_EQ(a.LastLoanNumber(), b.LastLoanNumber());
    }
};

TEST_F(CopyCommand, AFolderOfAThousandLoansGoesToTheServerAndBack) {
    QV_SERVER_TEST_SETUP(server);
    TempDirectory data;
    FillFolder(data.Path());
    const std::string uri = schema_->ConnectionString();

    // No database is in the environment, so the data folder is the source and --to names the
    // server.
    const CalcRun to = Calc({"db", "copy", "--to", uri}, data.Path());
    ASSERT_EQ(to.code, 0) << to.err;
    EXPECT_EQ(to.out, "Copied 1000 loans with 13000 schedule rows, 250 accounts and 1100 links "
                      "from the data folder " +
                          data.Path().string() + " to the PostgreSQL server " + server.folder +
                          "/quarvex.\n");
    TAmortDatabase folder(data.Path(), TestOptions());
    ExpectSameLoans(folder, Db());
    // A loan loads and prints from the server as from the folder.
    const CalcRun fromFolder = Calc({"amort", "--load", "500", "--today=2024-03-01"}, data.Path());
    const CalcRun fromServer =
        Calc({"amort", "--load", "500", "--today=2024-03-01", "--database", uri}, data.Path());
    ASSERT_EQ(fromServer.code, 0) << fromServer.err;
    EXPECT_EQ(fromServer.out, fromFolder.out);

    // A second copy into the now filled server is refused with exit code 1 rather than merged.
    const CalcRun again = Calc({"db", "copy", "--to", uri}, data.Path());
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("already holds accounts or loans"), std::string::npos) << again.err;

    TempDirectory back;
    // The copy back goes into a new, empty temporary folder.
    const CalcRun from = Calc({"db", "copy", "--from", uri}, back.Path());
    ASSERT_EQ(from.code, 0) << from.err;
    EXPECT_NE(from.out.find("Copied 1000 loans with 13000 schedule rows"), std::string::npos);
    TAmortDatabase copied(back.Path(), TestOptions());
    ExpectSameLoans(copied, folder);
}

TEST(CopyProgress, TheBarFillsWithTheLoansCopied) {
    // The bar is 20 characters, one # per 5 %: 400 of 1 000 is 40 %, so eight # and twelve blanks.
    EXPECT_EQ(cli::CopyProgressText(0, 1000), "[                    ]   0% 0/1000 loans");
    EXPECT_EQ(cli::CopyProgressText(400, 1000), "[########            ]  40% 400/1000 loans");
    EXPECT_EQ(cli::CopyProgressText(1000, 1000), "[####################] 100% 1000/1000 loans");
}

} // namespace
} // namespace quarvex::amortization::database
