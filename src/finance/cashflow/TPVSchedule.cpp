/*
 * Sets a geometrically growing amount on a clamped range of present-value rows.
 */
#include "finance/cashflow/TPVSchedule.h"

#include "finance/cashflow/ScheduleRows.h"

namespace quarvex::engine {

void TPVSchedule::SetAmounts(int first, int last, std::vector<TPVRow>& list, double growth,
                             double amount) {
    const auto range = cashflow::ClampRowRange(first, last, list.size());
    if (!range) {
        return;
    }
    for (std::size_t index = range->first; index < range->second; ++index) {
        list[index].Amount = amount;
        // Amount 200 at growth 10 fills 200, 220, 242.
        amount *= 1.0 + growth / 100.0;
    }
}

} // namespace quarvex::engine
