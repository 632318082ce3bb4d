#include "amortization/calculator/AprPaymentGroups.h"

#include "amortization/schedule/Money.h"

namespace quarvex::amortization {

void BuildPaymentGroups(const TAmortSchedule& schedule, std::string_view periodName,
                        const std::function<std::string(dates::DayNumber)>& formatDate,
                        std::vector<TAprPmtRec>& groups) {
    groups.clear();
    const auto& rows = schedule.Records();
    // What a row has the borrower pay: its payment and the extra payment made with it.
    const auto paid = [&rows](std::size_t k) {
        return CentSum(rows[k].Pmt + rows[k].ExtraPmt);
    };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k == 0 || paid(k) != paid(k - 1)) {
            groups.push_back(
                {0, paid(k),
                 std::string(periodName) + " Beginning " + formatDate(rows[k].TransDate)});
        }
        ++groups.back().NumPmts;
    }
}

std::vector<TAprPmtRec> PrintedPaymentLines(const std::vector<TAprPmtRec>& groups) {
    std::vector<TAprPmtRec> lines = groups;
    if (!lines.empty() && lines.front().Amount == 0) {
        lines.erase(lines.begin());
    }
    return lines;
}

} // namespace quarvex::amortization
