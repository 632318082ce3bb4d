/*
 * Range editors for future-value rows; both cut the requested rows to the list with ClampRowRange
 * and leave the other rows untouched.
 */
#include "finance/cashflow/TFVSchedule.h"

#include "finance/cashflow/ScheduleRows.h"

namespace quarvex::engine {

void TFVSchedule::SetDeposits(int first, int last, std::vector<TFVRow>& list, double growth,
                              double deposit) {
    const auto range = cashflow::ClampRowRange(first, last, list.size());
    if (!range) {
        return;
    }
    for (std::size_t index = range->first; index < range->second; ++index) {
        list[index].Deposit = deposit;
        // Growth compounds from row to row: deposit 100 at growth 5 fills 100, 105, 110.25.
        deposit *= 1.0 + growth / 100.0;
    }
}

void TFVSchedule::SetRates(int first, int last, std::vector<TFVRow>& list, long double rate) {
    const auto range = cashflow::ClampRowRange(first, last, list.size());
    if (!range) {
        return;
    }
    for (std::size_t index = range->first; index < range->second; ++index) {
        // Every row in the range gets the same rate.
        list[index].Rate = rate;
    }
}

} // namespace quarvex::engine
