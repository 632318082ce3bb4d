#include "specialized/depreciation/coDecBal.h"

#include "specialized/depreciation/ScheduleYears.h"

#include <algorithm>

namespace quarvex::engines {

void coDecBal::Init(double bookValue, double salvageValue, double recoveryPeriod,
                    std::int16_t accelerationPercent, std::int32_t placedInService,
                    TDepreciationList& list) {
    Begin(bookValue, salvageValue, recoveryPeriod, placedInService, list);
    accelerationPercent_ = accelerationPercent;
}

void coDecBal::Calculate() {
    const int years = ScheduleYears(recoveryPeriod_);
    const int firstYear = ServiceMonthOf(placedInService_).year;
    const double rate = (1.0 / years) * accelerationPercent_ * 0.01;
    double basis = bookValue_;
    for (int i = 1; i <= years; ++i) {
        // The rate applies to the adjusted basis, the cost less the depreciation taken, and
        // never takes it below the salvage value; straight line over the years left takes
        // over once it is at least as much.
        const double left = std::max(basis - salvageValue_, 0.0);
        const double declining = std::min(rate * basis, left);
        const double straightLine = left / (years - i + 1);
        const double depreciation = std::max(straightLine, declining);
        basis -= depreciation;
        AppendRow(*list_, firstYear + i - 1, depreciation, basis);
    }
}

} // namespace quarvex::engines
