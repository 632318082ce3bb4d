#pragma once

#include "amortization/database/AccountOrder.h"
#include "amortization/database/Listing.h"
#include "amortization/database/LoanSearch.h"
#include "amortization/database/LoanSummary.h"
#include "amortization/database/RecordStamp.h"
#include "amortization/database/StoredLoan.h"
#include "amortization/database/TAccountRec.h"
#include "amortization/database/TLoanProperties.h"
#include "amortization/database/TLoanRec.h"
#include "amortization/schedule/TAmortSchedule.h"
#include "framework/settings/AccountDetails.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex::amortization::database {

// A loan linked to an account, as the loan page lists it: the link, and six values looked up
// from the loan (absent when the loan record is missing).
struct LinkedLoan {
    std::string LoanNo;
    std::string AccountNo;
    std::string Primary;
    bool LoanFound = false;
    dates::DayNumber OrigDate = dates::kNoDate;
    double Principal = 0;
    dates::DayNumber FirstPmtDt = dates::kNoDate;
    std::int64_t NumPmts = 0;
    double Rate = 0;
    double Pmt = 0;
};

// A loan and its rows as loaded: the rows in the order they were written (row 0 first), with
// their running totals worked out from their amounts (the tables do not keep them), and the
// version of the loan that was read.
struct LoadedLoan {
    TLoanRec loan;
    TAmortSchedule schedule;
    LoanVersion version;
};

enum class AccountDeletion {
    Deleted,
    HasLoans, // the account still has links: nothing was deleted
    NotFound,
};

// The schedule database: accounts (borrowers) and loans linked many to many, the loans'
// schedule rows, and the loan counter. Two kinds keep it: the dBASE tables of a data folder
// (TAmortDatabase, one desk) and a PostgreSQL server (an office's officers at once); the
// windows and commands above see only this interface (OpenScheduleDatabase.h opens one).
//
// Every change is one transaction that takes effect entirely or not at all, whatever happens
// during it (an error, a lost connection, a crash, a kill): a save leaves the old loan with
// its old rows or the new loan with all its new rows, never a mix. Values are converted and
// checked before anything is written. Account and loan numbers are compared exactly, without
// the blanks around them (account numbers without regard to case): loan "1" is never loan
// "10". New account and loan numbers never collide, however many programs save at once.
class ScheduleDatabase {
public:
    virtual ~ScheduleDatabase() = default;

    // Where it is, for messages: "the data folder /home/ann/Data/", "the PostgreSQL server
    // db.office.lan:5432/quarvex".
    virtual std::string Location() const = 0;

    // --- Accounts ---

    // "New account" from the account details: an account with the details' names, address
    // and phones, numbered from its names (EAmortDB 300 when they give no base). Returns its
    // number.
    std::string CreateAccount(const framework::TAccountDetails& details);
    // Adds an account. An empty AccountNo is generated from the names ("SMIJOH001", one more
    // than the highest suffix in use for that base); a given one must be free (EAmortDB 308).
    // RECORDDATE and RECORDTIME are set now. Returns the number.
    virtual std::string AddAccount(const TAccountRec& account) = 0;
    // Writes the fields of the account with account.AccountNo (EAmortDB 307 when there is
    // none); its number and stamp stay.
    virtual void UpdateAccount(const TAccountRec& account) = 0;
    virtual std::optional<TAccountRec> FindAccount(std::string_view accountNo) = 0;
    // Every account, in account-number order.
    virtual std::vector<TAccountRec> AllAccounts() = 0;
    // Deletes the account unless it still has loans linked to it.
    virtual AccountDeletion DeleteAccount(std::string_view accountNo) = 0;

    // --- Links ---

    // The loans linked to the account, in the order the links were made.
    virtual std::vector<LinkedLoan> LinksOf(std::string_view accountNo) = 0;
    // Links the loan to the account unless they are linked already. Both must exist (EAmortDB
    // 307, 306).
    virtual void LinkLoan(std::string_view accountNo, std::string_view loanNo) = 0;
    // How many accounts other than this one the loan is linked to.
    virtual int CountOtherLinks(std::string_view accountNo, std::string_view loanNo) = 0;
    // "Remove Linked Loan": removes the link when the loan has other links and returns true;
    // false, changing nothing, when it is the loan's only link (a loan never loses its last
    // account this way).
    virtual bool RemoveLink(std::string_view accountNo, std::string_view loanNo) = 0;

    // --- Loans ---

    // Issues the next loan number ("1" first): one more than the last one issued, passing
    // over numbers some loan already has.
    virtual std::string NewLoanNumber() = 0;
    // "New Loan": a new number, a loan record with it and the loan's amount, number of
    // payments and points, linked to the account; all at once. Returns the number.
    virtual std::string CreateLoan(std::string_view accountNo, const TLoanRec& loan) = 0;
    // Saves the loan under loan.LoanNo with all its rows and links it to the account, all or
    // nothing: the loan record's calculation fields and stamp are written (its property
    // fields stay; a missing record is added), every stored row of the loan is replaced by
    // the schedule's rows from row 0 on. With `expected`, the version of the loan the caller
    // opened, a loan saved again since then is not overwritten: EStaleLoan says when it was
    // saved, and nothing is written. EAmortDB 300 without an account number, 301 without a
    // loan number, 307 for an account that does not exist, 302/303/304 for a row's due,
    // penalty or transaction date that cannot be stored; codec::ENotStorable for any other
    // value that cannot be. Returns the version now stored.
    virtual LoanVersion SaveLoan(std::string_view accountNo, const TLoanRec& loan,
                                 const TAmortSchedule& schedule,
                                 const std::optional<LoanVersion>& expected = std::nullopt) = 0;
    // SaveLoan under a new loan number (NewLoanNumber), in the same transaction. Returns the
    // number.
    virtual std::string SaveNewLoan(std::string_view accountNo, const TLoanRec& loan,
                                    const TAmortSchedule& schedule) = 0;
    // SaveNewLoan for account.AccountNo, adding the account first (as AddAccount would, with
    // the fields given) when no account has that number yet: the new account and its loan
    // are one change, so that either both appear or neither does. Returns the loan number.
    virtual std::string SaveNewLoanOpeningAccount(const TAccountRec& account, const TLoanRec& loan,
                                                  const TAmortSchedule& schedule) = 0;
    // The loan and its rows as one consistent state. EAmortDB 305 for an empty number, 306
    // for a loan that does not exist, 310 for a stored value no calculation can take and for
    // rows that are not numbered 0, 1, 2, ... in the order they were written (a row missing
    // or stored twice, named in the message).
    virtual LoadedLoan LoadLoan(std::string_view loanNo) = 0;
    // The version of the loan as stored now; nullopt when there is no such loan.
    virtual std::optional<LoanVersion> VersionOf(std::string_view loanNo) = 0;
    // Deletes the loan record, every link of the loan (with every account) and all its rows.
    virtual void DeleteLoan(std::string_view loanNo) = 0;

    virtual std::optional<TLoanProperties> LoanProperties(std::string_view loanNo) = 0;
    // Writes the property fields of the loan (EAmortDB 306 when there is none).
    virtual void UpdateLoanProperties(std::string_view loanNo,
                                      const TLoanProperties& properties) = 0;

    // --- Listings, read a page at a time (Listing.h) ---

    // The accounts in the order of a column: the column in capitals, then the order they
    // were added in.
    virtual std::unique_ptr<Listing<TAccountRec>> Accounts(AccountColumn order) = 0;
    // Every loan, in the order they were stored.
    virtual std::unique_ptr<Listing<LoanSummary>> Loans() = 0;
    // Up to `limit` accounts whose column begins with `prefix` (compared in capitals), in
    // the column's order; none for a prefix no account can hold.
    virtual std::vector<Listed<TAccountRec>>
    AccountsBeginningWith(AccountColumn column, std::string_view prefix, std::size_t limit) = 0;
    // The first loan after `after` (from the top when nullopt), in the order they were
    // stored, that satisfies the search; nullopt when none does.
    virtual std::optional<Listed<LoanSummary>> FindLoan(const LoanCriterion& criterion,
                                                        const std::optional<ListKey>& after) = 0;

    // --- Copying a whole database (db copy) ---

    // Whether it holds no account, loan or link.
    virtual bool IsEmpty() = 0;
    // The last loan number issued.
    virtual std::int64_t LastLoanNumber() = 0;
    // Every link with its stamp, in the order they were made.
    virtual std::vector<StoredLink> AllLinks() = 0;
    // A loan with its properties, stamp and rows.
    virtual StoredLoan ReadStoredLoan(std::string_view loanNo) = 0;
    // Fills an empty database as one change (DatabaseImport below).
    virtual std::unique_ptr<DatabaseImport> BeginImport() = 0;

protected:
    ScheduleDatabase() = default;
};

} // namespace quarvex::amortization::database
