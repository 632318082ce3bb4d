#include "amortization/database/DatabaseTexts.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/TcbAmortDB.h"
#include "amortization/database/contract/ContractTest.h"
#include "support/RecordingMessages.h"

namespace quarvex::amortization::database {
namespace {

using namespace testing;

// Two officers: one opened loan 1, the other saved it since. The first's save must not
// overwrite the second's.
class StaleSaveContract : public ContractTest {
protected:
    void SetUp() override {
        ContractTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        account_ = NewAccount("John", "Smith");
        Save(account_, "1", "pv=10000 n=12");
        opened_ = Db().LoadLoan("1");
        // The other officer's program, with its own clock.
        AmortDatabaseOptions other = TestOptions();
        other.stamp = [] {
            return RecordStamp{Day(2024, 3, 2), 9 * 3600 + 30 * 60};
        };
        const CalculatedLoan theirs = Calculate("pv=12000 n=24");
        Open(other)->SaveLoan(account_, theirs.Record("1"), theirs.schedule,
                              Open(other)->VersionOf("1"));
    }
    std::string account_;
    LoadedLoan opened_;
};

TEST_P(StaleSaveContract, ASaveOverALoanSavedSinceItWasOpenedIsRefused) {
    const CalculatedLoan mine = Calculate("pv=9000 n=6");
    try {
        Db().SaveLoan(account_, mine.Record("1"), mine.schedule, opened_.version);
        ADD_FAILURE() << "saved over the other officer's save";
    } catch (const EStaleLoan& stale) {
        EXPECT_EQ(stale.Code(), kLoanSavedMeanwhile);
        EXPECT_NE(stale.Message().find("Loan 1 was saved again on "), std::string::npos)
            << stale.Message();
        EXPECT_FALSE(stale.SavedAt().empty());
        if (!OnServer()) {
            // The folder's tables know a save by its record's stamp.
            EXPECT_EQ(stale.SavedAt(), "03/02/2024 09:30:00");
        }
    }
    EXPECT_EQ(Db().LoadLoan("1").loan.PV, 12000) << "the other save stays";
    // Opened again, the loan saves; and with no version given nothing is compared.
    const LoanVersion now = *Db().VersionOf("1");
    const LoanVersion saved = Db().SaveLoan(account_, mine.Record("1"), mine.schedule, now);
    EXPECT_EQ(Db().LoadLoan("1").loan.PV, 9000);
    EXPECT_EQ(Db().LoadLoan("1").version, saved);
    Db().SaveLoan(account_, Calculate("pv=100").Record("1"), Calculate("pv=100").schedule);
    EXPECT_EQ(Db().LoadLoan("1").loan.PV, 100);
}

// The window asks, naming when the other save was made, and on Yes saves the calculation as
// a new loan; on No it saves nothing and stays open.
TEST_P(StaleSaveContract, TheWindowOffersToSaveItAsANewLoan) {
    for (const MessageResult answer : {MessageResult::No, MessageResult::Yes}) {
        quarvex::testing::RecordingMessages messages;
        messages.answer = answer;
        framework::TAccountDetails details;
        details.accountNo = account_;
        const CalculatedLoan mine = Calculate("pv=9000 n=6");
        TLoanRec loan = mine.Record("1");
        TAmortSchedule rows = mine.schedule;
        std::optional<LoanVersion> version = opened_.version;
        TcbAmortDB window(Db(), AmortDbRequest{AmortDbMode::Save, details, loan, rows, &version},
                          messages);
        window.Open();
        ASSERT_EQ(window.CurrentLoanNo(), "1");
        const bool done = window.Commit();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find("was saved again on"), std::string::npos);
        EXPECT_NE(messages.shown[0].text.find(kSaveAsNewLoanQuestion), std::string::npos);
        EXPECT_EQ(Db().LoadLoan("1").loan.PV, 12000) << "the other save stays";
        if (answer == MessageResult::No) {
            EXPECT_FALSE(done);
            EXPECT_EQ(Db().LinksOf(account_).size(), 1u);
        } else {
            EXPECT_TRUE(done);
            EXPECT_EQ(loan.LoanNo, "2");
            EXPECT_EQ(Db().LoadLoan("2").loan.PV, 9000);
            EXPECT_EQ(version, Db().VersionOf("2"));
        }
    }
}

QV_ON_EVERY_DATABASE(StaleSaveContract);

} // namespace
} // namespace quarvex::amortization::database
