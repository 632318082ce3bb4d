#include "amortization/database/LoanList.h"

#include "amortization/database/ScheduleDatabase.h"

namespace quarvex::amortization::database {

LoanList::LoanList(ScheduleDatabase& database) : database_(database), cursor_(database.Loans()) {}

bool LoanList::Search(LoanSearchBy by, LoanComparison comparison, std::string_view text) {
    const LoanCriterion criterion = ParseLoanSearch(by, comparison, text);
    search_ = criterion;
    return cursor_.Take(database_.FindLoan(criterion, std::nullopt));
}

bool LoanList::Continue() {
    return search_ && cursor_.Take(database_.FindLoan(*search_, cursor_.CurrentKey()));
}

} // namespace quarvex::amortization::database
