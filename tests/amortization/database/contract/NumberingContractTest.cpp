#include "amortization/database/EAmortDB.h"
#include "amortization/database/contract/ContractTest.h"

#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvex::amortization::database {
namespace {

using namespace testing;

class NumberingContract : public ContractTest {};

TEST_P(NumberingContract, AccountsAreNumberedFromTheirNames) {
    EXPECT_EQ(NewAccount("John", "Smith"), "SMIJOH001");
    EXPECT_EQ(NewAccount("John", "Smithers"), "SMIJOH002");
    EXPECT_EQ(NewAccount("Mary", "O'Brien"), "OBRMAR001");
    TAccountRec given;
    given.AccountNo = " ACME-7 ";
    given.Business = "Acme Tools";
    EXPECT_EQ(Db().AddAccount(given), "ACME-7");
    // A number is taken without regard to case: "smijoh001" is SMIJOH001's.
    TAccountRec taken;
    taken.AccountNo = "smijoh001";
    try {
        Db().AddAccount(taken);
        ADD_FAILURE() << "a number in use was given again";
    } catch (const EAmortDB& error) {
        EXPECT_EQ(error.Code(), kAccountNoInUse);
    }
    try {
        Db().AddAccount(TAccountRec{});
        ADD_FAILURE() << "an account without number or names was added";
    } catch (const EAmortDB& error) {
        EXPECT_EQ(error.Code(), kAccountNoRequired);
        EXPECT_EQ(error.Message(), "Account No MUST be given ");
    }
    // An account keeps its number and stamp when its fields are written.
    TAccountRec changed = *Db().FindAccount("smijoh002");
    changed.City = "Albany";
    changed.RecordTime = "23:59:59";
    Db().UpdateAccount(changed);
    const TAccountRec stored = *Db().FindAccount("SMIJOH002");
    EXPECT_EQ(stored.City, "Albany");
    EXPECT_EQ(stored.RecordTime, "14:05:09");
    EXPECT_EQ(stored.RecordDate, Day(2024, 3, 1));
    changed.AccountNo = "NOSUCH001";
    EXPECT_THROW(Db().UpdateAccount(changed), EAmortDB);
    std::vector<std::string> numbers;
    for (const TAccountRec& account : Db().AllAccounts()) {
        numbers.push_back(account.AccountNo);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"ACME-7", "OBRMAR001", "SMIJOH001", "SMIJOH002"}));
}

// The counter can be behind the loans (numbers typed in, copied databases): a number some
// loan already has is never issued again.
TEST_P(NumberingContract, LoanNumbersCountUpPassingOverNumbersInUse) {
    const std::string account = NewAccount("John", "Smith");
    EXPECT_EQ(Db().NewLoanNumber(), "1");
    EXPECT_EQ(Db().NewLoanNumber(), "2");
    Reopen();
    EXPECT_EQ(Db().CreateLoan(account, Calculate("").Record()), "3");
    Save(account, "5", "n=6");
    EXPECT_EQ(Db().NewLoanNumber(), "4");
    EXPECT_EQ(Db().NewLoanNumber(), "6");
    EXPECT_EQ(Db().LastLoanNumber(), 6);
}

// Twenty programs, each adding an account for the same borrower and saving a loan under a
// new number at the same moment: twenty accounts, twenty loans, no number given twice, and
// every loan whole.
TEST_P(NumberingContract, TwentyProgramsSavingAtOnceGetTwentyDistinctNumbers) {
    constexpr int kPrograms = 20;
    const CalculatedLoan loan = Calculate("n=36 pv=12000");
    Reopen(); // each program opens the database itself
    std::vector<pid_t> programs;
    for (int i = 0; i < kPrograms; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            int status = 0;
            try {
                AmortDatabaseOptions options = TestOptions();
                options.lockTimeout = std::chrono::milliseconds(60000);
                const auto db = Open(options);
                TAccountRec account;
                account.FirstName = "John";
                account.LastName = "Smith";
                db->SaveNewLoan(db->AddAccount(account), loan.Record(), loan.schedule);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "program %d: %s\n", i, error.what());
                status = 3;
            }
            ::_exit(status);
        }
        programs.push_back(child);
    }
    for (const pid_t child : programs) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a program failed";
    }
    std::set<std::string> accounts;
    std::set<std::string> loans;
    for (const TAccountRec& account : Db().AllAccounts()) {
        accounts.insert(account.AccountNo);
        for (const LinkedLoan& link : Db().LinksOf(account.AccountNo)) {
            loans.insert(link.LoanNo);
            EXPECT_EQ(Db().LoadLoan(link.LoanNo).schedule.Count(), loan.schedule.Count());
        }
    }
    EXPECT_EQ(accounts.size(), static_cast<std::size_t>(kPrograms));
    EXPECT_EQ(loans.size(), static_cast<std::size_t>(kPrograms));
    EXPECT_TRUE(accounts.contains("SMIJOH020"));
    EXPECT_TRUE(loans.contains("20"));
}

QV_ON_EVERY_DATABASE(NumberingContract);

} // namespace
} // namespace quarvex::amortization::database
