#pragma once

#include "amortization/database/AccountColumns.h"
#include "amortization/database/AmortDatabaseOptions.h"
#include "amortization/database/LoanColumns.h"
#include "amortization/database/RowColumns.h"
#include "amortization/database/ScheduleDatabase.h"
#include "platform/dbase/Database.h"
#include "platform/dbase/Transaction.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex::amortization::database {

// The schedule database of a data folder (ScheduleDatabase.h says what every schedule
// database does), in five dBASE tables (AmortTables.h). Opening creates the folder and any
// missing table, empty. A change holds the folder's lock from its first read to its commit,
// so that programs sharing the folder never mix their changes, and is journalled so that a
// crash, a kill or a full disk leaves the tables readable, the change made whole or not at
// all. A loan's version is its record as last written.
class TAmortDatabase : public ScheduleDatabase {
public:
    explicit TAmortDatabase(const std::filesystem::path& folder, AmortDatabaseOptions options = {});
    ~TAmortDatabase() override;
    TAmortDatabase(const TAmortDatabase&) = delete;
    TAmortDatabase& operator=(const TAmortDatabase&) = delete;

    const std::filesystem::path& Folder() const { return database_.Folder(); }
    std::string Location() const override;

    // --- ScheduleDatabase ---
    using ScheduleDatabase::CreateAccount;
    std::string AddAccount(const TAccountRec& account) override;
    void UpdateAccount(const TAccountRec& account) override;
    std::optional<TAccountRec> FindAccount(std::string_view accountNo) override;
    std::vector<TAccountRec> AllAccounts() override;
    AccountDeletion DeleteAccount(std::string_view accountNo) override;

    std::vector<LinkedLoan> LinksOf(std::string_view accountNo) override;
    void LinkLoan(std::string_view accountNo, std::string_view loanNo) override;
    int CountOtherLinks(std::string_view accountNo, std::string_view loanNo) override;
    bool RemoveLink(std::string_view accountNo, std::string_view loanNo) override;

    // Numbers some loan, link or row already has are passed over.
    std::string NewLoanNumber() override;
    std::string CreateLoan(std::string_view accountNo, const TLoanRec& loan) override;
    LoanVersion SaveLoan(std::string_view accountNo, const TLoanRec& loan,
                         const TAmortSchedule& schedule,
                         const std::optional<LoanVersion>& expected = std::nullopt) override;
    std::string SaveNewLoan(std::string_view accountNo, const TLoanRec& loan,
                            const TAmortSchedule& schedule) override;
    std::string SaveNewLoanOpeningAccount(const TAccountRec& account, const TLoanRec& loan,
                                          const TAmortSchedule& schedule) override;
    // Rows that are not numbered 0, 1, 2, ... in the order they were written (a row missing
    // or stored twice) are refused with EAmortDB 310 naming the row.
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

    // --- The tables themselves, for tests and benchmarks that fill them directly ---
    dbase::Database& Tables() { return database_; }
    dbase::Table& AccountsTable() { return *accounts_; }
    dbase::Table& LoansTable() { return *loans_; }
    dbase::Table& LinksTable() { return *links_; }
    dbase::Table& RowsTable() { return *rows_; }
    const AccountColumns& AccountFields() const { return *accountColumns_; }
    const LoanColumns& LoanFields() const { return *loanColumns_; }

private:
    // A loan converted and checked, ready to be written.
    struct StagedLoan {
        TLoanRec loan;
        std::vector<dbase::Record> rows;
    };

    RecordStamp Stamp() const;
    StagedLoan StageLoan(const TLoanRec& loan, const TAmortSchedule& schedule,
                         const RecordStamp& stamp) const;
    // Returns the loan record as written.
    dbase::Record WriteLoan(dbase::Transaction& change, const std::string& accountNo,
                            const StagedLoan& staged, const RecordStamp& stamp);
    std::string NextLoanNumber(dbase::Transaction& change);
    // The loan under a new number for the account; with openAccount, an account missing so
    // far is added in the same transaction.
    std::string SaveUnderNewNumber(const TAccountRec& account, bool openAccount,
                                   const TLoanRec& loan, const TAmortSchedule& schedule);
    // A new account checked and stamped, its number still to be given (AppendAccount).
    dbase::Record StagedAccount(const TAccountRec& account, const RecordStamp& stamp) const;
    // Appends the staged account under account.AccountNo, or a number made from its names
    // when that is empty (EAmortDB 308 for a number in use); returns the number.
    std::string AppendAccount(dbase::Transaction& change, const TAccountRec& account,
                              dbase::Record record);
    // The stored form of the account's number; EAmortDB 307 when there is no such account.
    std::string RequireAccount(const std::string& accountNo);
    std::vector<dbase::RecNo> LinkRecords(const std::string& accountNo, const std::string& loanNo);
    void AppendLink(dbase::Transaction& change, const std::string& accountNo,
                    const std::string& loanNo, const RecordStamp& stamp);
    std::string NumberForNewAccount(const TAccountRec& account);
    // The version of a loan record as read: its bytes' fingerprint and its stamp.
    LoanVersion VersionOfRecord(const dbase::Record& record) const;
    // EStaleLoan unless the loan stored under the staged number is at version `expected`.
    void RequireVersion(const std::string& loanNo, const LoanVersion& expected);
    friend class FolderImport;

    AmortDatabaseOptions options_;
    StampClock clock_;
    dbase::Database database_;
    dbase::Table* accounts_ = nullptr;
    dbase::Table* loans_ = nullptr;
    dbase::Table* links_ = nullptr;
    dbase::Table* rows_ = nullptr;
    dbase::Table* system_ = nullptr;
    std::optional<AccountColumns> accountColumns_;
    std::optional<LoanColumns> loanColumns_;
    std::optional<RowColumns> rowColumns_;
};

} // namespace quarvex::amortization::database
