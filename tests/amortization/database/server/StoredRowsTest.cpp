#include "amortization/database/EAmortDB.h"
#include "amortization/database/server/ServerTestSupport.h"

// A loan whose rows on the server are not all there (one deleted by hand or by another
// program, one numbered twice) is refused naming the row, as from the data folder: loaded as it
// is, the schedule would lack a payment and recalculate a wrong last one.
namespace quarvex::amortization::database {
namespace {

using namespace testing;

class StoredRows : public ServerTest {};

TEST_F(StoredRows, ALoanWithARowMissingOrNumberedTwiceIsRefusedNamingTheRow) {
    QV_SERVER_TEST_SETUP(server);
    struct Case {
        std::string change; // SQL on the loan's rows
        std::string named;
    };
    const std::vector<Case> cases = {
        {"DELETE FROM %.schedule_rows WHERE loan_no = '1' AND position = 3",
         "its row 3 is missing"},
        {"UPDATE %.schedule_rows SET trans_no = 3 WHERE loan_no = '1' AND position = 4",
         "its row 3 is stored twice"},
    };
    const CalculatedLoan loan = Calculate("pv=1000 n=6 rate=10");
    const std::string account = Db().AddAccount(NumberedAccount("SMIJOH001"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Db().SaveLoan(account, loan.Record("1"), loan.schedule);
        ASSERT_EQ(Db().LoadLoan("1").schedule.Count(), 7);
        std::string sql = c.change;
        sql.replace(sql.find('%'), 1, schema_->Name());
        schema_->Admin().Exec(sql);
        try {
            Db().LoadLoan("1");
            ADD_FAILURE() << "loaded";
        } catch (const EAmortDB& error) {
            EXPECT_EQ(error.Code(), kDamagedLoanRecord);
            EXPECT_NE(error.Message().find(c.named), std::string::npos) << error.Message();
        }
    }
}

} // namespace
} // namespace quarvex::amortization::database
