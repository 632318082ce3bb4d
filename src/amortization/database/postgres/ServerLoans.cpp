/*
 * Creates, saves, loads, versions and deletes loans together with their schedule rows. Each public
 * operation runs its statements inside connection_.Run, most of them in a transaction that commits
 * last, with values staged or converted to parameters before the transaction opens. New loan
 * numbers come from NextLoanNumber in the same transaction that writes the loan. WriteLoan writes
 * the loan row, its schedule rows and its link together. A save may carry the version last read,
 * which is checked under a row lock before anything is written.
 */
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/StoredRows.h"
#include "amortization/database/postgres/ServerColumns.h"
#include "amortization/database/postgres/ServerScheduleDatabase.h"
#include "amortization/schedule/RunningTotals.h"
#include "platform/postgres/TransactionGuard.h"

// The operations on loans.
namespace quarvex::amortization::database::server {

namespace {

// The loan's version columns, after its others.
constexpr std::string_view kVersionColumns = "id, revision, extract(epoch from saved_at)";

std::string RequiredAccountNo(std::string_view accountNo) {
    const std::string account = TrimmedKey(accountNo);
    if (account.empty()) {
        // Raised when TrimmedKey leaves nothing of the account number.
        RaiseAmortDBError(kAccountNoRequired);
    }
    return account;
}

} // namespace

std::string ServerScheduleDatabase::NewLoanNumber() {
    return connection_.Run([&] {
        postgres::TransactionGuard transaction(connection_);
        // The counter's advance is committed at once, so this number is not issued again even if
        // no loan is ever saved under it.
        std::string number = NextLoanNumber();
        transaction.Commit();
        return number;
    });
}

std::string ServerScheduleDatabase::CreateLoan(std::string_view accountNo, const TLoanRec& loan) {
    const std::string account = RequiredAccountNo(accountNo);
    const RecordStamp stamp = Stamp();
    // Values are converted before the transaction opens, so a value that fails conversion raises
    // before any database work.
    const postgres::Params values = {RealText(loan.Points, "points of the loans"),
                                     MoneyText(loan.PV, "pv of the loans"), WholeText(loan.NumPmts),
                                     DateText(stamp.date), StampTimeText(stamp.secondOfDay)};
    return connection_.Run([&] {
        postgres::TransactionGuard transaction(connection_);
        const std::string stored = RequireAccount(account);
        const std::string number = NextLoanNumber();
        postgres::Params params = values;
        // The new number becomes $1, and the converted values follow as $2 to $6.
        params.insert(params.begin(), number);
        connection_.Exec("INSERT INTO loans (loan_no, points, pv, num_pmts, record_date, "
                         "record_time) VALUES ($1, $2, $3, $4, $5, $6)",
                         params);
        // The link uses the account's stored spelling and the same stamp as the loan row.
        InsertLink(stored, number, stamp);
        transaction.Commit();
        return number;
    });
}

LoanVersion ServerScheduleDatabase::SaveLoan(std::string_view accountNo, const TLoanRec& loan,
                                             const TAmortSchedule& schedule,
                                             const std::optional<LoanVersion>& expected) {
    const std::string account = RequiredAccountNo(accountNo);
    const std::string loanNo = TrimmedKey(loan.LoanNo);
    if (loanNo.empty()) {
        RaiseAmortDBError(kLoanNoRequired);
    }
    RequirePrintableNumber(loanNo, "loan");
    const StagedLoan staged = StageLoan(loan, schedule);
    return connection_.Run([&] {
        postgres::TransactionGuard transaction(connection_);
        const std::string stored = RequireAccount(account);
        if (expected) {
            // Locked until the commit: no other save comes between the test and the write.
            const postgres::Result now =
                connection_.Exec("SELECT " + std::string(kVersionColumns) +
                                     " FROM loans WHERE loan_no = $1 FOR UPDATE",
                                 {loanNo});
            // When the loan row is gone, the check is skipped and the save writes the loan again.
            // Without an expected version, any saved loan is simply overwritten.
            if (now.Rows() == 1) {
                const LoanVersion current = VersionOfRow(now, 0);
                if (!(current == *expected)) {
                    // Another save has changed the id or revision since the expected version was
                    // read. Nothing is written, and the commit below is never reached.
                    throw EStaleLoan(loanNo, current.savedAt);
                }
            }
        }
        // WriteLoan inserts or updates the row, replaces its schedule rows, ensures the link and
        // returns the new version.
        const LoanVersion written = WriteLoan(stored, loanNo, staged);
        transaction.Commit();
        return written;
    });
}

std::string ServerScheduleDatabase::SaveNewLoan(std::string_view accountNo, const TLoanRec& loan,
                                                const TAmortSchedule& schedule) {
    TAccountRec account;
    account.AccountNo = RequiredAccountNo(accountNo);
    // With no opening values, the account must already exist.
    return SaveUnderNewNumber(account, std::nullopt, loan, schedule);
}

std::string ServerScheduleDatabase::SaveNewLoanOpeningAccount(const TAccountRec& account,
                                                              const TLoanRec& loan,
                                                              const TAmortSchedule& schedule) {
    TAccountRec values = account;
    values.AccountNo = RequiredAccountNo(account.AccountNo);
    // StagedAccount gives the values for a new account, which are used only when no account of
    // that number exists yet.
    return SaveUnderNewNumber(values, StagedAccount(values), loan, schedule);
}

std::string
ServerScheduleDatabase::SaveUnderNewNumber(const TAccountRec& account,
                                           const std::optional<postgres::Params>& opening,
                                           const TLoanRec& loan, const TAmortSchedule& schedule) {
    TLoanRec provisional = loan;
    provisional.LoanNo = "1"; // checked as any number; the new one takes its place
    const StagedLoan staged = StageLoan(provisional, schedule);
    return connection_.Run([&] {
        postgres::TransactionGuard transaction(connection_);
        std::string stored;
        if (opening) {
            // Programs opening the same new account take turns until they commit: the second
            // finds the first one's account and saves its loan there.
            connection_.Exec("SELECT pg_advisory_xact_lock(7233, hashtext(upper($1)))",
                             {account.AccountNo});
            const postgres::Result found = connection_.Exec(
                "SELECT account_no FROM accounts WHERE upper(account_no) = upper($1)",
                {account.AccountNo});
            stored =
                found.Rows() > 0 ? std::string(found.Text(0, 0)) : InsertAccount(account, *opening);
        } else {
            stored = RequireAccount(account.AccountNo);
        }
        const std::string number = NextLoanNumber();
        // WriteLoan puts the new number in place of the provisional '1'. Its returned version is
        // not needed here.
        WriteLoan(stored, number, staged);
        transaction.Commit();
        return number;
    });
}

LoadedLoan ServerScheduleDatabase::ReadLoan(const std::string& loanNo) {
    const auto& columns = LoanColumnList();
    // Built once. The version columns follow the loan columns, so they start at index
    // columns.size().
    static const std::string selectLoan = "SELECT " + ColumnNames(columns) + ", " +
                                          std::string(kVersionColumns) +
                                          " FROM loans WHERE loan_no = $1";
    static const std::string selectRows =
        "SELECT " + ColumnNames(RowColumnList()) +
        " FROM schedule_rows WHERE loan_no = $1 ORDER BY position";
    // ReadLoan calls Exec directly, so the loan and its rows are read in the caller's transaction.
    const postgres::Result loan = connection_.Exec(selectLoan, {loanNo});
    if (loan.Rows() == 0) {
        RaiseLoanNotFound(loanNo);
    }
    LoadedLoan loaded;
    loaded.loan = ReadColumns(columns, FieldReader(loan, 0, loanNo), 0);
    loaded.version = VersionOfRow(loan, static_cast<int>(columns.size()));
    const postgres::Result rows = connection_.Exec(selectRows, {loanNo});
    std::vector<TTransRec>& list = loaded.schedule.Records();
    list.reserve(static_cast<std::size_t>(rows.Rows()));
    // Rows come in stored position order, which WriteLoan numbers from 0.
    for (int row = 0; row < rows.Rows(); ++row) {
        list.push_back(ReadColumns(RowColumnList(), FieldReader(rows, row, loanNo), 0));
    }
    RequireEveryRow(list, loanNo);
    // Running totals are not stored: they follow from the rows' own amounts.
    RebuildRunningTotals(list);
    return loaded;
}

LoadedLoan ServerScheduleDatabase::LoadLoan(std::string_view loanNo) {
    const std::string number = TrimmedKey(loanNo);
    if (number.empty()) {
        RaiseAmortDBError(kNoLoanSelected);
    }
    return connection_.Run([&] {
        // Both of ReadLoan's queries run in this one transaction, opened with kReadSnapshot.
        postgres::TransactionGuard snapshot(connection_, postgres::kReadSnapshot);
        LoadedLoan loaded = ReadLoan(number);
        snapshot.Commit();
        return loaded;
    });
}

std::optional<LoanVersion> ServerScheduleDatabase::VersionOf(std::string_view loanNo) {
    const postgres::Result found = connection_.Run([&] {
        return connection_.Exec("SELECT " + std::string(kVersionColumns) +
                                    " FROM loans WHERE loan_no = $1",
                                {TrimmedKey(loanNo)});
    });
    // An unknown number yields no version rather than an error.
    if (found.Rows() == 0) {
        return std::nullopt;
    }
    return VersionOfRow(found, 0);
}

void ServerScheduleDatabase::DeleteLoan(std::string_view loanNo) {
    const std::string number = TrimmedKey(loanNo);
    if (number.empty()) {
        RaiseAmortDBError(kLoanNoRequired);
    }
    // Its links and rows go with it (ON DELETE CASCADE), in the same statement.
    connection_.Run([&] { connection_.Exec("DELETE FROM loans WHERE loan_no = $1", {number}); });
}

std::optional<TLoanProperties> ServerScheduleDatabase::LoanProperties(std::string_view loanNo) {
    static const std::string select =
        "SELECT " + ColumnNames(PropertyColumnList()) + " FROM loans WHERE loan_no = $1";
    const std::string number = TrimmedKey(loanNo);
    const postgres::Result found =
        connection_.Run([&] { return connection_.Exec(select, {number}); });
    if (found.Rows() == 0) {
        return std::nullopt;
    }
    return ReadColumns(PropertyColumnList(), FieldReader(found, 0, number), 0);
}

void ServerScheduleDatabase::UpdateLoanProperties(std::string_view loanNo,
                                                  const TLoanProperties& properties) {
    const std::string number = TrimmedKey(loanNo);
    if (number.empty()) {
        RaiseAmortDBError(kLoanNoRequired);
    }
    postgres::Params params = {number};
    AppendValues(PropertyColumnList(), properties, "loans", params);
    // Placeholders start at $2 and follow PropertyColumnList order, matching AppendValues
    // appending after the number at $1. With columns a and b this gives 'UPDATE loans SET a = $2,
    // b = $3 WHERE loan_no = $1'.
    static const std::string update = [] {
        std::string sql = "UPDATE loans SET ";
        int at = 2;
        for (const auto& column : PropertyColumnList()) {
            sql += (at == 2 ? "" : ", ") + std::string(column.name) + " = $" + std::to_string(at);
            ++at;
        }
        return sql + " WHERE loan_no = $1";
    }();
    const postgres::Result updated =
        connection_.Run([&] { return connection_.Exec(update, params); });
    // If no row was updated, no loan has that number.
    if (updated.Affected() == 0) {
        RaiseLoanNotFound(number);
    }
}

} // namespace quarvex::amortization::database::server
