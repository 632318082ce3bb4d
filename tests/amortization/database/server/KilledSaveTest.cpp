#include "amortization/database/server/ServerTestSupport.h"

#include <csignal>
#include <sys/wait.h>

// A program killed (kill -9) in the middle of saving a loan of 14 600 rows, forty years of
// daily payments: the server drops the half-done save, and only whole loans are listed.
namespace quarvex::amortization::database {
namespace {

using namespace testing;

class KilledSave : public ServerTest {};

TEST_F(KilledSave, OnlyWholeLoansAreListedAfterASaveIsKilled) {
    QV_SERVER_TEST_SETUP(server);
    const std::string account = Db().AddAccount(NumberedAccount("A1"));
    const CalculatedLoan small = Calculate("n=12");
    Db().SaveLoan(account, small.Record("1"), small.schedule);
    const CalculatedLoan daily = Calculate("pv=250000 n=14600 period=0 cmp=0 rate=6");
    ASSERT_EQ(daily.schedule.Count(), 14601);
    database_.reset();

    const std::string killed = schema_->ConnectionString() + " application_name=quarvex-killed";
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            server::ServerScheduleDatabase database(killed, TestOptions());
            database.SaveLoan(account, daily.Record("2"), daily.schedule);
        } catch (...) {
        }
        ::_exit(0);
    }
    // Killed once its save has begun to write: its transaction holds an id from the first
    // row it wrote until it ends.
    const bool writing = AwaitCondition([&] {
        return schema_->Admin()
                   .Exec("SELECT 1 FROM pg_stat_activity WHERE application_name = "
                         "'quarvex-killed' AND backend_xid IS NOT NULL")
                   .Rows() > 0;
    });
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(writing) << "the save never began";
    EXPECT_TRUE(WIFSIGNALED(status)) << "the save ended before it could be killed";
    // The server ends the dead program's session and drops what it wrote.
    EXPECT_TRUE(AwaitCondition([&] {
        return schema_->Admin()
                   .Exec("SELECT 1 FROM pg_stat_activity WHERE application_name = "
                         "'quarvex-killed'")
                   .Rows() == 0;
    }));

    const auto loans = Db().Loans();
    ASSERT_EQ(loans->Count(), 1u);
    for (const auto& loan : loans->From(0, 10)) {
        EXPECT_EQ(Db().LoadLoan(loan.row.LoanNo).schedule.Count(), small.schedule.Count());
    }
    EXPECT_EQ(schema_->Admin()
                  .Exec("SELECT count(*) FROM " + schema_->Name() + ".schedule_rows")
                  .Integer(0, 0),
              13);
    EXPECT_EQ(Db().LinksOf(account).size(), 1u);
    // And the next save of it goes through whole.
    Db().SaveLoan(account, daily.Record("2"), daily.schedule);
    EXPECT_EQ(Db().LoadLoan("2").schedule.Count(), 14601);
}

} // namespace
} // namespace quarvex::amortization::database
