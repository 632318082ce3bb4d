#pragma once

#include "amortization/database/ListCursor.h"
#include "amortization/database/LoanSearch.h"
#include "amortization/database/LoanSummary.h"

#include <memory>
#include <optional>
#include <string_view>

namespace quarvex::amortization::database {

class ScheduleDatabase;

// Every loan, in the order they were stored, as the window's loan list walks them, with the
// search ("Search" from the top, "Continue" after the current loan). Moving past either end
// stays on the last or first loan. The database must outlive the list.
class LoanList {
public:
    explicit LoanList(ScheduleDatabase& database);

    bool First() { return cursor_.First(); }
    bool Last() { return cursor_.Last(); }
    bool Next() { return cursor_.Next(); }
    bool Prior() { return cursor_.Prior(); }

    // From the top, the first loan that satisfies the search (LoanSearch.h): true and on it,
    // or false and where it was. ELoanSearch ("Error") for a text that is not a date or an
    // amount where one is needed.
    bool Search(LoanSearchBy by, LoanComparison comparison, std::string_view text);
    // The next loan after the current one that satisfies the last search; false, not moving,
    // when there is none. Only after a Search.
    bool Continue();
    bool CanContinue() const { return search_.has_value(); }
    // Any change of the search fields: Continue is no longer possible until the next Search.
    void ForgetSearch() { search_.reset(); }

    // The current loan as it is now (ListCursor.h).
    std::optional<LoanSummary> Current() { return cursor_.Current(); }
    std::optional<ListKey> CurrentKey() const { return cursor_.CurrentKey(); }
    void Place(const Listed<LoanSummary>& loan) { cursor_.Place(loan); }

private:
    ScheduleDatabase& database_;
    ListCursor<LoanSummary> cursor_;
    std::optional<LoanCriterion> search_;
};

} // namespace quarvex::amortization::database
