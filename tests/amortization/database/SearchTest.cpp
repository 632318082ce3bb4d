/*
 * Checks how an AccountList and a LoanList search. AccountSearchTest stores four accounts, then
 * for each column sets the list's order, moves off the first row and searches. It expects a match
 * on the start of the column's text regardless of case, and expects a failed search to leave the
 * current account in place. LoanSearchTest saves four loans for one account. It checks that a date
 * or amount that does not parse throws ELoanSearch, and that Continue only works while a search is
 * remembered.
 */
#include "AmortDbTestSupport.h"

#include "amortization/database/AccountList.h"
#include "amortization/database/LoanList.h"

namespace quarvex::amortization::database {
namespace {

using namespace testing;

class AccountSearchTest : public DatabaseTest {
protected:
    // Each test starts with these four accounts: one last name holds a double quote, one first
    // name a non-ASCII letter, and the last account added has empty state and SSN.
    void SetUp() override {
        Add("John", "Smith", "Boston", "MA", "123-45-6789");
        Add("Ann", "O\"Neil", "Austin", "TX", "987-65-4321");
        Add("Émile", "Zola", "Paris", "", "");
        Add("Bob", "Smithers", "Albany", "NY", "555-11-2222");
    }
    void Add(const std::string& first, const std::string& last, const std::string& city,
             const std::string& state, const std::string& ssn) {
        TAccountRec account;
        account.FirstName = first;
        account.LastName = last;
        account.City = city;
        account.State = state;
        account.SSNumber = ssn;
        Db().AddAccount(account);
    }
    std::string CurrentLast(AccountList& list) {
        const auto account = list.Current();
        return account ? account->LastName : "<none>";
    }
};

TEST_F(AccountSearchTest, EachColumnFindsTheFirstAccountItBeginsWith) {
    AccountList list(Db());
    // The default order is by last name; the loop below changes it for each case.
    EXPECT_EQ(list.Order(), AccountColumn::LastName);
    struct Case {
        AccountColumn column;
        std::string text;
        std::string lastName; // "" when nothing is found
    };
    // "smiths" fails because no last name begins with it, while "SMITHE" matches Smithers despite
    // its case. The AccountNo cases match the number made from the names, so "smijoh" finds Smith.
    const std::vector<Case> cases = {
        {AccountColumn::LastName, "smi", "Smith"},
        {AccountColumn::LastName, "SMITHE", "Smithers"},
        {AccountColumn::LastName, "o\"n", "O\"Neil"},
        {AccountColumn::LastName, "zo", "Zola"},
        {AccountColumn::LastName, "smiths", ""},
        {AccountColumn::FirstName, "ém", "Zola"},
        {AccountColumn::FirstName, "b", "Smithers"},
        {AccountColumn::City, "a", "Smithers"}, // Albany before Austin
        {AccountColumn::City, "au", "O\"Neil"},
        {AccountColumn::State, "tx", "O\"Neil"},
        {AccountColumn::SSNumber, "555-", "Smithers"},
        {AccountColumn::AccountNo, "smijoh", "Smith"},
        {AccountColumn::AccountNo, "ZOL", "Zola"},
        {AccountColumn::LastName, "\xF0\x9F\x98\x80", ""}, // no account can hold the character
    };
    for (const Case& c : cases) {
        list.SetOrder(c.column);
        list.First();
        list.Next(); // somewhere else first: a search starts from the top
        // Kept so that a failed search can be shown to leave the list where it was.
        const std::string was = CurrentLast(list);
        const bool found = list.Search(c.text);
        EXPECT_EQ(found, !c.lastName.empty()) << c.text;
        EXPECT_EQ(CurrentLast(list), found ? c.lastName : was) << c.text;
    }
}

TEST_F(AccountSearchTest, AnEmptyTextGoesToTheFirstAccountOfTheOrder) {
    // An empty text succeeds and lands on the first account of the order, here the one in Albany.
    AccountList list(Db(), AccountColumn::City);
    EXPECT_TRUE(list.Search(""));
    EXPECT_EQ(list.Current()->City, "Albany");
    std::vector<std::string> order;
    for (bool more = list.First(); more; more = list.Next()) {
        order.push_back(list.Current()->LastName);
    }
    // Walking with First and Next gives city order (Albany, Austin, Boston, Paris), shown here by
    // last name.
    EXPECT_EQ(order, (std::vector<std::string>{"Smithers", "O\"Neil", "Smith", "Zola"}));
    // GoTo takes the account number in lower case.
    ASSERT_TRUE(list.GoTo("smijoh001"));
    EXPECT_EQ(CurrentLast(list), "Smith");
    list.SetOrder(AccountColumn::LastName);
    EXPECT_EQ(CurrentLast(list), "Smith") << "switching the order keeps the account";
}

class LoanSearchTest : public DatabaseTest {
protected:
    void SetUp() override {
        const std::string account = NewAccount("John", "Smith");
        // Loans 1, 2, 10 and 11 in that order of saving.
        Save(account, "1", "pv=10000 org=1/15/2024 first=2/15/2024");
        // The half dollar lets the check below see that the amount is stored as given.
        Save(account, "2", "pv=25000.5 org=3/1/2024 first=4/1/2024");
        Save(account, "10", "pv=10000 org=6/30/2024 first=8/1/2024");
        Save(account, "11", "pv=7500 org=1/15/2024 first=3/1/2024");
    }
    void Save(const std::string& account, const std::string& number, const std::string& words) {
        const CalculatedLoan loan = Calculate(words);
        Db().SaveLoan(account, loan.Record(number), loan.schedule);
    }
};

// The texts went into dBASE expressions: a quote broke them, and the amount was spliced in
// raw. A date or amount that does not parse shows "Error".
TEST_F(LoanSearchTest, ATextThatIsNoDateOrAmountShowsError) {
    // Dates are month/day/year as in the saved loans' words, so "13/01/2024" has no month 13 and
    // "2/30/2024" has no such day. Amounts must be a plain number without separators, exponent,
    // currency sign or extra words.
    const std::vector<std::pair<LoanSearchBy, std::string>> bad = {
        {LoanSearchBy::OrigDate, "tomorrow"},
        {LoanSearchBy::OrigDate, "2/30/2024"},
        {LoanSearchBy::OrigDate, "13/01/2024"},
        {LoanSearchBy::OrigDate, "1/1/202"},
        {LoanSearchBy::OrigDate, ""},
        {LoanSearchBy::Amount, "10000 .OR. .T."},
        {LoanSearchBy::Amount, "1,000"},
        {LoanSearchBy::Amount, "1e5"},
        {LoanSearchBy::Amount, ""},
        {LoanSearchBy::Amount, "$5"}};
    LoanList list(Db());
    for (const auto& [by, text] : bad) {
        try {
            list.Search(by, LoanComparison::Equal, text);
            // Reached only when Search returned instead of throwing.
            ADD_FAILURE() << "searched with '" << text << "'";
        } catch (const ELoanSearch& error) {
            EXPECT_EQ(error.Message(), "Error");
        }
    }
}

TEST_F(LoanSearchTest, ContinueNeedsASearchAndAFailedSearchDoesNotMove) {
    LoanList list(Db());
    // No search has been made yet, so there is nothing to continue.
    EXPECT_FALSE(list.Continue());
    ASSERT_TRUE(list.Search(LoanSearchBy::LoanNo, LoanComparison::Equal, "2"));
    // No loan 3 exists, so the search fails and loan 2 stays current.
    EXPECT_FALSE(list.Search(LoanSearchBy::LoanNo, LoanComparison::Equal, "3"));
    EXPECT_EQ(list.Current()->LoanNo, "2");
    // After ForgetSearch, Continue fails again and the current loan still does not move.
    list.ForgetSearch();
    EXPECT_FALSE(list.Continue());
    EXPECT_EQ(list.Current()->LoanNo, "2");
    const auto loan = list.Current();
    // The loan read back is the one saved as "2": its amount, origination date and twelve
    // payments.
    EXPECT_EQ(loan->PV, 25000.5);
    EXPECT_EQ(loan->OrgDate, Day(2024, 3, 1));
    EXPECT_EQ(loan->NumPmts, 12);
}

} // namespace
} // namespace quarvex::amortization::database
