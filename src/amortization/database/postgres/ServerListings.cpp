/*
 * Builds the paged listings of accounts and loans, and the searches over them. ServerListing turns
 * a table, its columns, an optional order key and a number test into fixed SQL texts once, at
 * construction, so each page request only fills in parameters. Every row read carries a ListKey
 * made of its key text and id, taken from the last two selected columns. After, Before and
 * Position take such a key back to continue from that row. Accounts are ordered by a chosen column
 * in capitals and loans by id, and AccountsBeginningWith and FindLoan return keys of the same
 * form.
 */
#include "amortization/database/postgres/ServerColumns.h"
#include "amortization/database/postgres/ServerScheduleDatabase.h"

#include <algorithm>
#include <functional>
#include <limits>

// The listings of the window's grids and searches: keyset pages on the indexes that keep
// each order (ServerSchema.h), a position only for a jump.
namespace quarvex::amortization::database::server {

namespace {

// A listing of one table in the order of `key` (a column in capitals, or none: the order
// rows were added in) and then of id. Its statements are made of the fixed parts given;
// every value is a parameter.
template <class Row> class ServerListing : public Listing<Row> {
public:
    using Reader = std::function<Row(const postgres::Result&, int row)>;

    // `columns` lists what `read` reads from column 0 on; `numberTest` is the condition on $1
    // that finds a row by its number.
    ServerListing(postgres::Connection& connection, std::string table, std::string columns,
                  std::string key, std::string numberTest, Reader read)
        : connection_(connection), read_(std::move(read)), keyed_(!key.empty()) {
        // With a key the place of a row is ($1, $2): its key and id; without one, $1: its id.
        const std::string order = keyed_ ? key + ", id" : "id";
        // This is a row value, so rows compare on the key and then on the id. With key 'SMITH' and
        // id 40, the rows after it are those keyed 'SMITH' with an id above 40 and all with a
        // greater key.
        const std::string place = keyed_ ? "(" + key + ", id)" : "id";
        // Parameter numbers follow KeyParams. With a key, $1 is the key and $2 the id. Without
        // one, $1 is the id.
        const std::string at = keyed_ ? "($1, $2::bigint)" : "$1::bigint";
        const std::string limit = keyed_ ? " LIMIT $3::bigint" : " LIMIT $2::bigint";
        // The key (or an empty text when there is none) and the id are always the last two
        // columns, which is where Rows reads each row's ListKey.
        select_ = "SELECT " + columns + ", " + (keyed_ ? key : "''") + ", id FROM " + table;
        count_ = "SELECT count(*) FROM " + table;
        after_ = select_ + " WHERE " + place + " > " + at + " ORDER BY " + order + limit;
        first_ = select_ + " ORDER BY " + order + " LIMIT $1::bigint";
        // The rows just before a place are the first ones in descending order. Before turns them
        // back.
        before_ =
            select_ + " WHERE " + place + " < " + at + " ORDER BY " + Descending(order) + limit;
        last_ = select_ + " ORDER BY " + Descending(order) + " LIMIT $1::bigint";
        from_ = select_ + " ORDER BY " + order + " LIMIT $1::bigint OFFSET $2::bigint";
        // The number of rows before a place is the zero-based position of the row at it.
        position_ = count_ + " WHERE " + place + " < " + at;
        find_ = select_ + " WHERE " + numberTest;
    }

    std::size_t Count() override { return static_cast<std::size_t>(Run(count_, {}).Integer(0, 0)); }

    std::vector<Listed<Row>> After(const std::optional<ListKey>& after,
                                   std::size_t count) override {
        // With no key, the page starts at the first row.
        return after ? Rows(Run(after_, KeyParams(*after, count)))
                     : Rows(Run(first_, {Whole(count)}));
    }

    std::vector<Listed<Row>> Before(const std::optional<ListKey>& before,
                                    std::size_t count) override {
        // With no key, the page is the last count rows of the listing.
        std::vector<Listed<Row>> rows = before ? Rows(Run(before_, KeyParams(*before, count)))
                                               : Rows(Run(last_, {Whole(count)}));
        // The query returns the rows nearest the place first, so reversing puts them in the
        // listing's order.
        std::reverse(rows.begin(), rows.end());
        return rows;
    }

    std::vector<Listed<Row>> From(std::size_t first, std::size_t count) override {
        // $1 is the limit and $2 the offset, as from_ expects.
        return Rows(Run(from_, {Whole(count), Whole(first)}));
    }

    std::size_t Position(const ListKey& at) override {
        // KeyParams always appends a count last. position_ has no limit, so the count is dropped.
        postgres::Params params = KeyParams(at, 0);
        params.pop_back(); // no count
        return static_cast<std::size_t>(Run(position_, params).Integer(0, 0));
    }

    std::optional<Listed<Row>> Find(const std::string& number) override {
        // find_ has no ORDER BY, so if several rows pass the test, whichever comes first is kept.
        std::vector<Listed<Row>> rows = Rows(Run(find_, {number}));
        if (rows.empty()) {
            return std::nullopt;
        }
        return std::move(rows.front());
    }

private:
    // Adds DESC to each part of an ORDER BY list split at ', ', so 'k, id' becomes 'k DESC, id
    // DESC'. A key holding ', ' of its own would be split as well; the keys AccountKey builds hold
    // none.
    static std::string Descending(const std::string& order) {
        std::string descending;
        std::size_t from = 0;
        for (std::size_t comma = order.find(", ");; comma = order.find(", ", from)) {
            descending += (descending.empty() ? "" : ", ") +
                          order.substr(from, comma == std::string::npos ? comma : comma - from) +
                          " DESC";
            if (comma == std::string::npos) {
                return descending;
            }
            from = comma + 2;
        }
    }
    // Counts and offsets are sent as decimal text parameters.
    static std::optional<std::string> Whole(std::size_t value) { return std::to_string(value); }

    // The place of a row (its key, when there is one, and its id), then the count.
    postgres::Params KeyParams(const ListKey& key, std::size_t count) const {
        postgres::Params params;
        if (keyed_) {
            params.push_back(key.key);
        }
        params.push_back(std::to_string(key.sequence));
        params.push_back(Whole(count));
        return params;
    }

    postgres::Result Run(const std::string& sql, const postgres::Params& params) {
        return connection_.Run([&] { return connection_.Exec(sql, params); });
    }

    std::vector<Listed<Row>> Rows(const postgres::Result& result) const {
        std::vector<Listed<Row>> rows;
        const int columns = result.Columns();
        rows.reserve(static_cast<std::size_t>(result.Rows()));
        for (int row = 0; row < result.Rows(); ++row) {
            rows.push_back(
                Listed<Row>{read_(result, row), ListKey{std::string(result.Text(row, columns - 2)),
                                                        result.Integer(row, columns - 1)}});
        }
        return rows;
    }

    postgres::Connection& connection_;
    Reader read_;
    bool keyed_;
    std::string select_, count_, after_, first_, before_, last_, from_, position_, find_;
};

std::string_view AccountColumnName(AccountColumn column) {
    switch (column) {
    case AccountColumn::AccountNo:
        return "account_no";
    case AccountColumn::LastName:
        return "last_name";
    case AccountColumn::FirstName:
        return "first_name";
    case AccountColumn::SSNumber:
        return "ss_number";
    case AccountColumn::City:
        return "city";
    case AccountColumn::State:
        return "state";
    }
    // A value outside the enumerators orders by last name.
    return "last_name";
}

// The order of the accounts by a column: its text in capitals, compared byte by byte.
std::string AccountKey(AccountColumn column) {
    return "(upper(" + std::string(AccountColumnName(column)) + R"() COLLATE "C"))";
}

TAccountRec ReadAccount(const postgres::Result& result, int row) {
    // Reads the account columns from column 0 on, in AccountColumnList order.
    return ReadColumns(AccountColumnList(), FieldReader(result, row, {}), 0);
}

// ReadLoanSummary reads these columns by position, so the two orders must match.
constexpr std::string_view kLoanSummaryColumns =
    "loan_no, pv, org_date, first_pmt_date, num_pmts, rate, pmt";

LoanSummary ReadLoanSummary(const postgres::Result& result, int row) {
    const FieldReader reader(result, row, result.Text(row, 0));
    LoanSummary loan;
    loan.LoanNo = reader.Text(0);
    loan.PV = reader.Money(1);
    loan.OrgDate = reader.Date(2);
    loan.FirstPmtDate = reader.Date(3);
    loan.NumPmts = reader.WholeIn(4, 0, 65535, "number of payments");
    loan.Rate = static_cast<double>(reader.Real(5));
    loan.Pmt = reader.Money(6);
    return loan;
}

// The test of a loan search on $1 (the text, date or amount) and, for a loan number compared
// in order, $2 (its digits without leading zeros, or NULL), with the comparison's operator.
std::string LoanTest(const LoanCriterion& criterion) {
    const std::string op = criterion.comparison == LoanComparison::Greater ? ">"
                           : criterion.comparison == LoanComparison::Less  ? "<"
                                                                           : "=";
    switch (criterion.by) {
    case LoanSearchBy::OrigDate:
        return "org_date " + op + " $1::date";
    case LoanSearchBy::Amount:
        // As the program holds amounts: the double nearest the stored decimal.
        return "pv::double precision " + op + " $1::double precision";
    case LoanSearchBy::LoanNo:
        break;
    }
    if (criterion.comparison == LoanComparison::Equal) {
        return "loan_no = $1";
    }
    // Whole numbers compare as numbers ("9" < "10", "007" = "7"): by their length without
    // leading zeros, then digit by digit; other texts byte by byte.
    const std::string digits = "coalesce(nullif(ltrim(loan_no, '0'), ''), '0')";
    // When $2 is NULL, or the stored number holds anything but digits, the test falls back to a
    // byte comparison against $1.
    return "(CASE WHEN $2::text IS NOT NULL AND loan_no ~ '^[0-9]+$' THEN (length(" + digits +
           "), " + digits + R"( COLLATE "C") )" + op +
           " (length($2::text), $2::text) ELSE loan_no COLLATE \"C\" " + op + " $1::text END)";
}

postgres::Params LoanTestParams(const LoanCriterion& criterion) {
    switch (criterion.by) {
    case LoanSearchBy::OrigDate:
        return {DateText(criterion.date)};
    case LoanSearchBy::Amount:
        return {RealText(criterion.amount, "the amount sought")};
    case LoanSearchBy::LoanNo:
        break;
    }
    if (criterion.comparison == LoanComparison::Equal) {
        return {criterion.loanNo};
    }
    // The second parameter is the criterion's whole-number form, used only by the numeric branch
    // of LoanTest.
    return {criterion.loanNo, WholeNumberText(criterion.loanNo)};
}

} // namespace

// Accounts are found by number without regard to case.
std::unique_ptr<Listing<TAccountRec>> ServerScheduleDatabase::Accounts(AccountColumn order) {
    return std::make_unique<ServerListing<TAccountRec>>(
        connection_, "accounts", ColumnNames(AccountColumnList()), AccountKey(order),
        "upper(account_no) = upper($1)", ReadAccount);
}

std::unique_ptr<Listing<LoanSummary>> ServerScheduleDatabase::Loans() {
    // There is no key, so loans list in the order they were added (by id) and each ListKey has an
    // empty key text.
    return std::make_unique<ServerListing<LoanSummary>>(connection_, "loans",
                                                        std::string(kLoanSummaryColumns), "",
                                                        "loan_no = $1", ReadLoanSummary);
}

std::vector<Listed<TAccountRec>>
ServerScheduleDatabase::AccountsBeginningWith(AccountColumn column, std::string_view prefix,
                                              std::size_t limit) {
    const std::string key = AccountKey(column);
    // Uses the same key expression as Accounts(column), so the returned keys can continue a
    // listing in that order.
    const std::string sql = "SELECT " + ColumnNames(AccountColumnList()) + ", " + key +
                            ", id FROM accounts WHERE " + key + " LIKE upper($1) ORDER BY " + key +
                            ", id LIMIT $2::bigint";
    // The greatest size_t means no limit. The parameter is then sent as NULL, which PostgreSQL
    // treats as LIMIT ALL.
    const postgres::Params params = {BeginningWithPattern(prefix),
                                     limit == std::numeric_limits<std::size_t>::max()
                                         ? std::nullopt
                                         : std::optional(std::to_string(limit))};
    const postgres::Result found = connection_.Run([&] { return connection_.Exec(sql, params); });
    std::vector<Listed<TAccountRec>> accounts;
    const int columns = found.Columns();
    for (int row = 0; row < found.Rows(); ++row) {
        accounts.push_back(Listed<TAccountRec>{
            ReadAccount(found, row),
            ListKey{std::string(found.Text(row, columns - 2)), found.Integer(row, columns - 1)}});
    }
    return accounts;
}

std::optional<Listed<LoanSummary>>
ServerScheduleDatabase::FindLoan(const LoanCriterion& criterion,
                                 const std::optional<ListKey>& after) {
    postgres::Params params = LoanTestParams(criterion);
    // The id bound is appended last, so its placeholder number is the parameter count. It is $2
    // for a date, an amount or an equal loan number, and $3 for an ordered loan number. With no
    // starting row it is 0.
    params.push_back(std::to_string(after ? after->sequence : 0));
    const std::string sql = "SELECT " + std::string(kLoanSummaryColumns) +
                            ", id FROM loans WHERE " + LoanTest(criterion) + " AND id > $" +
                            std::to_string(params.size()) + "::bigint ORDER BY id LIMIT 1";
    const postgres::Result found = connection_.Run([&] { return connection_.Exec(sql, params); });
    if (found.Rows() == 0) {
        return std::nullopt;
    }
    // Column 7 is the id, after the seven summary columns. The key text is empty, as in the Loans
    // listing.
    return Listed<LoanSummary>{ReadLoanSummary(found, 0), ListKey{{}, found.Integer(0, 7)}};
}

} // namespace quarvex::amortization::database::server
