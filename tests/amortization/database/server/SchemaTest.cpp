/*
 * Checks how the server schedule database creates and upgrades its tables in a schema. The
 * quarvex_schema table holds one row per schema step applied, numbered 1 to SchemaVersion().
 * Opening an empty schema from several threads at once must apply each step only once. Opening
 * after the last step's row is removed must apply that step again and keep the loans. A version
 * above the program's is refused. A role that may only read and write rows cannot create the
 * tables, but can do every loan and account operation once the owner has created them.
 */
#include "amortization/database/EAmortDB.h"
#include "amortization/database/postgres/ServerSchema.h"
#include "amortization/database/server/ServerTestSupport.h"

#include <thread>

// The tables made on first use and kept at their version; a user with the least privileges
// an officer needs.
namespace quarvex::amortization::database {
namespace {

using namespace testing;

class Schema : public ServerTest {};

TEST_F(Schema, ProgramsOpeningAnEmptyDatabaseAtOnceMakeTheTablesOnce) {
    QV_SERVER_TEST_SETUP(server);
    std::vector<std::thread> programs;
    // Atomic because the four threads count their successful opens concurrently.
    std::atomic<int> opened{0};
    for (int i = 0; i < 4; ++i) {
        programs.emplace_back([&] {
            try {
                server::ServerScheduleDatabase database(schema_->ConnectionString());
                ++opened;
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        });
    }
    for (std::thread& program : programs) {
        program.join();
    }
    EXPECT_EQ(opened, 4);
    const postgres::Result versions = schema_->Admin().Exec(
        "SELECT version FROM " + schema_->Name() + ".quarvex_schema ORDER BY version");
    // Every step once, in order.
    ASSERT_EQ(versions.Rows(), server::SchemaVersion());
    for (int row = 0; row < versions.Rows(); ++row) {
        EXPECT_EQ(versions.Integer(row, 0), row + 1);
    }
}

// Tables an older program made (here: the last step taken back) are brought up to date by the
// next program that opens them, and keep their loans.
TEST_F(Schema, TablesOfAnOlderProgramAreUpdatedKeepingTheirLoans) {
    QV_SERVER_TEST_SETUP(server);
    const CalculatedLoan loan = Calculate("n=24 pv=12345.67");
    const std::string account = Db().AddAccount(NumberedAccount("SMIJOH001"));
    Db().SaveLoan(account, loan.Record("1"), loan.schedule);
    // Closing the connection makes the next Db() open the schema again, which is when the upgrade
    // runs.
    database_.reset();
    const std::string s = schema_->Name();
    const int last = server::SchemaVersion();
    ASSERT_GE(last, 2);
    // Removing the last step's index and its version row makes the schema look one step old. The
    // checks below expect that index back and the highest version at SchemaVersion() again.
    schema_->Admin().Exec("DROP INDEX " + s + ".loan_links_by_account");
    schema_->Admin().Exec("DELETE FROM " + s + ".quarvex_schema WHERE version = $1",
                          {std::to_string(last)});

    const LoadedLoan loaded = Db().LoadLoan("1");
    // 24 payments plus the opening row.
    EXPECT_EQ(loaded.schedule.Count(), 25);
    EXPECT_EQ(loaded.loan.PV, 12345.67);
    EXPECT_EQ(Db().LinksOf(account).size(), 1u);
    EXPECT_EQ(
        schema_->Admin().Exec("SELECT max(version) FROM " + s + ".quarvex_schema").Integer(0, 0),
        last);
    EXPECT_EQ(schema_->Admin()
                  .Exec("SELECT count(*) FROM pg_indexes WHERE schemaname = $1 AND "
                        "indexname = 'loan_links_by_account'",
                        {s})
                  .Integer(0, 0),
              1);
}

TEST_F(Schema, TablesOfANewerProgramAreRefused) {
    QV_SERVER_TEST_SETUP(server);
    // Db() creates the tables at the current version before version row 99 is added behind its
    // back.
    Db();
    database_.reset();
    schema_->Admin().Exec("INSERT INTO " + schema_->Name() +
                          ".quarvex_schema (version) VALUES (99)");
    try {
        server::ServerScheduleDatabase database(schema_->ConnectionString());
        ADD_FAILURE() << "opened tables of version 99";
    } catch (const EAmortDB& error) {
        EXPECT_EQ(error.Code(), kUnknownSchema);
        EXPECT_NE(error.Message().find("newer Quarvex"), std::string::npos) << error.Message();
    }
}

// The officers' user may read and write the rows but not change the tables: the owner makes
// them, then grants as the README shows.
class LeastPrivilege : public ServerTest {
protected:
    // Roles belong to the whole server, not to the schema, so the officer is removed here. DROP
    // OWNED first revokes its grants; without that, DROP ROLE fails.
    void TearDown() override {
        if (schema_) {
            database_.reset();
            schema_->Admin().Exec("DROP OWNED BY " + officer_);
            schema_->Admin().Exec("DROP ROLE IF EXISTS " + officer_);
        }
    }
    // The process id keeps the role's name apart from roles made by other test processes.
    std::string officer_ = "officer" + std::to_string(::getpid());
};

TEST_F(LeastPrivilege, AnOfficerSavesLoadsAndSearchesButMayNotMakeTheTables) {
    QV_SERVER_TEST_SETUP(server);
    postgres::Connection& admin = schema_->Admin();
    const std::string s = schema_->Name();
    admin.Exec("CREATE ROLE " + officer_ + " LOGIN");
    admin.Exec("GRANT USAGE ON SCHEMA " + s + " TO " + officer_);
    // Connects as the officer, with search_path set to the test schema through the options
    // parameter.
    const std::string asOfficer = "host=" + server.folder + " dbname=quarvex user=" + officer_ +
                                  " options=-csearch_path=" + s;
    try {
        server::ServerScheduleDatabase database(asOfficer);
        ADD_FAILURE() << "an officer made the tables";
    } catch (const EAmortDB& error) {
        EXPECT_EQ(error.Code(), kUnknownSchema);
        EXPECT_NE(error.Message().find("its owner must open it"), std::string::npos)
            << error.Message();
    }
    Db(); // the owner opens it once
    admin.Exec("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + s + " TO " +
               officer_);
    admin.Exec("GRANT USAGE ON ALL SEQUENCES IN SCHEMA " + s + " TO " + officer_);
    // The officer may read the version table but not change it, so only the owner can record a
    // schema step.
    admin.Exec("REVOKE INSERT, UPDATE, DELETE ON " + s + ".quarvex_schema FROM " + officer_);

    server::ServerScheduleDatabase officer(asOfficer, TestOptions());
    TAccountRec account;
    account.FirstName = "John";
    account.LastName = "Smith";
    const std::string number = officer.AddAccount(account);
    const CalculatedLoan loan = Calculate("n=24");
    const std::string loanNo = officer.SaveNewLoan(number, loan.Record(), loan.schedule);
    // Saving again with the version just read checks that the officer can also update an existing
    // loan.
    officer.SaveLoan(number, loan.Record(loanNo), loan.schedule, officer.VersionOf(loanNo));
    EXPECT_EQ(officer.LoadLoan(loanNo).schedule.Count(), 25);
    EXPECT_EQ(officer.AccountsBeginningWith(AccountColumn::LastName, "smi", 5).size(), 1u);
    EXPECT_EQ(officer.Loans()->Count(), 1u);
    officer.DeleteLoan(loanNo);
    EXPECT_EQ(officer.DeleteAccount(number), AccountDeletion::Deleted);
}

} // namespace
} // namespace quarvex::amortization::database
