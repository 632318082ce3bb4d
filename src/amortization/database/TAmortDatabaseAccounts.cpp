/*
 * Adds, updates, finds, lists and deletes records of the accounts table, looked up by the
 * account-number index tag. A new account is staged into a record outside any transaction. Then,
 * inside one change, a given number is checked against the tag, or a number is made from the
 * name's base and the suffixes already in use, and the change is committed. Writes run in a
 * Transaction from database_.Begin() and reads in a database_.Read() scope. RequireAccount and
 * UpdateAccount work with the number read back from the record rather than the one passed in.
 */
#include "amortization/database/AccountNumbering.h"
#include "amortization/database/AmortTables.h"
#include "amortization/database/DateFields.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/TAmortDatabase.h"
#include "platform/dbase/Cursor.h"

// The operations on accounts.
namespace quarvex::amortization::database {

// Collects the suffixes already in use under the name's base by walking the account-number tag
// from the first key with that prefix. Keys that AccountNumberSuffix does not accept are skipped.
// NextAccountSuffix then picks from the used list, and when it yields nothing RaiseNoFreeAccountNo
// is called with the base.
std::string TAmortDatabase::NumberForNewAccount(const TAccountRec& account) {
    const std::string base = AccountNumberBase(account.LastName, account.FirstName);
    std::vector<int> used;
    dbase::Cursor cursor(*accounts_, kAccountNoTag);
    // SeekPrefix and Next return false at the end of the tag, and the starts_with test ends the
    // walk at the first key past the prefix.
    for (bool more = cursor.SeekPrefix(base); more && cursor.Key().starts_with(base);
         more = cursor.Next()) {
        if (const auto suffix = AccountNumberSuffix(cursor.Key(), base)) {
            used.push_back(*suffix);
        }
    }
    const auto next = NextAccountSuffix(used);
    if (!next) {
        RaiseNoFreeAccountNo(base);
    }
    return AccountNumber(base, *next);
}

// Builds the record to append without touching the table: the number is checked for printable
// characters first, then the fields are filled and the stamp's date and time are written.
dbase::Record TAmortDatabase::StagedAccount(const TAccountRec& account,
                                            const RecordStamp& stamp) const {
    RequirePrintableNumber(account.AccountNo, "account");
    dbase::Record record = accounts_->NewRecord();
    accountColumns_->Fill(record, account);
    if (account.AccountNo.empty()) {
        AccountNumberBase(account.LastName, account.FirstName); // no base: code 300 before anything
    }
    record.SetDate(accountColumns_->recordDate, ToFieldDate(stamp.date));
    record.SetText(accountColumns_->recordTime, StampTimeText(stamp.secondOfDay));
    return record;
}

// Takes the caller's change, so the lookup for a free or duplicate number and the append are
// committed together. An empty number gets a generated one, and a given number already on the tag
// raises RaiseAccountNoInUse. Returns the number written.
std::string TAmortDatabase::AppendAccount(dbase::Transaction& change, const TAccountRec& account,
                                          dbase::Record record) {
    std::string number = account.AccountNo;
    if (number.empty()) {
        number = NumberForNewAccount(account);
    } else if (!accounts_->RecordsWithKey(kAccountNoTag, number).empty()) {
        RaiseAccountNoInUse(number);
    }
    // Set after Fill, so the generated number replaces whatever Fill wrote for the key.
    record.SetText(accountColumns_->accountNo, number);
    change.Append(*accounts_, record);
    return number;
}

std::string TAmortDatabase::AddAccount(const TAccountRec& account) {
    TAccountRec values = account;
    values.AccountNo = TrimmedKey(account.AccountNo);
    // Staging before Begin means a number or name that fails its checks raises without a
    // transaction being opened.
    const dbase::Record record = StagedAccount(values, Stamp());
    dbase::Transaction change = database_.Begin();
    std::string number = AppendAccount(change, values, record);
    change.Commit();
    return number;
}

void TAmortDatabase::UpdateAccount(const TAccountRec& account) {
    TAccountRec values = account;
    values.AccountNo = TrimmedKey(account.AccountNo);
    if (values.AccountNo.empty()) {
        RaiseAmortDBError(kAccountNoRequired);
    }
    // Fills a throwaway record before the change begins, so any error Fill raises on these values
    // comes before a transaction is opened.
    dbase::Record check = accounts_->NewRecord();
    accountColumns_->Fill(check, values);

    dbase::Transaction change = database_.Begin();
    const std::vector<dbase::RecNo> found =
        accounts_->RecordsWithKey(kAccountNoTag, values.AccountNo);
    if (found.empty()) {
        RaiseAccountNotFound(values.AccountNo);
    }
    dbase::Record record = accounts_->Read(found.front());
    values.AccountNo = record.Text(accountColumns_->accountNo); // the number as stored
    // Fill writes every field of values over the read record, the key included, which is why
    // values.AccountNo was first replaced with the stored text.
    accountColumns_->Fill(record, values);
    change.Replace(*accounts_, found.front(), record);
    change.Commit();
}

// Returns nullopt for a blank number as well as for one not on the tag; with several matches the
// first record number the tag gives is read.
std::optional<TAccountRec> TAmortDatabase::FindAccount(std::string_view accountNo) {
    const std::string number = TrimmedKey(accountNo);
    if (number.empty()) {
        return std::nullopt;
    }
    auto scope = database_.Read();
    const std::vector<dbase::RecNo> found = accounts_->RecordsWithKey(kAccountNoTag, number);
    if (found.empty()) {
        return std::nullopt;
    }
    return accountColumns_->Read(accounts_->Read(found.front()));
}

std::vector<TAccountRec> TAmortDatabase::AllAccounts() {
    auto scope = database_.Read();
    std::vector<TAccountRec> accounts;
    dbase::Cursor cursor(*accounts_, kAccountNoTag);
    for (bool more = cursor.First(); more; more = cursor.Next()) {
        accounts.push_back(accountColumns_->Read(cursor.Current()));
    }
    return accounts;
}

// Returns HasLoans while any link record carries the number, so an account with links stays;
// otherwise every record with the number is deleted in one commit.
AccountDeletion TAmortDatabase::DeleteAccount(std::string_view accountNo) {
    const std::string number = TrimmedKey(accountNo);
    if (number.empty()) {
        RaiseAmortDBError(kAccountNoRequired);
    }
    dbase::Transaction change = database_.Begin();
    const std::vector<dbase::RecNo> found = accounts_->RecordsWithKey(kAccountNoTag, number);
    if (found.empty()) {
        return AccountDeletion::NotFound;
    }
    if (!links_->RecordsWithKey(kAccountNoTag, number).empty()) {
        return AccountDeletion::HasLoans;
    }
    for (const dbase::RecNo record : found) {
        change.Delete(*accounts_, record);
    }
    change.Commit();
    return AccountDeletion::Deleted;
}

// Opens no scope of its own and runs inside the caller's change; returns the stored ACCOUNTNO text
// of the first match, which LinkLoan writes into the link.
std::string TAmortDatabase::RequireAccount(const std::string& accountNo) {
    const std::vector<dbase::RecNo> found = accounts_->RecordsWithKey(kAccountNoTag, accountNo);
    if (found.empty()) {
        RaiseAccountNotFound(accountNo);
    }
    return accounts_->Read(found.front()).Text(accountColumns_->accountNo);
}

} // namespace quarvex::amortization::database
