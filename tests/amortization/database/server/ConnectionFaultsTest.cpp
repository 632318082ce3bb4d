#include "amortization/database/DatabaseLocation.h"
#include "amortization/database/server/ServerTestSupport.h"
#include "platform/postgres/PgErrors.h"

#include <filesystem>
#include <sys/stat.h>

// A server that is down, unreachable, or refuses the login; a connection lost mid-session;
// a server stopped under a running program. Each fault gives a message naming the server,
// never a hang or a crash, and the next action after the server is back works.
namespace quarvex::amortization::database {
namespace {

using namespace testing;
using quarvex::testing::TempDirectory;

std::string PasswordFile(const TempDirectory& folder, const std::string& password) {
    const std::filesystem::path file = folder / "pgpass";
    quarvex::testing::WriteFileText(file, "*:*:*:quarvex_pw:" + password + "\n");
    ::chmod(file.c_str(), 0600); // libpq reads no password file others can read
    return file.string();
}

TEST(ConnectionFaults, AWrongPasswordIsRefusedNamingTheServerAndNeverShowingThePassword) {
    QV_TEST_SERVER_OR_SKIP(server);
    TempDirectory folder;
    const std::string wrong =
        server.passwordUser + " passfile=" + PasswordFile(folder, "wrong-password");
    try {
        server::ServerScheduleDatabase database(wrong);
        ADD_FAILURE() << "logged in with a wrong password";
    } catch (const postgres::EServerUnavailable& error) {
        const std::string& message = error.Message();
        EXPECT_EQ(message.find("Cannot connect to the PostgreSQL server " + server.folder), 0u)
            << message;
        EXPECT_NE(message.find("password authentication failed"), std::string::npos) << message;
        EXPECT_EQ(message.find("wrong-password"), std::string::npos) << message;
    }
    const std::string right =
        server.passwordUser + " passfile=" + PasswordFile(folder, "right-password");
    EXPECT_NO_THROW(postgres::Connection{right});
}

TEST(ConnectionFaults, APasswordIsNeverTakenInAConnectionString) {
    for (const std::string given : {"host=db.office.lan dbname=quarvex user=ann password=hunter2",
                                    "postgresql://ann:hunter2@db.office.lan/quarvex"}) {
        try {
            ChooseLocation(given, "Data");
            ADD_FAILURE() << "took " << given;
        } catch (const postgres::EConnectionString& error) {
            EXPECT_NE(error.Message().find("~/.pgpass"), std::string::npos) << error.Message();
            EXPECT_EQ(error.Message().find("hunter2"), std::string::npos) << error.Message();
        }
    }
    EXPECT_THROW(ChooseLocation("host=db dbname", "Data"), postgres::EConnectionString);
    EXPECT_THROW(ChooseLocation("/home/ann/Data", "Data"), postgres::EConnectionString);
    EXPECT_EQ(ChooseLocation("postgresql://ann@db.office.lan:5433/quarvex", "Data").Describe(),
              "the PostgreSQL server db.office.lan:5433/quarvex");
    EXPECT_EQ(ChooseLocation("", "Data").Describe(), "the data folder Data");
}

TEST(ConnectionFaults, NoServerAtTheAddressIsNamedAtOnce) {
    TempDirectory empty; // a socket folder without a server
    const std::string nowhere = "host=" + empty.Path().string() + " dbname=quarvex";
    try {
        server::ServerScheduleDatabase database(nowhere);
        ADD_FAILURE() << "connected to no server";
    } catch (const postgres::EServerUnavailable& error) {
        EXPECT_EQ(error.Message().find("Cannot connect to the PostgreSQL server " +
                                       empty.Path().string() + ":5432/quarvex: "),
                  0u)
            << error.Message();
    }
}

// Connecting gives up after 5 seconds unless the connection string says otherwise; a server
// that stops answering is given up on too.
TEST(ConnectionFaults, ConnectingIsBoundedByATimeout) {
    QV_TEST_SERVER_OR_SKIP(server);
    const postgres::Connection standard(server.superuser);
    EXPECT_EQ(standard.Setting("connect_timeout"), "5");
    EXPECT_EQ(standard.Setting("tcp_user_timeout"), "30000");
    const postgres::Connection own(server.superuser + " connect_timeout=2");
    EXPECT_EQ(own.Setting("connect_timeout"), "2");
}

class LostConnection : public ServerTest {};

// The server ends the program's connection while it is idle (a restart, an administrator):
// the next action connects again, and nothing is lost.
TEST_F(LostConnection, AConnectionLostBetweenActionsIsOpenedAgain) {
    QV_SERVER_TEST_SETUP(server);
    database_ = std::make_unique<server::ServerScheduleDatabase>(
        schema_->ConnectionString() + " application_name=quarvex-lost", TestOptions());
    const std::string account = Db().AddAccount(NumberedAccount("A1"));
    const CalculatedLoan loan = Calculate("n=12");
    Db().SaveLoan(account, loan.Record("1"), loan.schedule);
    for (int time = 0; time < 2; ++time) {
        schema_->Admin().Exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                              "WHERE application_name = 'quarvex-lost'");
        EXPECT_EQ(Db().LoadLoan("1").schedule.Count(), 13);
    }
    schema_->Admin().Exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                          "WHERE application_name = 'quarvex-lost'");
    Db().SaveLoan(account, loan.Record("2"), loan.schedule);
    EXPECT_EQ(Db().LinksOf(account).size(), 2u);
}

// A server of its own, stopped while the program has it open and started again.
TEST(ServerStopped, AnActionWhileTheServerIsDownSaysSoAndTheNextAfterItIsBackWorks) {
    QV_TEST_SERVER_OR_SKIP(shared); // the binaries are there
    (void)shared;
    const std::string script = quarvex::testing::TestServerScript();
    ASSERT_FALSE(script.empty()) << "QUARVEX_TEST_SERVER_SCRIPT names the launcher";
    TempDirectory state;
    ASSERT_EQ(std::system((script + " start " + state.Path().string() + " " +
                           std::to_string(::getpid()) + " >/dev/null")
                              .c_str()),
              0);
    const auto found = quarvex::testing::FindTestServerIn(state.Path().string());
    ASSERT_TRUE(std::holds_alternative<quarvex::testing::TestServer>(found));
    const auto& server = std::get<quarvex::testing::TestServer>(found);
    const std::string pgctl = server.bin + "/pg_ctl -D " + server.folder + "/data";

    {
        server::ServerScheduleDatabase database(server.superuser, TestOptions());
        const std::string account = database.AddAccount(NumberedAccount("A1"));
        const CalculatedLoan loan = Calculate("n=12");
        database.SaveLoan(account, loan.Record("1"), loan.schedule);

        ASSERT_EQ(RunServerProgram(pgctl + " -m fast -w stop"), 0);
        for (int action = 0; action < 2; ++action) {
            try {
                database.LoadLoan("1");
                ADD_FAILURE() << "loaded from a stopped server";
            } catch (const postgres::EServerUnavailable& error) {
                EXPECT_NE(error.Message().find("PostgreSQL server " + server.folder),
                          std::string::npos)
                    << error.Message();
            }
        }
        ASSERT_EQ(RunServerProgram(pgctl + " -l " + server.folder + "/server.log -w start"), 0);
        EXPECT_EQ(database.LoadLoan("1").schedule.Count(), 13);
        database.SaveLoan(account, loan.Record("2"), loan.schedule);
    }
    std::system((script + " stop " + state.Path().string()).c_str());
}

} // namespace
} // namespace quarvex::amortization::database
