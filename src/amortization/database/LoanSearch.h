#pragma once

#include "base/Exception.h"
#include "framework/dates/Calendar.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quarvex::amortization::database {

// "Search by:" of the loan list: "Loan No.", "Origination date", "Amount".
enum class LoanSearchBy { LoanNo, OrigDate, Amount };
inline constexpr std::array<std::string_view, 3> kLoanSearchByList = {"Loan No.",
                                                                      "Origination date", "Amount"};

// The comparison of the loan search: " =", " >", " <".
enum class LoanComparison { Equal, Greater, Less };
inline constexpr std::array<std::string_view, 3> kLoanComparisonList = {" =", " >", " <"};

// A search text that does not give a date or an amount: the search shows "Error".
class ELoanSearch : public Exception {
public:
    ELoanSearch() : Exception("Error") {}
};

// A loan search with its text read as a value of the field's kind, never as part of an
// expression or a statement:
// - Loan No.: the text without blanks around it; " =" is exact ("1" does not find "10"),
//   " >" and " <" compare whole numbers as numbers ("9" < "10") and other texts in byte
//   order.
// - Origination date: "mm/dd/yyyy" or "mm/dd/yy" (years 80-99 are 1980-1999, 00-79
//   2000-2079), month and day of one or two digits.
// - Amount: a decimal number such as "1500", "-2.5", "100000.00".
struct LoanCriterion {
    LoanSearchBy by = LoanSearchBy::LoanNo;
    LoanComparison comparison = LoanComparison::Equal;
    std::string loanNo;
    dates::DayNumber date = dates::kNoDate;
    double amount = 0;
};

// The search of the three fields; ELoanSearch ("Error") for a date or amount that does not
// parse.
LoanCriterion ParseLoanSearch(LoanSearchBy by, LoanComparison comparison, std::string_view text);

// A text of digits only, blanks around it ignored, without its leading zeros ("007" gives
// "7", "0" gives "0"); nullopt for any other text. Such loan numbers compare as numbers.
std::optional<std::string> WholeNumberText(std::string_view text);

} // namespace quarvex::amortization::database
