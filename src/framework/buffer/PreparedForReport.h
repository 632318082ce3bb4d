#pragma once

#include "framework/buffer/CalcBuffer.h"
#include "framework/report/PreparedFor.h"

#include <string>
#include <string_view>
#include <vector>

// What a calculator's schedule report prints about whom it was prepared for and by, from the
// run's account details (those of the "Account Information" dialog).
namespace quarvex::framework {

// The heading of every page of a schedule report that `buffer` prints: `title`, the name of
// the run's account (blank before the dialog was first used), the name after "Prepared By: "
// and today as "mm/dd/yy".
report::PageHeading SchedulePageHeading(const CalcBuffer& buffer, std::string title);

// The "Prepared For:" block of the run's account, each row formatted with `rowPattern`
// ("%-18s %30s"), when the buffer's next printout carries it (the dialog was confirmed just
// before printing); none otherwise.
std::vector<std::string> PreparedForBlock(const CalcBuffer& buffer, std::string_view rowPattern);

} // namespace quarvex::framework
