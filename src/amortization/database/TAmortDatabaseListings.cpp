/*
 * Builds the listings and searches that read accounts and loans for the window's grids. Account
 * listings run on the tag chosen by AccountColumn, with the account-number tag passed as the
 * second tag. Loan listings get an empty order string and the loan tag. A prefix search counts its
 * matches first and walks no further than the smaller of that count and the caller's limit.
 * FindLoan scans loans in table order past a given record number and returns the first that a
 * bound query matches.
 */
#include "amortization/database/AmortTables.h"
#include "amortization/database/DateFields.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/FolderListing.h"
#include "amortization/database/LoanSearchQuery.h"
#include "amortization/database/TAmortDatabase.h"
#include "base/CodecErrors.h"

// The listings of the window's grids and searches, on the tables' index tags.
namespace quarvex::amortization::database {

namespace {

// Maps each column to its index tag; a value outside the enum falls back to the last-name tag.
std::string_view AccountColumnTag(AccountColumn column) {
    switch (column) {
    case AccountColumn::AccountNo:
        return kAccountNoTag;
    case AccountColumn::LastName:
        return kLastNameTag;
    case AccountColumn::FirstName:
        return kFirstNameTag;
    case AccountColumn::SSNumber:
        return kSSNumberTag;
    case AccountColumn::City:
        return kCityTag;
    case AccountColumn::State:
        return kStateTag;
    }
    return kLastNameTag;
}

} // namespace

// Reads only the columns a loan grid and search result show, converting field dates with
// FromFieldDate and the payment count to an integer.
LoanSummary ReadLoanSummary(const LoanColumns& fields, const dbase::Record& record) {
    LoanSummary loan;
    loan.LoanNo = record.Text(fields.loanNo);
    loan.PV = NumberOr0(record, fields.pv);
    loan.OrgDate = FromFieldDate(record.DateValue(fields.orgDate));
    loan.FirstPmtDate = FromFieldDate(record.DateValue(fields.firstPmtDt));
    loan.NumPmts = static_cast<std::int64_t>(NumberOr0(record, fields.numPmts));
    loan.Rate = NumberOr0(record, fields.rate);
    loan.Pmt = NumberOr0(record, fields.pmt);
    return loan;
}

// The lambda captures the columns object by reference, so that object must outlive the listing.
std::unique_ptr<Listing<TAccountRec>> TAmortDatabase::Accounts(AccountColumn order) {
    return std::make_unique<FolderListing<TAccountRec>>(
        database_, *accounts_, std::string(AccountColumnTag(order)), std::string(kAccountNoTag),
        [&fields = *accountColumns_](const dbase::Record& record) { return fields.Read(record); });
}

std::unique_ptr<Listing<LoanSummary>> TAmortDatabase::Loans() {
    return std::make_unique<FolderListing<LoanSummary>>(
        database_, *loans_, std::string(), std::string(kLoanNoTag),
        [&fields = *loanColumns_](const dbase::Record& record) {
            return ReadLoanSummary(fields, record);
        });
}

// Returns at most limit accounts whose key on the column's tag begins with prefix, in tag order,
// each with its key text and record number.
std::vector<Listed<TAccountRec>> TAmortDatabase::AccountsBeginningWith(AccountColumn column,
                                                                       std::string_view prefix,
                                                                       std::size_t limit) {
    const std::string_view tag = AccountColumnTag(column);
    std::vector<Listed<TAccountRec>> found;
    auto scope = database_.Read();
    std::size_t count = 0;
    dbase::Cursor cursor(*accounts_, tag);
    try {
        // Counting and seeking both encode the prefix for the tag, so either can throw
        // ENotStorable.
        count = accounts_->CountWithPrefix(tag, prefix);
        if (count == 0 || !cursor.SeekPrefix(prefix)) {
            return found;
        }
    } catch (const codec::ENotStorable&) {
        return found; // a character no record can hold
    }
    // The count bounds the walk, so it stops at the last match without testing keys against the
    // prefix; e.g. 12 matches with a limit of 5 gives 5 records.
    count = std::min(count, limit);
    for (bool more = true; more && found.size() < count; more = cursor.Next()) {
        found.push_back(Listed<TAccountRec>{accountColumns_->Read(cursor.Current()),
                                            ListKey{cursor.Key(), cursor.Number()}});
    }
    return found;
}

std::optional<Listed<LoanSummary>> TAmortDatabase::FindLoan(const LoanCriterion& criterion,
                                                            const std::optional<ListKey>& after) {
    auto scope = database_.Read();
    std::optional<dbase::BoundQuery> query;
    try {
        query.emplace(LoanSearchQuery(criterion), loans_->NewRecord().SharedLayout());
    } catch (const codec::ENotStorable&) {
        return std::nullopt; // a loan number with a character no record can hold
    }
    // Resumes past after->sequence, so passing the previous result's key steps through the matches
    // one at a time; with no after, every record number above 0 is tried.
    const dbase::RecNo from = after ? static_cast<dbase::RecNo>(after->sequence) : 0;
    for (const dbase::RecNo number : loans_->Order()) {
        if (number <= from) {
            continue;
        }
        const dbase::Record record = loans_->Read(number);
        // The query tests the raw record bytes, so only the record returned is decoded into a
        // summary; its ListKey holds the record number and no key text.
        if (query->Matches(record.Bytes(), number)) {
            return Listed<LoanSummary>{ReadLoanSummary(*loanColumns_, record),
                                       ListKey{std::string(), number}};
        }
    }
    return std::nullopt;
}

} // namespace quarvex::amortization::database
