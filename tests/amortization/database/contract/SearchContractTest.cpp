#include "amortization/database/AccountList.h"
#include "amortization/database/LoanList.h"
#include "amortization/database/contract/ContractTest.h"

namespace quarvex::amortization::database {
namespace {

using namespace testing;

class SearchContract : public ContractTest {
protected:
    void AddAccount(const std::string& first, const std::string& last, const std::string& city,
                    const std::string& state, const std::string& ssn) {
        TAccountRec account;
        account.FirstName = first;
        account.LastName = last;
        account.City = city;
        account.State = state;
        account.SSNumber = ssn;
        Db().AddAccount(account);
    }
};

TEST_P(SearchContract, EachColumnFindsTheFirstAccountItBeginsWith) {
    AddAccount("John", "Smith", "Boston", "MA", "123-45-6789");
    AddAccount("Ann", "O\"Neil", "Austin", "TX", "987-65-4321");
    AddAccount("Émile", "Zola", "Paris", "", "");
    AddAccount("Bob", "Smithers", "Albany", "NY", "555-11-2222");
    AddAccount("Pat", "100%_Sure", "Reno", "NV", "");
    struct Case {
        AccountColumn column;
        std::string text;
        std::vector<std::string> lastNames; // every account found, in the column's order
    };
    const std::vector<Case> cases = {
        {AccountColumn::LastName, "smi", {"Smith", "Smithers"}},
        {AccountColumn::LastName, "SMITHE", {"Smithers"}},
        {AccountColumn::LastName, "o\"n", {"O\"Neil"}},
        {AccountColumn::LastName, "smiths", {}},
        {AccountColumn::LastName, "100%", {"100%_Sure"}}, // % and _ are themselves
        {AccountColumn::LastName, "1%", {}},
        {AccountColumn::LastName, "100%_s", {"100%_Sure"}},
        {AccountColumn::FirstName, "ém", {"Zola"}},
        {AccountColumn::FirstName, "b", {"Smithers"}},
        {AccountColumn::City, "a", {"Smithers", "O\"Neil"}}, // Albany before Austin
        {AccountColumn::State, "tx", {"O\"Neil"}},
        {AccountColumn::SSNumber, "555-", {"Smithers"}},
        {AccountColumn::AccountNo, "smijoh", {"Smith"}},
        {AccountColumn::AccountNo, "", {"100%_Sure", "O\"Neil", "Smithers", "Smith", "Zola"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kAccountSearchList[static_cast<int>(c.column)]) + " '" + c.text +
                     "'");
        AccountList list(Db(), c.column);
        list.Last(); // a search starts from the top
        const std::string was = list.Current()->LastName;
        const bool found = list.Search(c.text);
        EXPECT_EQ(found, !c.lastNames.empty());
        EXPECT_EQ(list.Current()->LastName, found ? c.lastNames.front() : was);
        std::vector<std::string> all;
        for (const TAccountRec& account : list.BeginningWith(c.text)) {
            all.push_back(account.LastName);
        }
        EXPECT_EQ(all, c.lastNames);
    }
}

TEST_P(SearchContract, SearchAndContinueFindEveryLoanInTheOrderStored) {
    const std::string account = NewAccount("John", "Smith");
    // Loans 1, 2, 10 and 11 in that order of saving.
    Save(account, "1", "pv=10000 org=1/15/2024 first=2/15/2024");
    Save(account, "2", "pv=25000.5 org=3/1/2024 first=4/1/2024");
    Save(account, "10", "pv=10000 org=6/30/2024 first=8/1/2024");
    Save(account, "11", "pv=7500 org=1/15/2024 first=3/1/2024");
    Save(account, "A7", "pv=100 org=1/1/2024 first=2/1/2024");
    using S = std::vector<std::string>;
    struct Case {
        LoanSearchBy by;
        LoanComparison comparison;
        std::string text;
        S found;
    };
    const std::vector<Case> cases = {
        {LoanSearchBy::LoanNo, LoanComparison::Equal, "1", S{"1"}},
        {LoanSearchBy::LoanNo, LoanComparison::Equal, " 10 ", S{"10"}},
        {LoanSearchBy::LoanNo, LoanComparison::Greater, "1", S{"2", "10", "11", "A7"}},
        {LoanSearchBy::LoanNo, LoanComparison::Greater, "9", S{"10", "11", "A7"}},
        {LoanSearchBy::LoanNo, LoanComparison::Greater, "009", S{"10", "11", "A7"}},
        {LoanSearchBy::LoanNo, LoanComparison::Less, "10", S{"1", "2"}},
        {LoanSearchBy::LoanNo, LoanComparison::Less, "2", S{"1"}},
        {LoanSearchBy::LoanNo, LoanComparison::Less, "B", S{"1", "2", "10", "11", "A7"}},
        {LoanSearchBy::LoanNo, LoanComparison::Equal, "1\" .OR. \"", S{}},
        {LoanSearchBy::LoanNo, LoanComparison::Equal, "1' OR '1'='1", S{}},
        {LoanSearchBy::OrigDate, LoanComparison::Equal, "01/15/2024", S{"1", "11"}},
        {LoanSearchBy::OrigDate, LoanComparison::Equal, "1/15/24", S{"1", "11"}},
        {LoanSearchBy::OrigDate, LoanComparison::Greater, "3/1/2024", S{"10"}},
        {LoanSearchBy::OrigDate, LoanComparison::Less, "3/1/2024", S{"1", "11", "A7"}},
        {LoanSearchBy::Amount, LoanComparison::Equal, "10000", S{"1", "10"}},
        {LoanSearchBy::Amount, LoanComparison::Equal, "25000.50", S{"2"}},
        {LoanSearchBy::Amount, LoanComparison::Greater, "9999.99", S{"1", "2", "10"}},
        {LoanSearchBy::Amount, LoanComparison::Less, " 10000 ", S{"11", "A7"}},
    };
    for (const Case& c : cases) {
        LoanList list(Db());
        std::vector<std::string> found;
        for (bool more = list.Search(c.by, c.comparison, c.text); more; more = list.Continue()) {
            found.push_back(list.Current()->LoanNo);
        }
        EXPECT_EQ(found, c.found) << kLoanSearchByList[static_cast<int>(c.by)]
                                  << kLoanComparisonList[static_cast<int>(c.comparison)] << " '"
                                  << c.text << "'";
    }
    LoanList list(Db());
    EXPECT_THROW(list.Search(LoanSearchBy::OrigDate, LoanComparison::Equal, "2/30/2024"),
                 ELoanSearch);
    EXPECT_THROW(list.Search(LoanSearchBy::Amount, LoanComparison::Equal, "1,000"), ELoanSearch);
}

QV_ON_EVERY_DATABASE(SearchContract);

} // namespace
} // namespace quarvex::amortization::database
