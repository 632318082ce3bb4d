/*
 * Holds the straight-line engine. Init stores the inputs through the shared Begin. Calculate
 * spreads book less salvage over the schedule years in equal parts, prorates the first year by
 * months in service, and adds a closing year for the months the first year missed.
 */
#include "specialized/depreciation/coSlDep.h"

#include "specialized/depreciation/ScheduleYears.h"

namespace quarvex::engines {

void coSlDep::Init(double bookValue, double salvageValue, double recoveryPeriod,
                   std::int16_t businessUse, std::int32_t placedInService,
                   TDepreciationList& list) {
    Begin(bookValue, salvageValue, recoveryPeriod, placedInService, list);
    businessUse_ = businessUse;
}

void coSlDep::Calculate() {
    const int years = ScheduleYears(recoveryPeriod_);
    const auto [month, firstYear] = ServiceMonthOf(placedInService_);
    const double annual = (bookValue_ - salvageValue_) / years;
    double basis = bookValue_;
    for (int i = 1; i <= years; ++i) {
        // Placed in service in April (month 4), the first year takes (13 - 4) / 12 = 0.75 of the
        // annual amount.
        const double depreciation = i == 1 ? (13 - month) * (1.0 / 12) * annual : annual;
        basis -= depreciation;
        AppendRow(*list_, firstYear + i - 1, depreciation, basis);
    }
    // Only a January start fills the first year whole. Otherwise the part still held beyond
    // salvage goes to one more year, ending exactly at salvage.
    if (month != 1) {
        AppendRow(*list_, firstYear + years, basis - salvageValue_, salvageValue_);
    }
}

} // namespace quarvex::engines
