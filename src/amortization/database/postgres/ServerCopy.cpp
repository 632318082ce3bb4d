/*
 * Moves a whole database in and out of the server. The reading side tells whether the tables are
 * empty, gives the loan counter and every link, and reads one loan with its properties, stamp and
 * schedule. The writing side is ServerImport: it opens one transaction when made, refuses a
 * database that already holds accounts or loans, and gathers each table's lines as COPY text.
 * Loans and their schedule rows are sent whenever the rows reach 8 MiB. Commit sends what is left
 * (accounts first, then loans and rows, then links), sets the loan counter, and only then commits.
 */
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/postgres/ServerColumns.h"
#include "amortization/database/postgres/ServerScheduleDatabase.h"
#include "platform/postgres/CopyText.h"
#include "platform/postgres/TransactionGuard.h"

// Copying the whole database in and out (db copy).
namespace quarvex::amortization::database::server {

namespace {

// Rows gathered for COPY before they are sent, so that a large copy needs little memory.
constexpr std::size_t kCopyBatchBytes = 8 << 20;

// Turns the parameters into one COPY line, one field each in order, and adds it to the end of
// `data`.
void AppendLine(const postgres::Params& values, std::string& data) {
    postgres::CopyLine line;
    for (const std::optional<std::string>& value : values) {
        line.Field(value);
    }
    line.EndInto(data);
}

} // namespace

// True only when accounts, loans and loan_links all have no rows.
bool ServerScheduleDatabase::IsEmpty() {
    const postgres::Result empty = connection_.Run([&] {
        return connection_.Exec("SELECT NOT EXISTS (SELECT 1 FROM accounts) AND "
                                "NOT EXISTS (SELECT 1 FROM loans) AND "
                                "NOT EXISTS (SELECT 1 FROM loan_links)");
    });
    return empty.Boolean(0, 0);
}

// Gives 0 when loan_counter has no row, through coalesce.
std::int64_t ServerScheduleDatabase::LastLoanNumber() {
    const postgres::Result counter = connection_.Run([&] {
        return connection_.Exec("SELECT coalesce(max(last_loan_no), 0) FROM loan_counter");
    });
    return counter.Integer(0, 0);
}

std::vector<StoredLink> ServerScheduleDatabase::AllLinks() {
    const postgres::Result links = connection_.Run([&] {
        return connection_.Exec("SELECT account_no, loan_no, is_primary, user_id, record_date, "
                                "record_time FROM loan_links ORDER BY id");
    });
    std::vector<StoredLink> all;
    for (int row = 0; row < links.Rows(); ++row) {
        // Links are read in id order; each reader is given the row's loan number, from column 1.
        const FieldReader reader(links, row, links.Text(row, 1));
        all.push_back(StoredLink{reader.Text(0), reader.Text(1), reader.Text(2), reader.Text(3),
                                 RecordStamp{reader.Date(4), StampSecondOf(reader.Text(5))}});
    }
    return all;
}

// Reads the loan and its extra columns under one read snapshot, so the schedule, properties and
// stamp all come from the same state of the tables.
StoredLoan ServerScheduleDatabase::ReadStoredLoan(std::string_view loanNo) {
    const std::string number = TrimmedKey(loanNo);
    static const std::string select = "SELECT " + ColumnNames(PropertyColumnList()) +
                                      ", record_date, record_time FROM loans WHERE loan_no = $1";
    return connection_.Run([&] {
        postgres::TransactionGuard snapshot(connection_, postgres::kReadSnapshot);
        LoadedLoan loaded = ReadLoan(number);
        const postgres::Result more = connection_.Exec(select, {number});
        const FieldReader reader(more, 0, number);
        // The stamp follows the property columns: with nine of them, record_date is column 9 and
        // record_time column 10.
        const int stamp = static_cast<int>(PropertyColumnList().size());
        StoredLoan stored;
        stored.loan = std::move(loaded.loan);
        stored.properties = ReadColumns(PropertyColumnList(), reader, 0);
        stored.saved = RecordStamp{reader.Date(stamp), StampSecondOf(reader.Text(stamp + 1))};
        stored.schedule = std::move(loaded.schedule);
        snapshot.Commit();
        return stored;
    });
}

// An import into the server's tables: one transaction, the rows sent with COPY in batches.
class ServerImport : public DatabaseImport {
public:
    // The transaction is made inside Run and kept open in transaction_ across every Add call until
    // Commit. Only accounts and loans are checked for emptiness here, not loan_links.
    explicit ServerImport(ServerScheduleDatabase& database)
        : database_(database), connection_(database.connection_) {
        connection_.Run([&] {
            transaction_.emplace(connection_);
            const postgres::Result empty =
                connection_.Exec("SELECT NOT EXISTS (SELECT 1 FROM accounts) AND "
                                 "NOT EXISTS (SELECT 1 FROM loans)");
            if (!empty.Boolean(0, 0)) {
                throw EAmortDB(kDatabaseNotEmpty,
                               "The copy goes into an empty database only, and " +
                                   database_.Location() + " already holds accounts or loans.");
            }
        });
    }

    // The record goes in as given, its own stamp included; the Number column trims the key when
    // writing.
    void AddAccount(const TAccountRec& account) override {
        if (TrimmedKey(account.AccountNo).empty()) {
            RaiseAmortDBError(kAccountNoRequired);
        }
        postgres::Params values;
        AppendValues(AccountColumnList(), account, "accounts", values);
        AppendLine(values, accounts_);
    }

    // The loan line holds the loan columns, the property columns and the saved stamp, in the order
    // of the COPY loans statement. Each schedule row gets the loan number, its 0-based position
    // and the loan's saved stamp.
    void AddLoan(const StoredLoan& loan) override {
        const std::string number = TrimmedKey(loan.loan.LoanNo);
        postgres::Params values;
        AppendValues(LoanColumnList(), loan.loan, "loans", values);
        AppendValues(PropertyColumnList(), loan.properties, "loans", values);
        values.push_back(DateText(loan.saved.date));
        values.push_back(StampTimeText(loan.saved.secondOfDay));
        // Rows are gathered here and added only after all of them have been checked, so a refused
        // value leaves no part of this loan in the buffers.
        std::string rows;
        for (std::size_t position = 0; position < loan.schedule.Records().size(); ++position) {
            postgres::Params row = {number, std::to_string(position)};
            AppendValues(RowColumnList(), loan.schedule.Records()[position], "schedule rows", row);
            row.push_back(DateText(loan.saved.date));
            row.push_back(StampTimeText(loan.saved.secondOfDay));
            AppendLine(row, rows);
        }
        AppendLine(values, loans_);
        rows_ += rows;
        // Only the rows buffer is measured; SendLoans sends the gathered loans before the rows
        // that need them.
        if (rows_.size() >= kCopyBatchBytes) {
            SendLoans();
        }
    }

    void AddLink(const StoredLink& link) override {
        // The widths match the key columns: 15 as for account_no in AccountColumnList and 9 as for
        // loan_no in LoanColumnList. The numbers are not trimmed here.
        AppendLine({CheckedText(link.AccountNo, 15, "account_no of the loan links"),
                    CheckedText(link.LoanNo, 9, "loan_no of the loan links"),
                    CheckedText(link.Primary, 1, "is_primary of the loan links"),
                    CheckedText(link.UserID, 6, "user_id of the loan links"),
                    DateText(link.made.date), StampTimeText(link.made.secondOfDay)},
                   links_);
    }

    // Order matters: links name both accounts and loans, so they go last. The counter is set to
    // `lastLoanNo` before the single commit.
    void Commit(std::int64_t lastLoanNo) override {
        static const std::string accounts =
            "COPY accounts (" + ColumnNames(AccountColumnList()) + ") FROM STDIN";
        Send(accounts, accounts_);
        SendLoans();
        Send("COPY loan_links (account_no, loan_no, is_primary, user_id, record_date, "
             "record_time) FROM STDIN",
             links_);
        connection_.Exec("UPDATE loan_counter SET last_loan_no = $1", {std::to_string(lastLoanNo)});
        transaction_->Commit();
    }

private:
    // An empty buffer sends no COPY; a sent buffer is cleared so it is not sent again.
    void Send(const std::string& copy, std::string& data) {
        if (!data.empty()) {
            connection_.CopyIn(copy, data);
            data.clear();
        }
    }

    // The loans gathered so far, then their rows, which need them.
    void SendLoans() {
        static const std::string loans = "COPY loans (" + ColumnNames(LoanColumnList()) + ", " +
                                         ColumnNames(PropertyColumnList()) +
                                         ", record_date, record_time) FROM STDIN";
        static const std::string rows = "COPY schedule_rows (loan_no, position, " +
                                        ColumnNames(RowColumnList()) +
                                        ", rec_date, rec_time) FROM STDIN";
        Send(loans, loans_);
        Send(rows, rows_);
    }

    ServerScheduleDatabase& database_;
    postgres::Connection& connection_;
    // Optional so that it can be made inside the Run lambda rather than in the initializer list.
    std::optional<postgres::TransactionGuard> transaction_;
    std::string accounts_, loans_, rows_, links_;
};

// Making the import opens its transaction and checks that the database is empty, so those refusals
// come from this call.
std::unique_ptr<DatabaseImport> ServerScheduleDatabase::BeginImport() {
    return std::make_unique<ServerImport>(*this);
}

} // namespace quarvex::amortization::database::server
