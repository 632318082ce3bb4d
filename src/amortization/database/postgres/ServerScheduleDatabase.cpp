/*
 * Opens the PostgreSQL store and holds the steps that the account, link and loan operations share
 * inside their transactions. The constructor fills in a default stamp source, connects with fixed
 * date and number formats, and prepares the schema. The shared helpers call connection_.Exec
 * directly and rely on the caller's transaction. RequireAccount resolves a number to its stored
 * spelling and NextLoanNumber issues free loan numbers. StageLoan turns a loan and its schedule
 * into parameter lists ahead of the transaction, and WriteLoan writes them along with the loan's
 * link.
 */
#include "amortization/database/postgres/ServerScheduleDatabase.h"

#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/postgres/ServerColumns.h"
#include "amortization/database/postgres/ServerSchema.h"
#include "platform/postgres/CopyText.h"

// Opening, and what the operations on accounts, links and loans share. (ServerAccounts.cpp,
// ServerLinks.cpp, ServerLoans.cpp: the operations; ServerListings.cpp: the listings;
// ServerCopy.cpp: db copy.)
namespace quarvex::amortization::database::server {

namespace {

AmortDatabaseOptions WithStampSource(AmortDatabaseOptions options) {
    // Without a stamp source, SystemStamp is used.
    if (!options.stamp) {
        options.stamp = SystemStamp;
    }
    return options;
}

postgres::ConnectOptions ConnectOptionsOf(const AmortDatabaseOptions& options) {
    postgres::ConnectOptions connect;
    connect.connectTimeout = options.connectTimeout;
    // Dates are read as YYYY-MM-DD and numbers with every digit, whatever the server's
    // defaults.
    connect.setup = {"SET datestyle = ISO, YMD", "SET extra_float_digits = 3"};
    return connect;
}

} // namespace

ServerScheduleDatabase::ServerScheduleDatabase(const std::string& connectionString,
                                               AmortDatabaseOptions options)
    : options_(WithStampSource(std::move(options))),
      connection_(connectionString, ConnectOptionsOf(options_)) {
    // The schema is prepared before any operation can run.
    PrepareSchema(connection_, Location());
}

ServerScheduleDatabase::~ServerScheduleDatabase() = default;

std::string ServerScheduleDatabase::Location() const {
    return "the PostgreSQL server " + connection_.ServerName();
}

RecordStamp ServerScheduleDatabase::Stamp() const {
    return options_.stamp();
}

std::string ServerScheduleDatabase::RequireAccount(const std::string& accountNo) {
    // Accounts match without regard to case. The number comes back as stored, so links and loans
    // use that spelling.
    const postgres::Result found = connection_.Exec(
        "SELECT account_no FROM accounts WHERE upper(account_no) = upper($1)", {accountNo});
    if (found.Rows() == 0) {
        RaiseAccountNotFound(accountNo);
    }
    return std::string(found.Text(0, 0));
}

std::string ServerScheduleDatabase::NextLoanNumber() {
    // The UPDATE locks the counter row until the commit, so concurrent callers get their numbers
    // in turn.
    postgres::Result counter = connection_.Exec(
        "UPDATE loan_counter SET last_loan_no = last_loan_no + 1 RETURNING last_loan_no");
    if (counter.Rows() == 0) {
        // The counter row was removed by hand: it starts again, passing over numbers in use.
        connection_.Exec(
            "INSERT INTO loan_counter (last_loan_no) VALUES (1) ON CONFLICT DO NOTHING");
        // ON CONFLICT DO NOTHING covers another transaction inserting the row first. The row is
        // then read under lock either way.
        counter = connection_.Exec("SELECT last_loan_no FROM loan_counter FOR UPDATE");
    }
    const std::int64_t issued = counter.Integer(0, 0);
    std::int64_t next = issued;
    // Numbers already used by loans are skipped. A counter at 41 gives 42; if loans 42 and 43
    // exist, 44 is returned and stored as the counter.
    while (
        connection_.Exec("SELECT 1 FROM loans WHERE loan_no = $1", {std::to_string(next)}).Rows() >
        0) {
        ++next;
    }
    if (next != issued) {
        connection_.Exec("UPDATE loan_counter SET last_loan_no = $1", {std::to_string(next)});
    }
    return std::to_string(next);
}

ServerScheduleDatabase::StagedLoan
ServerScheduleDatabase::StageLoan(const TLoanRec& loan, const TAmortSchedule& schedule) const {
    StagedLoan staged;
    staged.loan = loan;
    staged.loan.LoanNo = TrimmedKey(loan.LoanNo);
    // One stamp serves the loan row, every schedule row and the link.
    staged.saved = Stamp();
    // WriteLoan replaces the first value with the loan number it actually writes.
    AppendValues(LoanColumnList(), staged.loan, "loans", staged.values);
    staged.rows.reserve(schedule.Records().size());
    for (const TTransRec& row : schedule.Records()) {
        staged.rows.emplace_back();
        AppendValues(RowColumnList(), row, "schedule rows", staged.rows.back());
    }
    return staged;
}

void ServerScheduleDatabase::InsertLink(const std::string& accountNo, const std::string& loanNo,
                                        const RecordStamp& stamp) {
    connection_.Exec("INSERT INTO loan_links (account_no, loan_no, record_date, record_time) "
                     "VALUES ($1, $2, $3, $4) ON CONFLICT (account_no, loan_no) DO NOTHING",
                     {accountNo, loanNo, DateText(stamp.date), StampTimeText(stamp.secondOfDay)});
}

LoanVersion ServerScheduleDatabase::WriteLoan(const std::string& accountNo,
                                              const std::string& loanNo, const StagedLoan& staged) {
    const auto& columns = LoanColumnList();
    const int count = static_cast<int>(columns.size());
    static const std::string upsert =
        "INSERT INTO loans (" + ColumnNames(columns) + ", record_date, record_time) VALUES (" +
        Placeholders(columns, 1) + ", $" + std::to_string(count + 1) + ", $" +
        std::to_string(count + 2) + ") ON CONFLICT (loan_no) DO UPDATE SET " +
        TakeExcluded(columns) +
        ", record_date = excluded.record_date, record_time = excluded.record_time, "
        "revision = loans.revision + 1, saved_at = clock_timestamp() "
        "RETURNING id, revision, extract(epoch from saved_at)";
    postgres::Params params = staged.values;
    params.front() = loanNo;
    params.push_back(DateText(staged.saved.date));
    params.push_back(StampTimeText(staged.saved.secondOfDay));
    const postgres::Result written = connection_.Exec(upsert, params);

    // All old rows are removed and the new ones are copied with positions 0 to n-1. An empty
    // schedule leaves the loan with no rows.
    connection_.Exec("DELETE FROM schedule_rows WHERE loan_no = $1", {loanNo});
    if (!staged.rows.empty()) {
        static const std::string copy = "COPY schedule_rows (loan_no, position, " +
                                        ColumnNames(RowColumnList()) +
                                        ", rec_date, rec_time) FROM STDIN";
        const std::optional<std::string> date = DateText(staged.saved.date);
        const std::string time = StampTimeText(staged.saved.secondOfDay);
        std::string data;
        postgres::CopyLine line;
        for (std::size_t position = 0; position < staged.rows.size(); ++position) {
            line.Field(loanNo).Field(std::to_string(position));
            for (const std::optional<std::string>& value : staged.rows[position]) {
                line.Field(value);
            }
            line.Field(date).Field(time).EndInto(data);
        }
        connection_.CopyIn(copy, data);
    }
    // The link is ensured even when the loan already existed, so saving under another account adds
    // a link to it.
    InsertLink(accountNo, loanNo, staged.saved);
    return VersionOfRow(written, 0);
}

LoanVersion VersionOfRow(const postgres::Result& result, int first) {
    // The identifier joins the id and revision: id 12 at revision 3 gives '12:3'. Only row 0 is
    // read.
    return LoanVersion{std::string(result.Text(0, first)) + ":" +
                           std::string(result.Text(0, first + 1)),
                       LocalTimeText(result.Number(0, first + 2))};
}

} // namespace quarvex::amortization::database::server
