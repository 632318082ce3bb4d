/*
 * Checks links between accounts and loans on each kind of database. A loan saved for one account
 * can be linked to more accounts. LinksOf reports each account's loans with the loan's figures, in
 * the order linked; CountOtherLinks counts a loan's other accounts; and RemoveLink refuses to take
 * away a loan's last link. Deleting a loan drops all its links, and an account can be deleted only
 * once no loan links to it.
 */
#include "amortization/database/EAmortDB.h"
#include "amortization/database/contract/ContractTest.h"

namespace quarvex::amortization::database {
namespace {

using namespace testing;

class LinksContract : public ContractTest {};

TEST_P(LinksContract, CoBorrowersShareALoanUntilItsLastLink) {
    const std::string john = NewAccount("John", "Smith");
    const std::string mary = NewAccount("Mary", "Smith");
    Save(john, "1", "pv=20000 n=24 org=2/1/2024 first=3/1/2024");
    Save(john, "2", "pv=5000 n=12");
    // The account number is matched regardless of case and the loan number with its spaces
    // trimmed, so this links Mary to loan 1.
    Db().LinkLoan("smimar001", " 1 ");
    Db().LinkLoan(mary, "1"); // linked already: no second link

    const std::vector<LinkedLoan> maryLoans = Db().LinksOf(mary);
    ASSERT_EQ(maryLoans.size(), 1u);
    EXPECT_EQ(maryLoans[0].LoanNo, "1");
    EXPECT_EQ(maryLoans[0].AccountNo, "SMIMAR001");
    EXPECT_TRUE(maryLoans[0].LoanFound);
    // These figures are loan 1's saved ones, reached through Mary's link.
    EXPECT_EQ(maryLoans[0].Principal, 20000);
    EXPECT_EQ(maryLoans[0].NumPmts, 24);
    EXPECT_EQ(maryLoans[0].OrigDate, Day(2024, 2, 1));
    EXPECT_EQ(maryLoans[0].FirstPmtDt, Day(2024, 3, 1));
    EXPECT_EQ(maryLoans[0].Rate, 10);
    EXPECT_EQ(Cents(maryLoans[0].Pmt), 92290) << "20 000 over 24 months at 10%: 922.90";
    std::vector<std::string> johnLoans;
    for (const LinkedLoan& link : Db().LinksOf(john)) {
        johnLoans.push_back(link.LoanNo);
    }
    EXPECT_EQ(johnLoans, (std::vector<std::string>{"1", "2"})) << "in the order linked";

    // Loan 1 is also Mary's, so John's loan 1 has one other link; loan 2 is his alone.
    EXPECT_EQ(Db().CountOtherLinks(john, "1"), 1);
    EXPECT_EQ(Db().CountOtherLinks(john, "2"), 0);
    EXPECT_FALSE(Db().RemoveLink(john, "2")) << "a loan never loses its last account";
    // Allowed because Mary still holds loan 1; after this, Mary holds its last link and her
    // removal is refused.
    EXPECT_TRUE(Db().RemoveLink(john, "1"));
    EXPECT_FALSE(Db().RemoveLink(mary, "1"));
    EXPECT_FALSE(Db().RemoveLink(john, "1")) << "not linked any more";
    EXPECT_EQ(Db().LinksOf(john).size(), 1u);
    EXPECT_EQ(Db().LinksOf(mary).size(), 1u);

    // Each pair of account and loan number comes with the error code LinkLoan must throw for it.
    const std::vector<std::pair<std::pair<std::string, std::string>, int>> refused = {
        {{john, "9"}, kLoanNotFound},
        {{"NOSUCH001", "1"}, kAccountNotFound},
        {{"", "1"}, kAccountNoRequired},
        {{john, ""}, kLoanNoRequired}};
    for (const auto& [keys, code] : refused) {
        try {
            Db().LinkLoan(keys.first, keys.second);
            ADD_FAILURE() << "linked " << keys.first << " and " << keys.second;
        } catch (const EAmortDB& error) {
            EXPECT_EQ(error.Code(), code);
        }
    }
}

TEST_P(LinksContract, DeletingALoanRemovesEveryLinkAndAnAccountGoesOnlyWithoutLoans) {
    const std::string john = NewAccount("John", "Smith");
    const std::string mary = NewAccount("Mary", "Smith");
    Save(john, "1", "n=12");
    Db().LinkLoan(mary, "1");
    // Mary cannot be deleted while loan 1 links to her, and she is still found.
    EXPECT_EQ(Db().DeleteAccount(mary), AccountDeletion::HasLoans);
    EXPECT_TRUE(Db().FindAccount(mary).has_value());
    Db().DeleteLoan("1");
    EXPECT_TRUE(Db().LinksOf(john).empty());
    EXPECT_TRUE(Db().LinksOf(mary).empty());
    // Once the loan is gone, the same account is deleted, named in lower case; a second try finds
    // nothing.
    EXPECT_EQ(Db().DeleteAccount("smimar001"), AccountDeletion::Deleted);
    EXPECT_EQ(Db().DeleteAccount(mary), AccountDeletion::NotFound);
    EXPECT_FALSE(Db().FindAccount(mary).has_value());
    EXPECT_TRUE(Db().FindAccount(john).has_value());
    EXPECT_TRUE(Db().IsEmpty() == false);
}

QV_ON_EVERY_DATABASE(LinksContract);

} // namespace
} // namespace quarvex::amortization::database
