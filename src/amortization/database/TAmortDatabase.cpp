/*
 * Opens the five tables of a data folder and performs the schedule database's loan operations on
 * them. A change begins a transaction, reads what it needs, then appends, replaces or deletes
 * records through it, and nothing takes effect until Commit. Most saves stage the loan first,
 * converting and checking it into records before the transaction begins. Loan numbers come from
 * the counter in the system table through NextLoanNumber, within the caller's change. A loan's
 * rows are keyed by its number and replaced as a whole on every save.
 */
#include "amortization/database/TAmortDatabase.h"

#include "amortization/database/AmortTables.h"
#include "amortization/database/DateFields.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/StoredRows.h"
#include "amortization/schedule/RunningTotals.h"
#include "platform/dbase/Cursor.h"

#include <algorithm>
#include <iterator>
#include <system_error>

// Opening the tables, and the operations on loans. (TAmortDatabaseAccounts.cpp: accounts;
// TAmortDatabaseLinks.cpp: links.)
namespace quarvex::amortization::database {

namespace {

// The folder of the tables, made when missing; a folder that cannot be made fails when the
// tables are opened, with the table engine's message.
std::filesystem::path PreparedFolder(const std::filesystem::path& folder) {
    // An empty folder path means the current directory.
    std::filesystem::path path = folder.empty() ? std::filesystem::path(".") : folder;
    std::error_code ignored;
    // The error_code overload reports failure instead of throwing, and an existing folder is not
    // an error.
    std::filesystem::create_directories(path, ignored);
    return path;
}

AmortDatabaseOptions WithStampSource(AmortDatabaseOptions options) {
    if (!options.stamp) {
        options.stamp = SystemStamp;
    }
    return options;
}

// The table options keep the clock's address, so clock_ must outlive database_. It does, because
// it is a member declared before database_.
dbase::DatabaseOptions TableOptions(const AmortDatabaseOptions& options, const Clock& clock) {
    dbase::DatabaseOptions tables;
    tables.clock = &clock;
    tables.lockTimeout = options.lockTimeout;
    tables.writeStepHook = options.writeStepHook;
    return tables;
}

// A number no loan has yet when it is issued stays unique because a change holds the
// folder's lock from the moment it reads the counter until it commits.
constexpr std::string_view kProvisionalLoanNo = "1";

} // namespace

// Members initialise in declaration order, so options_ already has its stamp source filled in when
// clock_ and database_ are built from it.
TAmortDatabase::TAmortDatabase(const std::filesystem::path& folder, AmortDatabaseOptions options)
    : options_(WithStampSource(std::move(options))), clock_(options_.stamp),
      database_(PreparedFolder(folder), TableOptions(options_, clock_)) {
    accounts_ = &database_.Open(kAccountsFile, AccountsSchema());
    loans_ = &database_.Open(kLoansFile, LoansSchema());
    links_ = &database_.Open(kLinksFile, LinksSchema());
    rows_ = &database_.Open(kRowsFile, RowsSchema());
    system_ = &database_.Open(kSystemFile, SystemSchema());
    // The column maps are built from the fields of the tables as opened. They stay empty until
    // this point, after the tables exist.
    accountColumns_.emplace(accounts_->Fields());
    loanColumns_.emplace(loans_->Fields());
    rowColumns_.emplace(rows_->Fields());
}

TAmortDatabase::~TAmortDatabase() = default;

std::string TAmortDatabase::Location() const {
    return "the data folder " + Folder().string();
}

// WithStampSource guarantees options_.stamp is set, so this call always has a source.
RecordStamp TAmortDatabase::Stamp() const {
    return options_.stamp();
}

TAmortDatabase::StagedLoan TAmortDatabase::StageLoan(const TLoanRec& loan,
                                                     const TAmortSchedule& schedule,
                                                     const RecordStamp& stamp) const {
    StagedLoan staged;
    staged.loan = loan;
    // The trimmed number becomes the key of both the loan and every row. Without trimming, " 12"
    // and "12" would be stored under different keys.
    staged.loan.LoanNo = TrimmedKey(loan.LoanNo);
    // This record is filled only to have the loan's values checked, then dropped. WriteLoan fills
    // the stored record again instead, so that fields Fill does not set are kept.
    dbase::Record check = loans_->NewRecord();
    loanColumns_->Fill(check, staged.loan, stamp);
    staged.rows.reserve(schedule.Records().size());
    for (const TTransRec& row : schedule.Records()) {
        dbase::Record record = rows_->NewRecord();
        rowColumns_->Fill(record, staged.loan.LoanNo, row, stamp);
        staged.rows.push_back(std::move(record));
    }
    return staged;
}

dbase::Record TAmortDatabase::WriteLoan(dbase::Transaction& change, const std::string& accountNo,
                                        const StagedLoan& staged, const RecordStamp& stamp) {
    const std::string& number = staged.loan.LoanNo;
    // Only the first record under the number is used. With none, a new record is appended.
    const std::vector<dbase::RecNo> existing = loans_->RecordsWithKey(kLoanNoTag, number);
    // The property fields of the loan page stay as they are.
    dbase::Record record = existing.empty() ? loans_->NewRecord() : loans_->Read(existing.front());
    loanColumns_->Fill(record, staged.loan, stamp);
    if (existing.empty()) {
        change.Append(*loans_, record);
    } else {
        change.Replace(*loans_, existing.front(), record);
    }
    // Every old row is deleted before the staged rows are appended. A schedule that shrank from 12
    // rows to 10 therefore leaves no rows 10 and 11 behind.
    for (const dbase::RecNo old : rows_->RecordsWithKey(kLoanNoTag, number)) {
        change.Delete(*rows_, old);
    }
    for (const dbase::Record& row : staged.rows) {
        change.Append(*rows_, row);
    }
    // A link is added only when this account has none to the loan, so saving the same loan twice
    // makes no second link.
    if (LinkRecords(accountNo, number).empty()) {
        AppendLink(change, accountNo, number, stamp);
    }
    return record;
}

std::string TAmortDatabase::NextLoanNumber(dbase::Transaction& change) {
    const std::size_t lastLoanNo = system_->Fields().IndexOf("LASTLOANNO");
    dbase::RecNo counter = 0;
    std::int64_t last = 0;
    {
        dbase::Cursor cursor(*system_);
        if (cursor.First()) {
            counter = cursor.Number();
            // A missing counter value reads as 0, and the max below treats a negative one as 0, so
            // the first number given is 1.
            last = cursor.Current().Integer(lastLoanNo).value_or(0);
        }
    }
    // The counter may be behind the loans (a folder put together from copies, a loan saved
    // under a number typed in): a number in use is passed over, never given twice.
    std::int64_t next = std::max<std::int64_t>(last, 0) + 1;
    // A number counts as used when any of the three tables has a record keyed by it. Leftover rows
    // or links alone are enough to block it.
    const auto inUse = [&](const std::string& number) {
        return !loans_->RecordsWithKey(kLoanNoTag, number).empty() ||
               !links_->RecordsWithKey(kLoanNoTag, number).empty() ||
               !rows_->RecordsWithKey(kLoanNoTag, number).empty();
    };
    // Counter at 7, with loans 8 and 9 already stored: 8 and 9 are passed over, and 10 is written
    // back and returned.
    while (inUse(std::to_string(next))) {
        ++next;
    }
    // Counter 0 means the system table had no record yet, so one is appended rather than replaced.
    dbase::Record values = counter == 0 ? system_->NewRecord() : system_->Read(counter);
    // The counter is set to the number handed out, inside the caller's change, so it advances only
    // if that change commits.
    values.SetInteger(lastLoanNo, next);
    if (counter == 0) {
        change.Append(*system_, values);
    } else {
        change.Replace(*system_, counter, values);
    }
    return std::to_string(next);
}

// The counter change commits at once, in a change of its own. The number is used up even though no
// loan is written under it, and the next call gets a higher one.
std::string TAmortDatabase::NewLoanNumber() {
    dbase::Transaction change = database_.Begin();
    std::string number = NextLoanNumber(change);
    change.Commit();
    return number;
}

std::string TAmortDatabase::CreateLoan(std::string_view accountNo, const TLoanRec& loan) {
    const std::string account = TrimmedKey(accountNo);
    if (account.empty()) {
        RaiseAmortDBError(kAccountNoRequired);
    }
    const RecordStamp stamp = Stamp();
    // A bare loan is written with only points, present value, payment count and stamp set, and no
    // rows, under a fresh number linked to the account.
    dbase::Record record = loans_->NewRecord();
    const LoanColumns& fields = *loanColumns_;
    record.SetNumber(fields.points, loan.Points);
    record.SetNumber(fields.pv, loan.PV);
    record.SetInteger(fields.numPmts, loan.NumPmts);
    record.SetDate(fields.recordDate, ToFieldDate(stamp.date));
    record.SetText(fields.recordTime, StampTimeText(stamp.secondOfDay));

    dbase::Transaction change = database_.Begin();
    // The account is checked inside the change, and the link uses the account number in its stored
    // form.
    const std::string stored = RequireAccount(account);
    const std::string number = NextLoanNumber(change);
    record.SetText(fields.loanNo, number);
    change.Append(*loans_, record);
    AppendLink(change, stored, number, stamp);
    change.Commit();
    return number;
}

LoanVersion TAmortDatabase::SaveLoan(std::string_view accountNo, const TLoanRec& loan,
                                     const TAmortSchedule& schedule,
                                     const std::optional<LoanVersion>& expected) {
    const std::string account = TrimmedKey(accountNo);
    if (account.empty()) {
        RaiseAmortDBError(kAccountNoRequired);
    }
    if (TrimmedKey(loan.LoanNo).empty()) {
        RaiseAmortDBError(kLoanNoRequired);
    }
    RequirePrintableNumber(TrimmedKey(loan.LoanNo), "loan");
    const RecordStamp stamp = Stamp();
    // Staging runs before Begin, so a loan with bad values is refused before any change is opened.
    const StagedLoan staged = StageLoan(loan, schedule, stamp);
    dbase::Transaction change = database_.Begin();
    const std::string stored = RequireAccount(account);
    // With an expected version, the save is refused when the stored loan is no longer at that
    // version. Without one, whatever is stored is overwritten.
    if (expected) {
        RequireVersion(staged.loan.LoanNo, *expected);
    }
    const dbase::Record written = WriteLoan(change, stored, staged, stamp);
    change.Commit();
    // This version comes from the record as written. It is what the caller passes as expected on
    // its next save.
    return VersionOfRecord(written);
}

std::string TAmortDatabase::SaveNewLoan(std::string_view accountNo, const TLoanRec& loan,
                                        const TAmortSchedule& schedule) {
    TAccountRec account;
    account.AccountNo = TrimmedKey(accountNo);
    // The account must already exist, since openAccount is false. Any LoanNo in loan is replaced
    // by a new number.
    return SaveUnderNewNumber(account, false, loan, schedule);
}

std::string TAmortDatabase::SaveNewLoanOpeningAccount(const TAccountRec& account,
                                                      const TLoanRec& loan,
                                                      const TAmortSchedule& schedule) {
    TAccountRec values = account;
    values.AccountNo = TrimmedKey(account.AccountNo);
    // The account is added only when no account has its trimmed number. An existing one is used as
    // stored, not updated.
    return SaveUnderNewNumber(values, true, loan, schedule);
}

std::string TAmortDatabase::SaveUnderNewNumber(const TAccountRec& account, bool openAccount,
                                               const TLoanRec& loan,
                                               const TAmortSchedule& schedule) {
    if (account.AccountNo.empty()) {
        RaiseAmortDBError(kAccountNoRequired);
    }
    const RecordStamp stamp = Stamp();
    std::optional<dbase::Record> opening;
    if (openAccount) {
        opening = StagedAccount(account, stamp);
    }
    // The loan is staged under a placeholder number, so its values are checked before the real
    // number is known.
    TLoanRec provisional = loan;
    provisional.LoanNo = std::string(kProvisionalLoanNo);
    StagedLoan staged = StageLoan(provisional, schedule, stamp);
    dbase::Transaction change = database_.Begin();
    const bool missing = accounts_->RecordsWithKey(kAccountNoTag, account.AccountNo).empty();
    // Without openAccount, opening is empty, so a missing account fails in RequireAccount rather
    // than being added.
    const std::string stored = opening && missing ? AppendAccount(change, account, *opening)
                                                  : RequireAccount(account.AccountNo);
    // The number is taken inside the same change, so it is used up only if the loan commits.
    staged.loan.LoanNo = NextLoanNumber(change);
    // The rows were filled under the placeholder number and must be rekeyed; otherwise they would
    // be stored under loan 1.
    for (dbase::Record& row : staged.rows) {
        rowColumns_->SetLoanNo(row, staged.loan.LoanNo);
    }
    WriteLoan(change, stored, staged, stamp);
    change.Commit();
    return staged.loan.LoanNo;
}

LoadedLoan TAmortDatabase::LoadLoan(std::string_view loanNo) {
    const std::string number = TrimmedKey(loanNo);
    if (number.empty()) {
        RaiseAmortDBError(kNoLoanSelected);
    }
    auto scope = database_.Read();
    const std::vector<dbase::RecNo> found = loans_->RecordsWithKey(kLoanNoTag, number);
    if (found.empty()) {
        RaiseLoanNotFound(number);
    }
    LoadedLoan loaded;
    // Only the first loan record found under the number is read.
    const dbase::Record record = loans_->Read(found.front());
    loaded.loan = loanColumns_->Read(record);
    loaded.version = VersionOfRecord(record);
    const std::vector<dbase::RecNo> rows = rows_->RecordsWithKey(kLoanNoTag, number);
    std::vector<TTransRec>& list = loaded.schedule.Records();
    list.reserve(rows.size());
    // Rows are kept in the order RecordsWithKey returns them, and RequireEveryRow then demands
    // that order be 0, 1, 2, ...
    for (const dbase::RecNo row : rows) {
        list.push_back(rowColumns_->Read(rows_->Read(row), number));
    }
    RequireEveryRow(list, number);
    // Running totals are not stored: they follow from the rows' own amounts.
    RebuildRunningTotals(list);
    return loaded;
}

void TAmortDatabase::DeleteLoan(std::string_view loanNo) {
    const std::string number = TrimmedKey(loanNo);
    if (number.empty()) {
        RaiseAmortDBError(kLoanNoRequired);
    }
    dbase::Transaction change = database_.Begin();
    // In one change, this deletes the loan record, every account's link to it and all its rows. A
    // number with no records commits an empty change.
    for (dbase::Table* table : {loans_, links_, rows_}) {
        for (const dbase::RecNo record : table->RecordsWithKey(kLoanNoTag, number)) {
            change.Delete(*table, record);
        }
    }
    change.Commit();
}

std::optional<TLoanProperties> TAmortDatabase::LoanProperties(std::string_view loanNo) {
    auto scope = database_.Read();
    // Unlike LoadLoan, an unknown or blank number gives no value rather than an error.
    const std::vector<dbase::RecNo> found = loans_->RecordsWithKey(kLoanNoTag, TrimmedKey(loanNo));
    if (found.empty()) {
        return std::nullopt;
    }
    return loanColumns_->ReadProperties(loans_->Read(found.front()));
}

void TAmortDatabase::UpdateLoanProperties(std::string_view loanNo,
                                          const TLoanProperties& properties) {
    const std::string number = TrimmedKey(loanNo);
    if (number.empty()) {
        RaiseAmortDBError(kLoanNoRequired);
    }
    dbase::Record check = loans_->NewRecord();
    // The properties are filled into a throwaway record first, so bad values are refused before
    // the change begins.
    loanColumns_->FillProperties(check, properties);
    dbase::Transaction change = database_.Begin();
    const std::vector<dbase::RecNo> found = loans_->RecordsWithKey(kLoanNoTag, number);
    if (found.empty()) {
        RaiseLoanNotFound(number);
    }
    dbase::Record record = loans_->Read(found.front());
    // Starting from the stored record keeps the loan's calculation fields as they were; only the
    // property fields are filled.
    loanColumns_->FillProperties(record, properties);
    change.Replace(*loans_, found.front(), record);
    change.Commit();
}

} // namespace quarvex::amortization::database
