#include "AmortDbTestSupport.h"

#include "amortization/database/DatabaseTexts.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/PageFields.h"
#include "amortization/database/TcbAmortDB.h"
#include "support/RecordingMessages.h"

#include <algorithm>

// What the "Amort Database" window does, without the window: opening, saving and loading,
// the questions about pending changes, deleting and linking.
namespace quarvex::amortization::database {
namespace {

using namespace testing;
using quarvex::testing::RecordingMessages;

class DatabaseWindowTest : public DatabaseTest {
protected:
    // The calculator's side of one opening of the window.
    struct Calculator {
        framework::TAccountDetails details;
        TLoanRec loan;
        TAmortSchedule schedule;
    };

    std::unique_ptr<TcbAmortDB> OpenWindow(AmortDbMode mode, Calculator& calculator) {
        auto window = std::make_unique<TcbAmortDB>(
            Db(), AmortDbRequest{mode, calculator.details, calculator.loan, calculator.schedule},
            messages_);
        window->Open();
        return window;
    }

    // A calculator holding a calculated loan of `words`, ready to save.
    static Calculator Calculated(const std::string& words) {
        const CalculatedLoan loan = Calculate(words);
        Calculator calculator;
        calculator.loan = loan.Record();
        calculator.schedule.Records() = loan.schedule.Records();
        return calculator;
    }

    std::vector<std::string> Shown() const { return messages_.Texts(); }

    // The loan of `words` saved under the account with each of the numbers.
    void SaveLoans(const std::string& account, const std::string& words,
                   std::initializer_list<const char*> numbers) {
        const CalculatedLoan loan = Calculate(words);
        for (const char* number : numbers) {
            Db().SaveLoan(account, loan.Record(number), loan.schedule);
        }
    }

    RecordingMessages messages_;
};

TEST_F(DatabaseWindowTest, CaptionsAndButtonsFollowTheMode) {
    Calculator calculator;
    auto save = OpenWindow(AmortDbMode::Save, calculator);
    EXPECT_EQ(save->Caption(), "Amort Database - Save");
    EXPECT_EQ(save->CommitCaption(), "&Save");
    EXPECT_EQ(save->CommitHint(), "Save current account and loan data.");
    EXPECT_EQ(save->CancelHint(), "Cancel saving data.");
    EXPECT_TRUE(save->CanCreate());
    auto get = OpenWindow(AmortDbMode::Get, calculator);
    EXPECT_EQ(get->Caption(), "Amort Database - Get");
    EXPECT_EQ(get->CommitCaption(), "&Get");
    EXPECT_EQ(get->CommitHint(), "Get current account and loan data.");
    EXPECT_EQ(get->CancelHint(), "Cancel loading data.");
    EXPECT_FALSE(get->CanCreate());
    EXPECT_FALSE(get->NewAccount());
    EXPECT_FALSE(get->NewLoan());
    EXPECT_EQ(get->Page(), AmortDbPage::AccountInfo);
    EXPECT_FALSE(get->CanCommit());
    EXPECT_TRUE(get->GoToPage(AmortDbPage::LoanInfo));
    EXPECT_TRUE(get->CanCommit());
    EXPECT_TRUE(Shown().empty());
}

// The whole save of a new borrower: the question at opening makes the account, "New Loan"
// numbers the loan, the commit writes it with every row and hands the account back.
TEST_F(DatabaseWindowTest, SavingANewBorrowersLoan) {
    Calculator calculator = Calculated("pv=150000 n=180 rate=6.25");
    calculator.details.firstName = "John";
    calculator.details.lastName = "Smith";
    calculator.details.city = "Boston";
    messages_.answer = MessageResult::Yes;
    auto window = OpenWindow(AmortDbMode::Save, calculator);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Create and account for John Smith"}));
    ASSERT_TRUE(window->CurrentAccount());
    EXPECT_EQ(window->CurrentAccount()->AccountNo, "SMIJOH001");
    EXPECT_EQ(window->AccountShown().City, "Boston");
    EXPECT_EQ(window->AccountRows().Count(), 1u);
    EXPECT_EQ(window->CurrentAccountRow(), std::optional<std::size_t>(0));

    ASSERT_TRUE(window->GoToPage(AmortDbPage::LoanInfo));
    EXPECT_TRUE(window->Links().empty());
    ASSERT_TRUE(window->NewLoan());
    ASSERT_EQ(window->Links().size(), 1u);
    EXPECT_EQ(window->CurrentLoanNo(), "1");
    EXPECT_EQ(window->Links()[0].Principal, 150000);
    ASSERT_TRUE(window->Commit());

    EXPECT_EQ(calculator.details.accountNo, "SMIJOH001");
    EXPECT_EQ(calculator.loan.LoanNo, "1");
    const LoadedLoan saved = Db().LoadLoan("1");
    EXPECT_EQ(saved.schedule.Count(), calculator.schedule.Count());
    EXPECT_EQ(saved.loan.PV, 150000);
    EXPECT_EQ(saved.loan.NumPmts, 180);
    EXPECT_EQ(Db().LinksOf("SMIJOH001").size(), 1u);
}

TEST_F(DatabaseWindowTest, NoAccountIsMadeWithoutANameOrWhenTheAnswerIsNo) {
    NewAccount("Ann", "Adams");
    Calculator calculator = Calculated("n=12");
    calculator.details.firstName = "John";
    messages_.answer = MessageResult::No;
    auto window = OpenWindow(AmortDbMode::Save, calculator);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Create and account for John "}));
    EXPECT_EQ(window->CurrentAccount()->LastName, "Adams") << "the first account";
    calculator.details.firstName.clear();
    OpenWindow(AmortDbMode::Save, calculator);
    EXPECT_EQ(Shown().size(), 1u) << "nobody named: nothing asked";
    EXPECT_EQ(Db().AllAccounts().size(), 1u);
}

// A new calculation was saved over whichever loan the account showed first. The window now
// saves over a loan only when the user chose it, or it is the loan the calculator holds.
TEST_F(DatabaseWindowTest, ANewCalculationIsNeverSavedOverALoanNobodyChose) {
    const std::string account = NewAccount("John", "Smith");
    SaveLoans(account, "pv=50000 n=24", {"1"});

    Calculator calculator = Calculated("pv=90000 n=60");
    calculator.details.accountNo = account;
    auto window = OpenWindow(AmortDbMode::Save, calculator);
    ASSERT_TRUE(window->GoToPage(AmortDbPage::LoanInfo));
    ASSERT_EQ(window->Links().size(), 1u);
    EXPECT_EQ(window->CurrentLinkRow(), std::nullopt);
    try {
        window->Commit();
        ADD_FAILURE() << "saved without a loan";
    } catch (const EAmortDB& error) {
        EXPECT_EQ(error.Message(), "Loan No MUST be given ");
    }
    EXPECT_EQ(Db().LoadLoan("1").loan.PV, 50000) << "loan 1 kept";

    // Chosen, it is replaced; opened again with that loan in the calculator, it is current.
    ASSERT_TRUE(window->SelectLink(0));
    ASSERT_TRUE(window->Commit());
    EXPECT_EQ(Db().LoadLoan("1").loan.PV, 90000);
    EXPECT_EQ(Db().LoadLoan("1").schedule.Count(), 61);
    auto again = OpenWindow(AmortDbMode::Save, calculator);
    EXPECT_EQ(again->CurrentLoanNo(), "1");
}

TEST_F(DatabaseWindowTest, GettingALoanFillsTheCalculatorsRecordAndSchedule) {
    const std::string smith = NewAccount("John", "Smith");
    const std::string adams = NewAccount("Ann", "Adams");
    SaveLoans(smith, "pv=75000 n=36 rate=7.5 usrule=1", {"4", "5"});

    Calculator calculator;
    calculator.details.accountNo = adams;
    auto window = OpenWindow(AmortDbMode::Get, calculator);
    EXPECT_EQ(window->CurrentAccount()->AccountNo, adams);
    window->GoToPage(AmortDbPage::LoanInfo);
    EXPECT_FALSE(window->Commit()) << "Adams has no loan";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"No Loan selected"}));
    EXPECT_TRUE(calculator.details.firstName.empty()) << "nothing handed back";

    // The account of the calculator's loan, on that loan; the first loan otherwise.
    calculator.details.accountNo = smith;
    calculator.loan.LoanNo = "5";
    window = OpenWindow(AmortDbMode::Get, calculator);
    EXPECT_EQ(window->CurrentLoanNo(), "5");
    calculator.loan.LoanNo.clear();
    window = OpenWindow(AmortDbMode::Get, calculator);
    EXPECT_EQ(window->CurrentLoanNo(), "4");
    window->GoToPage(AmortDbPage::LoanInfo);
    ASSERT_TRUE(window->Commit());
    const CalculatedLoan loan = Calculate("pv=75000 n=36 rate=7.5 usrule=1");
    EXPECT_EQ(calculator.loan, loan.Record("4"));
    EXPECT_TRUE(calculator.loan.USRule);
    EXPECT_EQ(calculator.schedule.Count(), loan.schedule.Count());
    EXPECT_EQ(calculator.details.accountNo, smith);
    EXPECT_EQ(calculator.details.lastName, "Smith");
}

// An account being edited asks "Save changes " before the navigator moves on: Yes posts,
// No drops the change, Cancel stays.
TEST_F(DatabaseWindowTest, APendingChangeIsPostedDroppedOrKeptAsAnswered) {
    NewAccount("Ann", "Adams");
    NewAccount("Bob", "Baker");
    Calculator calculator;
    auto window = OpenWindow(AmortDbMode::Get, calculator);
    ASSERT_EQ(window->CurrentAccount()->LastName, "Adams");

    const auto typeCity = [&](const std::string& city) {
        TAccountRec values = window->AccountShown();
        values.City = city;
        values.AccountNo = "TYPED"; // an account keeps its number
        window->EditAccount(values);
    };
    typeCity("Denver");
    EXPECT_EQ(window->AccountState(), RecordState::Edit);
    messages_.answers = {MessageResult::Cancel};
    EXPECT_FALSE(window->MoveAccount(Move::Next));
    EXPECT_EQ(window->CurrentAccount()->LastName, "Adams");
    EXPECT_EQ(window->AccountShown().City, "Denver");

    messages_.answers = {MessageResult::No};
    EXPECT_TRUE(window->MoveAccount(Move::Next));
    EXPECT_EQ(window->CurrentAccount()->LastName, "Baker");
    EXPECT_TRUE(Db().FindAccount("ADAANN001")->City.empty());

    typeCity("Erie");
    messages_.answers = {MessageResult::Yes};
    EXPECT_TRUE(window->MoveAccount(Move::Prior));
    EXPECT_EQ(Db().FindAccount("BAKBOB001")->City, "Erie");
    EXPECT_EQ(Shown(), std::vector<std::string>(3, "Save changes "));

    // Leaving the page posts without a question.
    typeCity("Fargo");
    ASSERT_TRUE(window->GoToPage(AmortDbPage::LoanInfo));
    EXPECT_EQ(Db().FindAccount("ADAANN001")->City, "Fargo");
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_FALSE(Db().FindAccount("TYPED"));
}

TEST_F(DatabaseWindowTest, NewAccountsAreNumberedFromTheirNamesOrAsTyped) {
    Calculator calculator;
    calculator.details.firstName = "Jane";
    calculator.details.lastName = "Doe";
    calculator.details.zip = "02110";
    calculator.details.accountNo = "none yet";
    auto window = OpenWindow(AmortDbMode::Save, calculator);
    ASSERT_TRUE(window->NewAccount());
    EXPECT_EQ(window->AccountState(), RecordState::Insert);
    EXPECT_EQ(window->AccountShown().Zip, "02110");
    window->PostAccount();
    EXPECT_EQ(window->CurrentAccount()->AccountNo, "DOEJAN001");

    ASSERT_TRUE(window->InsertAccount());
    TAccountRec typed;
    typed.AccountNo = "ACME-7";
    typed.Business = "Acme";
    window->EditAccount(typed);
    try {
        window->PostAccount();
        ADD_FAILURE() << "numbered from no name";
    } catch (const EAmortDB& error) {
        EXPECT_EQ(error.Message(), "Account No MUST be given ");
    }
    window->SetUserInputAccountNo(true);
    window->EditAccount(typed);
    window->PostAccount();
    EXPECT_EQ(window->CurrentAccount()->AccountNo, "ACME-7");
    EXPECT_EQ(window->AccountRows().Count(), 2u);
    // The navigator's delete drops a new account that was never posted.
    ASSERT_TRUE(window->InsertAccount());
    EXPECT_TRUE(window->DeleteAccount());
    EXPECT_EQ(window->AccountState(), RecordState::Browse);
    EXPECT_EQ(Db().AllAccounts().size(), 2u);
}

TEST_F(DatabaseWindowTest, AnAccountWithLoansIsNotDeleted) {
    const std::string smith = NewAccount("John", "Smith");
    NewAccount("Ann", "Adams");
    NewAccount("Bob", "Baker");
    SaveLoans(smith, "n=12", {"1"});
    Calculator calculator;
    calculator.details.accountNo = smith;
    auto window = OpenWindow(AmortDbMode::Get, calculator);
    EXPECT_FALSE(window->DeleteAccount());
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "There are Loans Associated with this Account. \rDelink those Loans "
                           "from this account or \rDelete the loans first.\r"}));
    // By last name: Adams, Baker, Smith. Baker goes and Smith, the next, is current.
    window->MoveAccount(Move::First);
    window->MoveAccount(Move::Next);
    messages_.answers = {MessageResult::No, MessageResult::Yes};
    EXPECT_FALSE(window->DeleteAccount());
    EXPECT_TRUE(window->DeleteAccount());
    EXPECT_EQ(Shown().back(), "Delete this Account ");
    EXPECT_EQ(window->CurrentAccount()->LastName, "Smith");
    EXPECT_EQ(window->AccountRows().Count(), 2u);
    EXPECT_FALSE(Db().FindAccount("BAKBOB001"));
}

// A co-borrower linked through the loan list, then the links removed and the loan deleted.
TEST_F(DatabaseWindowTest, CoBorrowersAreLinkedUnlinkedAndALoanDeletedWithAllItsLinks) {
    const std::string smith = NewAccount("John", "Smith");
    const std::string adams = NewAccount("Ann", "Adams");
    SaveLoans(smith, "n=24", {"1", "2"});

    Calculator calculator;
    calculator.details.accountNo = adams;
    auto window = OpenWindow(AmortDbMode::Get, calculator);
    ASSERT_TRUE(window->GoToPage(AmortDbPage::LoanList));
    EXPECT_EQ(window->LoanRows().Count(), 2u);
    ASSERT_TRUE(window->SearchLoans(LoanSearchBy::LoanNo, LoanComparison::Greater, "1"));
    EXPECT_EQ(window->CurrentLoanListRow(), std::optional<std::size_t>(1));
    ASSERT_TRUE(window->LinkSelectedLoan());
    EXPECT_EQ(window->Page(), AmortDbPage::LoanInfo);
    EXPECT_EQ(window->CurrentLoanNo(), "2");
    EXPECT_EQ(Db().CountOtherLinks(adams, "2"), 1);

    // Smith keeps loan 1 alone: its only link stays.
    window->MoveAccount(Move::Last);
    ASSERT_EQ(window->CurrentAccount()->AccountNo, smith);
    ASSERT_TRUE(window->SelectLink(0));
    EXPECT_FALSE(window->RemoveLinkedLoan());
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "This is the only link for this loan\rCan't remove this link"}));

    // Loan 2, shared: deleting it warns of the other link, then takes both links and every
    // row.
    ASSERT_TRUE(window->SelectLink(1));
    messages_.answer = MessageResult::Yes;
    ASSERT_TRUE(window->DeleteLoan());
    EXPECT_EQ(Shown().back(),
              "This loan has other links. Those will be lost.\rTo remove link from this account, "
              "please press \"Remove Linked Loan\"\rDelete this loan?");
    EXPECT_EQ(window->Links().size(), 1u);
    EXPECT_EQ(window->CurrentLoanNo(), "1") << "get mode: the first loan";
    EXPECT_TRUE(Db().LinksOf(adams).empty());
    EXPECT_TRUE(Db().RowsTable().RecordsWithKey(kLoanNoTag, "2").empty());
    EXPECT_FALSE(Db().LoanProperties("2"));
    EXPECT_EQ(window->LoanRows().Count(), 1u);
}

TEST_F(DatabaseWindowTest, TheLoanListSearchShowsErrorForATextThatIsNoDate) {
    const std::string smith = NewAccount("John", "Smith");
    SaveLoans(smith, "n=12 org=1/15/2024 first=2/15/2024", {"1"});
    Calculator calculator;
    auto window = OpenWindow(AmortDbMode::Get, calculator);
    window->GoToPage(AmortDbPage::LoanList);
    EXPECT_FALSE(window->SearchLoans(LoanSearchBy::OrigDate, LoanComparison::Equal, "1/45/2024"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Error"}));
    EXPECT_EQ(messages_.shown.back().icon, MessageIcon::Error);
    EXPECT_FALSE(window->CanContinue());
    EXPECT_TRUE(window->SearchLoans(LoanSearchBy::OrigDate, LoanComparison::Equal, "01/15/24"));
    EXPECT_TRUE(window->CanContinue());
    EXPECT_FALSE(window->ContinueSearch());
    window->SearchFieldsChanged();
    EXPECT_FALSE(window->CanContinue());
    window->DontLink();
    EXPECT_EQ(window->Page(), AmortDbPage::LoanInfo);
}

TEST_F(DatabaseWindowTest, TheLoanPagesPropertiesAreEditedAndPosted) {
    const std::string smith = NewAccount("John", "Smith");
    SaveLoans(smith, "n=12", {"1"});
    Calculator calculator;
    calculator.details.accountNo = smith;
    auto window = OpenWindow(AmortDbMode::Get, calculator);
    window->GoToPage(AmortDbPage::LoanInfo);
    TLoanProperties properties = window->LoanPropertiesShown();
    properties.Collateral = "1998 sloop";
    properties.PropState = "ME";
    window->EditLoanProperties(properties);
    EXPECT_EQ(window->LoanState(), RecordState::Edit);
    window->CancelLoan();
    EXPECT_TRUE(window->LoanPropertiesShown().Collateral.empty());
    window->EditLoanProperties(properties);
    window->PostLoan();
    EXPECT_EQ(Db().LoanProperties("1")->Collateral, "1998 sloop");
    EXPECT_EQ(window->LoanPropertiesShown().PropState, "ME");
}

TEST(DatabaseWindowFields, TypedTextFollowsEachFieldsRule) {
    struct Case {
        EntryRule rule;
        std::size_t length;
        std::string typed;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {EntryRule::SSNumberPicture, 11, "123456789", "123-45-6789"},
        {EntryRule::SSNumberPicture, 11, "123 45 6789 0", "123-45-6789"},
        {EntryRule::SSNumberPicture, 11, "1234", "123-4"},
        {EntryRule::SSNumberPicture, 11, "abc", ""},
        {EntryRule::PhonePicture, 12, "(555) 123 4567", "555-123-4567"},
        {EntryRule::UpperCase, 2, "ma", "MA"},
        {EntryRule::Plain, 4, "12345", "1234"},
        {EntryRule::Plain, 3, "Éléa", "Élé"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApplyEntryRule(c.rule, c.length, c.typed), c.kept) << c.typed;
    }
    // Every field of the record is on the page once.
    std::vector<std::string TAccountRec::*> accountFields;
    for (const AccountField& field : AccountFields()) {
        EXPECT_EQ(std::count(accountFields.begin(), accountFields.end(), field.field), 0)
            << field.control;
        accountFields.push_back(field.field);
    }
    EXPECT_EQ(AccountFields()[14].maxLength, 11u);
}

} // namespace
} // namespace quarvex::amortization::database
