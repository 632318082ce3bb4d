/*
 * Checks paged listings of accounts and loans on each kind of database. SetUp adds 150 accounts,
 * and Expected works out their last-name order without the database. The tests walk a listing
 * forwards and backwards by keys, jump to a position, find rows by number, and keep using a key
 * whose row was deleted. They also read rows through PagedRows, refresh it, and move an
 * AccountList across its ends, orders and another program's deletion. Loans are listed in the
 * order they were saved.
 */
#include "amortization/database/AccountList.h"
#include "amortization/database/LoanList.h"
#include "amortization/database/PagedRows.h"
#include "amortization/database/contract/ContractTest.h"

#include <algorithm>

namespace quarvex::amortization::database {
namespace {

using namespace testing;

// 150 accounts over seven last names, added in turn: in last-name order the ties stand in
// the order the accounts were added.
class ListingContract : public ContractTest {
protected:
    static constexpr int kAccounts = 150;
    // Names cycle by i % 7, so account i gets kNames[i % 7]: Ward, adams and Baker go to 22
    // accounts each, the others to 21.
    const std::vector<std::string> kNames = {"Ward",  "adams", "Baker", "Cole",
                                             "Adams", "Young", "baker"};

    void SetUp() override {
        ContractTest::SetUp();
        // If the base SetUp skipped or failed, as without a server, nothing is added.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        for (int i = 0; i < kAccounts; ++i) {
            TAccountRec account;
            account.AccountNo = "A" + std::to_string(1000 + i);
            account.LastName = kNames[static_cast<std::size_t>(i) % kNames.size()];
            Db().AddAccount(account);
        }
    }
    // The numbers in last-name order, as worked out here: the names in capitals, then the
    // order added.
    std::vector<std::string> Expected() const {
        std::vector<int> order(kAccounts);
        for (int i = 0; i < kAccounts; ++i) {
            order[static_cast<std::size_t>(i)] = i;
        }
        // Upper-casing makes "adams" and "Adams" one name, so those 43 accounts come first.
        const auto upper = [this](int i) {
            std::string name = kNames[static_cast<std::size_t>(i) % kNames.size()];
            std::transform(name.begin(), name.end(), name.begin(), ::toupper);
            return name;
        };
        // stable_sort keeps equal names in the order added, so the list starts A1001, A1004,
        // A1008, A1011.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return upper(a) < upper(b); });
        std::vector<std::string> numbers;
        for (const int i : order) {
            numbers.push_back("A" + std::to_string(1000 + i));
        }
        return numbers;
    }
    static std::vector<std::string> Numbers(const std::vector<Listed<TAccountRec>>& rows) {
        std::vector<std::string> numbers;
        for (const auto& row : rows) {
            numbers.push_back(row.row.AccountNo);
        }
        return numbers;
    }
};

TEST_P(ListingContract, PagesWalkTheWholeOrderEitherWayAndJumpToAnyPlace) {
    const std::vector<std::string> expected = Expected();
    const auto listing = Db().Accounts(AccountColumn::LastName);
    ASSERT_EQ(listing->Count(), static_cast<std::size_t>(kAccounts));

    std::vector<std::string> forward;
    std::optional<ListKey> after;
    // An empty key starts at the beginning, and each page continues after the last row's key until
    // a page comes back empty: here after nine pages of 16 and one of 6.
    for (auto page = listing->After(after, 16); !page.empty(); page = listing->After(after, 16)) {
        const auto numbers = Numbers(page);
        forward.insert(forward.end(), numbers.begin(), numbers.end());
        after = page.back().at;
    }
    EXPECT_EQ(forward, expected);

    std::vector<std::string> backward;
    std::optional<ListKey> before;
    for (auto page = listing->Before(before, 16); !page.empty();
         page = listing->Before(before, 16)) {
        const auto numbers = Numbers(page);
        // Pages come nearest the end first, so each goes in front of those already read.
        backward.insert(backward.begin(), numbers.begin(), numbers.end());
        before = page.front().at;
    }
    EXPECT_EQ(backward, expected);

    // The starts cover the first rows, both sides of 64, the last page, the last row and one past
    // the end; a page from 140 has only 10 rows and one from 150 has none.
    for (const std::size_t first : {0u, 1u, 63u, 64u, 140u, 149u, 150u}) {
        const auto page = Numbers(listing->From(first, 20));
        const auto end = std::min<std::size_t>(expected.size(), first + 20);
        EXPECT_EQ(page, std::vector<std::string>(expected.begin() + static_cast<long>(first),
                                                 expected.begin() + static_cast<long>(end)))
            << "from " << first;
    }
    for (const std::size_t at : {0u, 17u, 99u, 149u}) {
        // Find returns the row with its key, and Position turns that key back into the index in
        // the order.
        const auto found = listing->Find(expected[at]);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(listing->Position(found->at), at);
    }
    EXPECT_FALSE(listing->Find("B1").has_value());
}

// A key stays meaningful when its row is gone, and the grid's rows follow a refresh.
TEST_P(ListingContract, RowsAfterADeletedRowAndTheGridOverThem) {
    const std::vector<std::string> expected = Expected();
    const auto listing = Db().Accounts(AccountColumn::LastName);
    // The key is taken while its row still exists.
    const ListKey gone = listing->Find(expected[40])->at;
    ASSERT_EQ(Db().DeleteAccount(expected[40]), AccountDeletion::Deleted);
    // After and Before still work from the deleted row's key, and its position remains 40.
    EXPECT_EQ(Numbers(listing->After(gone, 2)),
              (std::vector<std::string>{expected[41], expected[42]}));
    EXPECT_EQ(Numbers(listing->Before(gone, 1)), std::vector<std::string>{expected[39]});
    EXPECT_EQ(listing->Position(gone), 40u);

    PagedRows<TAccountRec> rows(Db().Accounts(AccountColumn::LastName));
    ASSERT_EQ(rows.Count(), static_cast<std::size_t>(kAccounts - 1));
    // Read from the end back, from the middle on, then the start: every row as ordered.
    for (const std::size_t row : {148u, 100u, 64u, 63u, 0u, 65u, 130u}) {
        // Rows past the deleted 40th are one further on in expected: row 148 is expected[149].
        const std::size_t index = row < 40 ? row : row + 1;
        EXPECT_EQ(rows.At(row).AccountNo, expected[index]) << "row " << row;
    }
    const auto last = Db().Accounts(AccountColumn::LastName)->Find(expected[149]);
    EXPECT_EQ(rows.RowOf(last->at), 148u);
    // The deleted row's key has no row in the grid.
    EXPECT_EQ(rows.RowOf(gone), std::nullopt);
    Db().DeleteAccount(expected[0]);
    // Refresh picks up the deletion of A1001, so row 0 becomes A1004, the second Adams added.
    rows.Refresh();
    EXPECT_EQ(rows.Count(), static_cast<std::size_t>(kAccounts - 2));
    EXPECT_EQ(rows.At(0).AccountNo, expected[1]);
}

TEST_P(ListingContract, TheAccountListStaysAtItsEndsAndKeepsItsAccountAcrossOrders) {
    const std::vector<std::string> expected = Expected();
    AccountList list(Db());
    ASSERT_TRUE(list.First());
    EXPECT_EQ(list.Current()->AccountNo, expected.front());
    // Prior at the first account fails and leaves it current; Next at the last account does the
    // same.
    EXPECT_FALSE(list.Prior());
    EXPECT_EQ(list.Current()->AccountNo, expected.front());
    ASSERT_TRUE(list.Last());
    EXPECT_FALSE(list.Next());
    EXPECT_EQ(list.Current()->AccountNo, expected.back());
    ASSERT_TRUE(list.GoTo("a1010"));
    // Changing the order keeps A1010 current, and Next then follows account numbers.
    list.SetOrder(AccountColumn::AccountNo);
    EXPECT_EQ(list.Current()->AccountNo, "A1010");
    ASSERT_TRUE(list.Next());
    EXPECT_EQ(list.Current()->AccountNo, "A1011");
    // The current account deleted by another program: the one after it is current.
    Open()->DeleteAccount("A1011");
    EXPECT_EQ(list.Current()->AccountNo, "A1012");
}

TEST_P(ListingContract, LoansStandInTheOrderStored) {
    const std::string account = NewAccount("John", "Smith");
    // The numbers are saved out of numeric order; the listing keeps the order saved.
    for (const std::string number : {"7", "3", "12", "5"}) {
        Save(account, number, "n=3");
    }
    PagedRows<LoanSummary> rows(Db().Loans());
    ASSERT_EQ(rows.Count(), 4u);
    std::vector<std::string> numbers;
    for (std::size_t row = 0; row < rows.Count(); ++row) {
        numbers.push_back(rows.At(row).LoanNo);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"7", "3", "12", "5"}));
    LoanList list(Db());
    ASSERT_TRUE(list.Last());
    EXPECT_EQ(list.Current()->LoanNo, "5");
    ASSERT_TRUE(list.Prior());
    EXPECT_EQ(list.Current()->LoanNo, "12");
    // The list's current key locates the same loan in the grid, at row 2.
    EXPECT_EQ(rows.RowOf(list.CurrentKey()), 2u);
}

QV_ON_EVERY_DATABASE(ListingContract);

} // namespace
} // namespace quarvex::amortization::database
