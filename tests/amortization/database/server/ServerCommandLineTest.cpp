/*
 * Runs the command line in-process against a server schema. It checks that --database, --database=
 * and QUARVEX_DATABASE all reach the server while the data folder is never created. It also checks
 * that an unreachable server, a malformed option or a server given to amort without a save each
 * fails with a message or a usage code. Calc builds each run's environment from the values passed
 * in, plus data and config folders inside a temporary directory.
 */
#include "amortization/database/server/ServerTestSupport.h"
#include "cli/CalcCommand.h"

#include <filesystem>
#include <sstream>

// The command line on a server: chosen by --database, QUARVEX_DATABASE or Preferences; the
// data folder is never touched meanwhile.
namespace quarvex::amortization::database {
namespace {

using namespace testing;
using quarvex::testing::TempDirectory;

class ServerCommandLine : public ServerTest {
protected:
    struct CalcRun {
        int code;
        std::string out;
        std::string err;
    };
    CalcRun Calc(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment = {}) {
        std::ostringstream out;
        std::ostringstream err;
        // The data and config folders override any given in environment, so every run points at
        // the same temporary directory.
        std::map<std::string, std::string> values = environment;
        values["QUARVEX_DATA_DIR"] = (data_ / "Data").string();
        values["QUARVEX_CONFIG_DIR"] = (data_ / "config").string();
        // Captures the map by value, so the lookup owns its environment for the whole run.
        const auto lookup = [values](const std::string& name) -> std::optional<std::string> {
            const auto found = values.find(name);
            return found == values.end() ? std::nullopt : std::optional(found->second);
        };
        const int code = cli::RunQuarvexCalc(arguments, out, err, lookup);
        return {code, out.str(), err.str()};
    }
    TempDirectory data_;
};

const std::vector<std::string> kLoan = {"amort",
                                        "PV=150000",
                                        "NumPmts=180",
                                        "Rate=6.25",
                                        "OrgDate=2024-03-17",
                                        "FirstPmtDate=2024-05-01",
                                        "--today=2024-03-01"};

TEST_F(ServerCommandLine, EveryCommandWorksOnTheServerChosenAndLeavesTheFolderAlone) {
    QV_SERVER_TEST_SETUP(server);
    const std::string uri = schema_->ConnectionString();
    std::vector<std::string> save = kLoan;
    save.insert(save.end(), {"--save", "SMIJOH001", "--database", uri});
    const CalcRun saved = Calc(save);
    ASSERT_EQ(saved.code, 0) << saved.err;
    // The save prints the new loan's number, the first on an empty server.
    EXPECT_EQ(saved.out, "1\n");
    const CalcRun listed = Calc({"db", "loans", "SMIJOH001"}, {{"QUARVEX_DATABASE", uri}});
    ASSERT_EQ(listed.code, 0) << listed.err;
    EXPECT_EQ(listed.out.substr(0, 12), "1\t150000.00\t");
    const CalcRun accounts = Calc({"db", "--database=" + uri, "accounts"});
    // The account made by --save holds only its number, so the five fields after it are empty.
    EXPECT_EQ(accounts.out, "SMIJOH001\t\t\t\t\t\n");
    const CalcRun search = Calc({"db", "search", "loans", "Amount>100000", "--database", uri});
    EXPECT_EQ(search.code, 0) << search.err;
    const CalcRun reindex = Calc({"db", "reindex", "--database", uri});
    EXPECT_EQ(reindex.code, 0);
    EXPECT_NE(reindex.out.find("nothing to reindex or pack"), std::string::npos);
    // 180 payments plus the opening row.
    EXPECT_EQ(Db().LoadLoan("1").schedule.Count(), 181);
    EXPECT_FALSE(std::filesystem::exists(data_ / "Data")) << "the data folder was touched";
}

TEST_F(ServerCommandLine, AServerThatCannotBeUsedIsNamedAndNothingHangs) {
    // Runs without a test server: host names an empty temporary folder as the socket folder, where
    // no server listens.
    TempDirectory nowhere;
    const std::string down = "host=" + nowhere.Path().string() + " dbname=quarvex";
    const CalcRun unreachable = Calc({"db", "accounts", "--database", down});
    EXPECT_EQ(unreachable.code, 1);
    // The message must open the error output and name the folder, the default port 5432 and the
    // database.
    EXPECT_EQ(unreachable.err.find("Cannot connect to the PostgreSQL server " +
                                   nowhere.Path().string() + ":5432/quarvex"),
              0u)
        << unreachable.err;
    const CalcRun password = Calc({"db", "accounts", "--database", "host=db password=hunter2"});
    EXPECT_EQ(password.code, 1);
    // The password given in the connection string must not be echoed in the error.
    EXPECT_EQ(password.err.find("hunter2"), std::string::npos) << password.err;
    // A --database without a value, a repeated one, or one given to amort without --save is a
    // usage error with exit code 2.
    EXPECT_EQ(Calc({"db", "accounts", "--database"}).code, 2);
    EXPECT_EQ(Calc({"db", "accounts", "--database", down, "--database", down}).code, 2);
    std::vector<std::string> withoutSave = kLoan;
    withoutSave.insert(withoutSave.end(), {"--database", down});
    EXPECT_EQ(Calc(withoutSave).code, 2);
}

} // namespace
} // namespace quarvex::amortization::database
