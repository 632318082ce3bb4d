/*
 * Keeps the link records that tie an account number to a loan number. LinkRecords finds the links
 * of one pair by intersecting the record numbers found on the account and loan tags. LinkLoan
 * appends a pair only when it has no link yet, and LinksOf joins each link of an account with a
 * summary of its loan. CountOtherLinks and RemoveLink weigh the pair's links against all links of
 * the loan, and RemoveLink refuses to remove the loan's last ones.
 */
#include "amortization/database/AmortTables.h"
#include "amortization/database/DateFields.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/LinkKeys.h"
#include "amortization/database/TAmortDatabase.h"

#include <algorithm>
#include <iterator>

// The links of accounts and loans.
namespace quarvex::amortization::database {

// Both lists are sorted because std::set_intersection needs sorted input; e.g. account links
// {7,3,9} and loan links {9,2,3} sort to {3,7,9} and {2,3,9} and give {3,9}.
std::vector<dbase::RecNo> TAmortDatabase::LinkRecords(const std::string& accountNo,
                                                      const std::string& loanNo) {
    std::vector<dbase::RecNo> ofAccount = links_->RecordsWithKey(kAccountNoTag, accountNo);
    std::vector<dbase::RecNo> ofLoan = links_->RecordsWithKey(kLoanNoTag, loanNo);
    std::sort(ofAccount.begin(), ofAccount.end());
    std::sort(ofLoan.begin(), ofLoan.end());
    std::vector<dbase::RecNo> both;
    std::set_intersection(ofAccount.begin(), ofAccount.end(), ofLoan.begin(), ofLoan.end(),
                          std::back_inserter(both));
    return both;
}

// PRIMARY and USERID are left as NewRecord made them; the caller commits the change.
void TAmortDatabase::AppendLink(dbase::Transaction& change, const std::string& accountNo,
                                const std::string& loanNo, const RecordStamp& stamp) {
    dbase::Record link = links_->NewRecord();
    link.SetText("LOANNO", loanNo);
    link.SetText("ACCOUNTNO", accountNo);
    link.SetDate("RECORDDATE", ToFieldDate(stamp.date));
    link.SetText("RECORDTIME", StampTimeText(stamp.secondOfDay));
    change.Append(*links_, link);
}

// A blank number returns an empty list without opening a read scope. A link whose loan is not on
// the loan tag is still listed, with LoanFound left false and the loan fields not filled.
std::vector<LinkedLoan> TAmortDatabase::LinksOf(std::string_view accountNo) {
    const std::string number = TrimmedKey(accountNo);
    std::vector<LinkedLoan> linked;
    if (number.empty()) {
        return linked;
    }
    auto scope = database_.Read();
    const LoanColumns& fields = *loanColumns_;
    for (const dbase::RecNo record : links_->RecordsWithKey(kAccountNoTag, number)) {
        const dbase::Record link = links_->Read(record);
        LinkedLoan entry;
        entry.LoanNo = link.Text("LOANNO");
        entry.AccountNo = link.Text("ACCOUNTNO");
        entry.Primary = link.Text("PRIMARY");
        const std::vector<dbase::RecNo> loan = loans_->RecordsWithKey(kLoanNoTag, entry.LoanNo);
        if (!loan.empty()) {
            const dbase::Record values = loans_->Read(loan.front());
            entry.LoanFound = true;
            entry.OrigDate = FromFieldDate(values.DateValue(fields.orgDate));
            entry.Principal = NumberOr0(values, fields.pv);
            entry.FirstPmtDt = FromFieldDate(values.DateValue(fields.firstPmtDt));
            entry.NumPmts = static_cast<std::int64_t>(NumberOr0(values, fields.numPmts));
            entry.Rate = NumberOr0(values, fields.rate);
            entry.Pmt = NumberOr0(values, fields.pmt);
        }
        linked.push_back(std::move(entry));
    }
    return linked;
}

// Links the account number as stored, read back by RequireAccount, and raises when the loan is
// missing. The stamp is taken before the change begins. When the pair is already linked, nothing
// is appended or committed.
void TAmortDatabase::LinkLoan(std::string_view accountNo, std::string_view loanNo) {
    const KeyPair keys = RequiredKeys(accountNo, loanNo);
    const RecordStamp stamp = Stamp();
    dbase::Transaction change = database_.Begin();
    const std::string stored = RequireAccount(keys.accountNo);
    if (loans_->RecordsWithKey(kLoanNoTag, keys.loanNo).empty()) {
        RaiseLoanNotFound(keys.loanNo);
    }
    if (LinkRecords(stored, keys.loanNo).empty()) {
        AppendLink(change, stored, keys.loanNo, stamp);
        change.Commit();
    }
}

// Links of the loan held by other accounts: all links of the loan minus this pair's; e.g. 3 links
// on the loan, 1 of them this account's, gives 2.
int TAmortDatabase::CountOtherLinks(std::string_view accountNo, std::string_view loanNo) {
    const KeyPair keys = RequiredKeys(accountNo, loanNo);
    auto scope = database_.Read();
    const std::size_t all = links_->RecordsWithKey(kLoanNoTag, keys.loanNo).size();
    return static_cast<int>(all - LinkRecords(keys.accountNo, keys.loanNo).size());
}

bool TAmortDatabase::RemoveLink(std::string_view accountNo, std::string_view loanNo) {
    const KeyPair keys = RequiredKeys(accountNo, loanNo);
    dbase::Transaction change = database_.Begin();
    const std::vector<dbase::RecNo> mine = LinkRecords(keys.accountNo, keys.loanNo);
    const std::size_t all = links_->RecordsWithKey(kLoanNoTag, keys.loanNo).size();
    // Refuses when the pair has no link or when its links are all the loan has, so the loan keeps
    // at least one; e.g. all 2 and mine 1 deletes one, while all 1 and mine 1 returns false.
    if (mine.empty() || all == mine.size()) {
        return false;
    }
    for (const dbase::RecNo record : mine) {
        change.Delete(*links_, record);
    }
    change.Commit();
    return true;
}

} // namespace quarvex::amortization::database
