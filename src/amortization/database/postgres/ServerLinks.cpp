/*
 * Reads, adds, counts and removes the links between accounts and loans, each operation inside its
 * own connection_.Run call. Account numbers match without regard to case, while loan numbers must
 * match exactly. LinkLoan and RemoveLink run in a transaction that commits only after every check
 * has passed. RemoveLink keeps each loan with at least one link.
 */
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/LinkKeys.h"
#include "amortization/database/postgres/ServerScheduleDatabase.h"
#include "amortization/database/postgres/ServerValues.h"
#include "platform/postgres/TransactionGuard.h"

// The links of accounts and loans.
namespace quarvex::amortization::database::server {

std::vector<LinkedLoan> ServerScheduleDatabase::LinksOf(std::string_view accountNo) {
    const std::string number = TrimmedKey(accountNo);
    std::vector<LinkedLoan> linked;
    // A blank account number links to nothing, and no query is made.
    if (number.empty()) {
        return linked;
    }
    // The left join keeps links whose loan row is missing: their loan columns come back NULL and
    // n.id IS NOT NULL is false. Links come in the order they were added.
    const postgres::Result links = connection_.Run([&] {
        return connection_.Exec(
            R"(SELECT l.loan_no, l.account_no, l.is_primary, n.id IS NOT NULL, n.org_date, n.pv,
                      n.first_pmt_date, n.num_pmts, n.rate, n.pmt
               FROM loan_links l LEFT JOIN loans n ON n.loan_no = l.loan_no
               WHERE upper(l.account_no) = upper($1) ORDER BY l.id)",
            {number});
    });
    for (int row = 0; row < links.Rows(); ++row) {
        const FieldReader reader(links, row, links.Text(row, 0));
        LinkedLoan entry;
        entry.LoanNo = reader.Text(0);
        entry.AccountNo = reader.Text(1);
        entry.Primary = reader.Text(2);
        entry.LoanFound = reader.Flag(3);
        // Loan fields are read only for a found loan. For a missing one they keep LinkedLoan's
        // defaults.
        if (entry.LoanFound) {
            entry.OrigDate = reader.Date(4);
            entry.Principal = reader.Money(5);
            entry.FirstPmtDt = reader.Date(6);
            entry.NumPmts = reader.WholeIn(7, 0, 65535, "number of payments");
            entry.Rate = static_cast<double>(reader.Real(8));
            entry.Pmt = reader.Money(9);
        }
        linked.push_back(std::move(entry));
    }
    return linked;
}

void ServerScheduleDatabase::LinkLoan(std::string_view accountNo, std::string_view loanNo) {
    const KeyPair keys = RequiredKeys(accountNo, loanNo);
    // The stamp is taken before the transaction and becomes the link's record date and time.
    const RecordStamp stamp = Stamp();
    connection_.Run([&] {
        postgres::TransactionGuard transaction(connection_);
        // RequireAccount returns the account number as stored, so the link uses that spelling
        // whatever the case of accountNo.
        const std::string stored = RequireAccount(keys.accountNo);
        if (connection_.Exec("SELECT 1 FROM loans WHERE loan_no = $1", {keys.loanNo}).Rows() == 0) {
            RaiseLoanNotFound(keys.loanNo);
        }
        // InsertLink ignores a link that already exists, so linking the same pair twice is not an
        // error.
        InsertLink(stored, keys.loanNo, stamp);
        transaction.Commit();
    });
}

int ServerScheduleDatabase::CountOtherLinks(std::string_view accountNo, std::string_view loanNo) {
    const KeyPair keys = RequiredKeys(accountNo, loanNo);
    const postgres::Result count = connection_.Run([&] {
        return connection_.Exec("SELECT count(*) FROM loan_links "
                                "WHERE loan_no = $1 AND upper(account_no) <> upper($2)",
                                {keys.loanNo, keys.accountNo});
    });
    // Links to the given account, in any case, are left out. A loan linked to accounts A and B,
    // asked about A, gives 1.
    return static_cast<int>(count.Integer(0, 0));
}

bool ServerScheduleDatabase::RemoveLink(std::string_view accountNo, std::string_view loanNo) {
    const KeyPair keys = RequiredKeys(accountNo, loanNo);
    return connection_.Run([&] {
        postgres::TransactionGuard transaction(connection_);
        // The loan is locked first, so that two programs removing two of its links at once
        // never leave it without any.
        connection_.Exec("SELECT 1 FROM loans WHERE loan_no = $1 FOR UPDATE", {keys.loanNo});
        const postgres::Result counts = connection_.Exec(
            "SELECT count(*) FILTER (WHERE upper(account_no) = upper($2)), count(*) "
            "FROM loan_links WHERE loan_no = $1",
            {keys.loanNo, keys.accountNo});
        const std::int64_t mine = counts.Integer(0, 0);
        // Nothing is removed when the account has no link to the loan (mine is 0) or holds every
        // link. With links to A and B, removing A finds 1 of 2 and deletes it. With only A, it
        // finds 1 of 1 and returns false.
        if (mine == 0 || mine == counts.Integer(0, 1)) {
            return false;
        }
        connection_.Exec(
            "DELETE FROM loan_links WHERE loan_no = $1 AND upper(account_no) = upper($2)",
            {keys.loanNo, keys.accountNo});
        transaction.Commit();
        return true;
    });
}

} // namespace quarvex::amortization::database::server
