#pragma once

#include "base/Exception.h"
#include "framework/dates/Calendar.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Cash-flow lists as text files, the way a spreadsheet writes them: one flow a line, either
// "amount" or "date,amount". The fields are separated by a tab, a semicolon or a comma (the
// first of these a line holds, in that order, so that "-1,234.56" stays one amount after a tab
// or a semicolon), and may stand in double quotes; dates are "YYYY-MM-DD" or "mm/dd/yyyy",
// amounts plain numbers ("-1500", "250.75", "1e3"). Blank lines are skipped, and a first line
// whose amount is not a number is a header ("Date,Amount").
namespace quarvex::calculators {

struct TextFlow {
    dates::DayNumber date = dates::kNoDate; // kNoDate when the list gives amounts only
    double amount = 0;
};

// A text that is not such a list; the message names the line.
class ECashFlowText : public Exception {
public:
    using Exception::Exception;
};

// The flows of a text: every line with a date, or none. Raises ECashFlowText for a line that is
// neither form, for a list that dates some flows and not others, and for a list of no flows.
std::vector<TextFlow> ParseCashFlowText(std::string_view text);

// The text of a list: the header "Date,Amount" (or "Amount" for flows without dates), then a
// line a flow, dates as "YYYY-MM-DD", amounts with every digit they need to read back exactly.
std::string CashFlowText(std::span<const TextFlow> flows);

} // namespace quarvex::calculators
