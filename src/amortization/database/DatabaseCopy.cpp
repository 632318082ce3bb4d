#include "amortization/database/DatabaseCopy.h"

namespace quarvex::amortization::database {

namespace {

constexpr std::size_t kLoansPerPage = 256;

} // namespace

CopyCounts CopyScheduleDatabase(ScheduleDatabase& from, ScheduleDatabase& to,
                                const CopyProgress& progress) {
    CopyCounts counts;
    const std::unique_ptr<DatabaseImport> import = to.BeginImport();
    for (const TAccountRec& account : from.AllAccounts()) {
        import->AddAccount(account);
        ++counts.accounts;
    }
    const std::unique_ptr<Listing<LoanSummary>> loans = from.Loans();
    const std::size_t total = loans->Count();
    std::optional<ListKey> after;
    for (auto page = loans->After(after, kLoansPerPage); !page.empty();
         page = loans->After(after, kLoansPerPage)) {
        for (const Listed<LoanSummary>& loan : page) {
            const StoredLoan stored = from.ReadStoredLoan(loan.row.LoanNo);
            import->AddLoan(stored);
            ++counts.loans;
            counts.rows += stored.schedule.Records().size();
            if (progress) {
                progress(counts.loans, std::max(total, counts.loans));
            }
        }
        after = page.back().at;
    }
    for (const StoredLink& link : from.AllLinks()) {
        import->AddLink(link);
        ++counts.links;
    }
    import->Commit(from.LastLoanNumber());
    return counts;
}

} // namespace quarvex::amortization::database
