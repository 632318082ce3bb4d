/*
 * Keeps the accounts table. It adds an account with a number either given or made from the names,
 * updates every field except the number and the stamp, finds one account, lists all of them, and
 * deletes one that no loan link names. Account numbers are matched without regard to case, through
 * upper() on both sides, while links and deletes use the stored spelling. AddAccount stages and
 * checks the values before it opens a transaction. InsertAccount then picks or checks the number
 * inside that transaction, so the advisory lock taken by NumberForNewAccount lasts until the
 * commit.
 */
#include "amortization/database/AccountNumbering.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/postgres/ServerColumns.h"
#include "amortization/database/postgres/ServerScheduleDatabase.h"
#include "platform/postgres/PgErrors.h"
#include "platform/postgres/TransactionGuard.h"

// The operations on accounts.
namespace quarvex::amortization::database::server {

namespace {

// Built once, on the first call, from the account column list, so the columns come back in that
// list's order and ReadAccount can read them from position 0.
const std::string& AccountSelect() {
    static const std::string select =
        "SELECT " + ColumnNames(AccountColumnList()) + " FROM accounts";
    return select;
}

// Fills a record from one row of AccountSelect's result, with list column i taken from result
// column i.
TAccountRec ReadAccount(const postgres::Result& result, int row) {
    return ReadColumns(AccountColumnList(), FieldReader(result, row, {}), 0);
}

// The columns an update writes: all but the number and the stamp, which stay.
constexpr std::size_t kFirstWritten = 1;
// In AccountColumnList, position 0 is account_no and positions 16 and 17 are the record date and
// time, so positions 1 through 15 run from first_name to comment.
constexpr std::size_t kLastWritten = 15;

} // namespace

// Must run inside a transaction, because the advisory lock is released only when that transaction
// ends. Until then, another program numbering the same base waits at the lock instead of choosing
// the same suffix.
std::string ServerScheduleDatabase::NumberForNewAccount(const TAccountRec& account) {
    const std::string base = AccountNumberBase(account.LastName, account.FirstName);
    // Programs numbering accounts of the same base take turns until they commit.
    connection_.Exec("SELECT pg_advisory_xact_lock(7232, hashtext($1))", {base});
    // Finds every stored number that begins with the base, in any case; the C collation keeps the
    // comparison bytewise.
    const postgres::Result numbers = connection_.Exec(R"(SELECT account_no FROM accounts
                            WHERE upper(account_no) COLLATE "C" LIKE upper($1))",
                                                      {BeginningWithPattern(base)});
    std::vector<int> used;
    for (int row = 0; row < numbers.Rows(); ++row) {
        // Numbers that AccountNumberSuffix cannot split into this base and a suffix are left out
        // of `used`.
        if (const auto suffix = AccountNumberSuffix(numbers.Text(row, 0), base)) {
            used.push_back(*suffix);
        }
    }
    // When NextAccountSuffix finds no free suffix among those in use, the base can take no more
    // accounts and the call is refused.
    const auto next = NextAccountSuffix(used);
    if (!next) {
        RaiseNoFreeAccountNo(base);
    }
    return AccountNumber(base, *next);
}

// Checks and stamps the values once, before any statement runs. The copy gets the record date and
// time from Stamp(), and every column becomes a parameter in AccountColumnList's order, the number
// first.
postgres::Params ServerScheduleDatabase::StagedAccount(const TAccountRec& account) const {
    TAccountRec values = account;
    RequirePrintableNumber(values.AccountNo, "account");
    // The result is dropped; only the refusal matters, since the number itself is made later in
    // InsertAccount.
    if (values.AccountNo.empty()) {
        AccountNumberBase(values.LastName, values.FirstName); // no base: code 300 before anything
    }
    const RecordStamp stamp = Stamp();
    values.RecordDate = stamp.date;
    values.RecordTime = StampTimeText(stamp.secondOfDay);
    postgres::Params params;
    AppendValues(AccountColumnList(), values, "accounts", params);
    return params;
}

// Must be called inside the caller's transaction. `staged` is taken by value, so the number
// written into its first parameter does not reach the caller's copy.
std::string ServerScheduleDatabase::InsertAccount(const TAccountRec& account,
                                                  postgres::Params staged) {
    static const std::string insert = "INSERT INTO accounts (" + ColumnNames(AccountColumnList()) +
                                      ") VALUES (" + Placeholders(AccountColumnList(), 1) + ")";
    std::string number = account.AccountNo;
    // An empty number is made from the names. A given number is refused when any stored number
    // equals it regardless of case, for example 'abc1' against a stored 'ABC1'.
    if (number.empty()) {
        number = NumberForNewAccount(account);
    } else if (connection_
                   .Exec("SELECT 1 FROM accounts WHERE upper(account_no) = upper($1)", {number})
                   .Rows() > 0) {
        RaiseAccountNoInUse(number);
    }
    // Position 0 is account_no, so the chosen or given number replaces the value StagedAccount put
    // there.
    staged.front() = number;
    try {
        connection_.Exec(insert, staged);
    } catch (const postgres::EServerError& error) {
        if (error.SqlState() == postgres::kUniqueViolation) {
            RaiseAccountNoInUse(number); // another program took it meanwhile
        }
        throw;
    }
    return number;
}

// Returns the number stored, which is the made one when the record came without a number. The
// lambda hands InsertAccount its own copy of `staged`, so whenever Run calls it, it starts from
// the same staged values.
std::string ServerScheduleDatabase::AddAccount(const TAccountRec& account) {
    TAccountRec values = account;
    values.AccountNo = TrimmedKey(account.AccountNo);
    const postgres::Params staged = StagedAccount(values);
    return connection_.Run([&] {
        postgres::TransactionGuard transaction(connection_);
        std::string number = InsertAccount(values, staged);
        transaction.Commit();
        return number;
    });
}

// Writes columns 1 to 15 of the row whose number matches without regard to case; the stored
// spelling of the number and the record stamp stay as they are.
void ServerScheduleDatabase::UpdateAccount(const TAccountRec& account) {
    TAccountRec values = account;
    values.AccountNo = TrimmedKey(account.AccountNo);
    if (values.AccountNo.empty()) {
        RaiseAmortDBError(kAccountNoRequired);
    }
    postgres::Params all;
    AppendValues(AccountColumnList(), values, "accounts", all);
    // Keeps the first 16 values, positions 0 to 15. $1 is the number for the WHERE clause and
    // column i gets $(i+1); for example, comment at position 15 is set from $16, and the stamp
    // values are dropped.
    postgres::Params params(all.begin(), all.begin() + kLastWritten + 1);
    static const std::string update = [] {
        std::string sql = "UPDATE accounts SET ";
        for (std::size_t i = kFirstWritten; i <= kLastWritten; ++i) {
            sql += (i == kFirstWritten ? "" : ", ") + std::string(AccountColumnList()[i].name) +
                   " = $" + std::to_string(i + 1);
        }
        return sql + " WHERE upper(account_no) = upper($1)";
    }();
    const postgres::Result updated =
        connection_.Run([&] { return connection_.Exec(update, params); });
    // No row matched the number.
    if (updated.Affected() == 0) {
        RaiseAccountNotFound(values.AccountNo);
    }
}

// A blank number finds nothing, without a query; otherwise the first row matching regardless of
// case is read.
std::optional<TAccountRec> ServerScheduleDatabase::FindAccount(std::string_view accountNo) {
    const std::string number = TrimmedKey(accountNo);
    if (number.empty()) {
        return std::nullopt;
    }
    const postgres::Result found = connection_.Run([&] {
        return connection_.Exec(AccountSelect() + " WHERE upper(account_no) = upper($1)", {number});
    });
    if (found.Rows() == 0) {
        return std::nullopt;
    }
    return ReadAccount(found, 0);
}

std::vector<TAccountRec> ServerScheduleDatabase::AllAccounts() {
    const postgres::Result all = connection_.Run([&] {
        // Sorted bytewise without regard to case, with id deciding between numbers that differ
        // only in case.
        return connection_.Exec(AccountSelect() + R"( ORDER BY upper(account_no) COLLATE "C", id)");
    });
    std::vector<TAccountRec> accounts;
    accounts.reserve(static_cast<std::size_t>(all.Rows()));
    for (int row = 0; row < all.Rows(); ++row) {
        accounts.push_back(ReadAccount(all, row));
    }
    return accounts;
}

// Runs in one transaction, which commits only on Deleted; NotFound and HasLoans return without
// committing.
AccountDeletion ServerScheduleDatabase::DeleteAccount(std::string_view accountNo) {
    const std::string number = TrimmedKey(accountNo);
    if (number.empty()) {
        RaiseAmortDBError(kAccountNoRequired);
    }
    return connection_.Run([&] {
        postgres::TransactionGuard transaction(connection_);
        // FOR UPDATE locks the account row until the transaction ends, so the row cannot change
        // between the link check and the delete.
        const postgres::Result found = connection_.Exec(
            "SELECT account_no FROM accounts WHERE upper(account_no) = upper($1) FOR UPDATE",
            {number});
        if (found.Rows() == 0) {
            return AccountDeletion::NotFound;
        }
        // Uses the number as stored, case included, since loan_links and the delete compare it
        // exactly.
        const std::string stored(found.Text(0, 0));
        if (connection_.Exec("SELECT 1 FROM loan_links WHERE account_no = $1 LIMIT 1", {stored})
                .Rows() > 0) {
            return AccountDeletion::HasLoans;
        }
        connection_.Exec("DELETE FROM accounts WHERE account_no = $1", {stored});
        transaction.Commit();
        return AccountDeletion::Deleted;
    });
}

} // namespace quarvex::amortization::database::server
