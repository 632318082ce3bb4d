#pragma once

#include "framework/dates/Calendar.h"

#include <cstdint>
#include <string>

namespace quarvex::amortization::database {

// A loan as the loan list shows it.
struct LoanSummary {
    std::string LoanNo;
    double PV = 0;
    dates::DayNumber OrgDate = dates::kNoDate;
    dates::DayNumber FirstPmtDate = dates::kNoDate;
    std::int64_t NumPmts = 0;
    double Rate = 0;
    double Pmt = 0;
};

} // namespace quarvex::amortization::database
