#pragma once

#include "amortization/database/AmortDatabaseOptions.h"
#include "amortization/database/ScheduleDatabase.h"
#include "platform/postgres/Connection.h"

#include <string>
#include <string_view>

namespace quarvex::amortization::database::server {

// The schedule database on a PostgreSQL server (ScheduleDatabase.h says what every schedule
// database does), for an office whose officers save and load at the same time. Opening
// connects (within the connect timeout, or EServerUnavailable naming the server) and makes or
// updates the tables (ServerSchema.h).
//
// Each operation is one statement or one transaction, its values always given apart from
// the statement. New loan numbers come from a counter row that a saving transaction holds
// until it commits, new account numbers are made under an advisory lock of their base, so
// numbers never collide. A loan's version is its row's identity and revision, which every
// save raises; saving over a loan whose revision moved since it was opened is refused with
// the moment of that save (EStaleLoan). A connection lost between operations is opened again
// by the next one (postgres::Connection::Run).
class ServerScheduleDatabase : public ScheduleDatabase {
public:
    explicit ServerScheduleDatabase(const std::string& connectionString,
                                    AmortDatabaseOptions options = {});
    ~ServerScheduleDatabase() override;

    std::string Location() const override;

    std::string AddAccount(const TAccountRec& account) override;
    void UpdateAccount(const TAccountRec& account) override;
    std::optional<TAccountRec> FindAccount(std::string_view accountNo) override;
    std::vector<TAccountRec> AllAccounts() override;
    AccountDeletion DeleteAccount(std::string_view accountNo) override;

    std::vector<LinkedLoan> LinksOf(std::string_view accountNo) override;
    void LinkLoan(std::string_view accountNo, std::string_view loanNo) override;
    int CountOtherLinks(std::string_view accountNo, std::string_view loanNo) override;
    bool RemoveLink(std::string_view accountNo, std::string_view loanNo) override;

    std::string NewLoanNumber() override;
    std::string CreateLoan(std::string_view accountNo, const TLoanRec& loan) override;
    LoanVersion SaveLoan(std::string_view accountNo, const TLoanRec& loan,
                         const TAmortSchedule& schedule,
                         const std::optional<LoanVersion>& expected = std::nullopt) override;
    std::string SaveNewLoan(std::string_view accountNo, const TLoanRec& loan,
                            const TAmortSchedule& schedule) override;
    std::string SaveNewLoanOpeningAccount(const TAccountRec& account, const TLoanRec& loan,
                                          const TAmortSchedule& schedule) override;
    LoadedLoan LoadLoan(std::string_view loanNo) override;
    std::optional<LoanVersion> VersionOf(std::string_view loanNo) override;
    void DeleteLoan(std::string_view loanNo) override;
    std::optional<TLoanProperties> LoanProperties(std::string_view loanNo) override;
    void UpdateLoanProperties(std::string_view loanNo, const TLoanProperties& properties) override;

    std::unique_ptr<Listing<TAccountRec>> Accounts(AccountColumn order) override;
    std::unique_ptr<Listing<LoanSummary>> Loans() override;
    std::vector<Listed<TAccountRec>> AccountsBeginningWith(AccountColumn column,
                                                           std::string_view prefix,
                                                           std::size_t limit) override;
    std::optional<Listed<LoanSummary>> FindLoan(const LoanCriterion& criterion,
                                                const std::optional<ListKey>& after) override;

    bool IsEmpty() override;
    std::int64_t LastLoanNumber() override;
    std::vector<StoredLink> AllLinks() override;
    StoredLoan ReadStoredLoan(std::string_view loanNo) override;
    std::unique_ptr<DatabaseImport> BeginImport() override;

    // The connection, for the listings and the import, which share it.
    postgres::Connection& Connection() { return connection_; }

private:
    friend class ServerImport;

    // A loan converted and checked, ready to be written under any number.
    struct StagedLoan {
        TLoanRec loan;
        postgres::Params values;            // LoanColumnList's, the number first
        std::vector<postgres::Params> rows; // RowColumnList's, per row
        RecordStamp saved;
    };

    RecordStamp Stamp() const;
    StagedLoan StageLoan(const TLoanRec& loan, const TAmortSchedule& schedule) const;
    // The stored form of the account's number, in a transaction; EAmortDB 307 when there is
    // no such account.
    std::string RequireAccount(const std::string& accountNo);
    // The next loan number, passing over numbers in use; the counter stays locked until the
    // transaction ends.
    std::string NextLoanNumber();
    // Writes the staged loan under `loanNo`, its rows and its link to the account; returns
    // the version now stored.
    LoanVersion WriteLoan(const std::string& accountNo, const std::string& loanNo,
                          const StagedLoan& staged);
    void InsertLink(const std::string& accountNo, const std::string& loanNo,
                    const RecordStamp& stamp);
    std::string NumberForNewAccount(const TAccountRec& account);
    // A new account checked and stamped, as the values of AccountColumnList, its number still
    // to be given (InsertAccount).
    postgres::Params StagedAccount(const TAccountRec& account) const;
    // Inserts the staged account, in a transaction, under account.AccountNo or a number made
    // from its names when that is empty (EAmortDB 308 for a number in use); returns the number.
    std::string InsertAccount(const TAccountRec& account, postgres::Params staged);
    // The loan under a new number for the account; with `opening` (StagedAccount), an account
    // missing so far is added in the same transaction.
    std::string SaveUnderNewNumber(const TAccountRec& account,
                                   const std::optional<postgres::Params>& opening,
                                   const TLoanRec& loan, const TAmortSchedule& schedule);
    LoadedLoan ReadLoan(const std::string& loanNo);

    AmortDatabaseOptions options_;
    postgres::Connection connection_;
};

// The version of a loan from a result's columns `first` to `first` + 2: its id, its revision
// and its saved_at in seconds since 1970.
LoanVersion VersionOfRow(const postgres::Result& result, int first);

} // namespace quarvex::amortization::database::server
