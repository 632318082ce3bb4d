#include "amortization/database/LoanSearchQuery.h"

#include "amortization/database/DateFields.h"
#include "amortization/database/EAmortDB.h"

namespace quarvex::amortization::database {

namespace {

dbase::Comparison ToComparison(LoanComparison comparison) {
    switch (comparison) {
    case LoanComparison::Greater:
        return dbase::Comparison::Greater;
    case LoanComparison::Less:
        return dbase::Comparison::Less;
    case LoanComparison::Equal:
        break;
    }
    return dbase::Comparison::Equal;
}

} // namespace

dbase::Query LoanSearchQuery(const LoanCriterion& criterion) {
    const dbase::Comparison test = ToComparison(criterion.comparison);
    switch (criterion.by) {
    case LoanSearchBy::OrigDate:
        return dbase::Query("ORGDATE", test, RequiredFieldDate(criterion.date, kInvalidOrgDate));
    case LoanSearchBy::Amount:
        return dbase::Query("PV", test, criterion.amount);
    case LoanSearchBy::LoanNo:
        break;
    }
    // Loan numbers are whole numbers: " >" and " <" compare them as numbers ("9" < "10"),
    // " =" is exact.
    const dbase::TextOrder order = criterion.comparison == LoanComparison::Equal
                                       ? dbase::TextOrder::Bytes
                                       : dbase::TextOrder::Numbers;
    return dbase::Query("LOANNO", test, criterion.loanNo, dbase::LetterCase::Exact, order);
}

} // namespace quarvex::amortization::database
