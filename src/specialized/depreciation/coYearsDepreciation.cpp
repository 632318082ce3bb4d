/*
 * Holds the shared start of the straight-line, sum-of-years and declining-balance engines. All
 * validation comes first, and only then are the inputs stored and the target list emptied, so each
 * engine's Calculate may rely on checked members.
 */
#include "specialized/depreciation/coYearsDepreciation.h"

#include "specialized/depreciation/DepreciationErrors.h"
#include "specialized/depreciation/ScheduleYears.h"

#include <cmath>

namespace quarvex::engines {

void coYearsDepreciation::Begin(double bookValue, double salvageValue, double recoveryPeriod,
                                std::int32_t placedInService, TDepreciationList& list) {
    RequireUsableInputs(bookValue, recoveryPeriod);
    // Written down to more than it is worth, the asset would depreciate backwards.
    if (!std::isfinite(salvageValue) || salvageValue > bookValue) {
        throw EDepreciation(kSalvageAboveBook);
    }
    // Called only for its check of the day, before any member or the list changes.
    ServiceMonthOf(placedInService);
    bookValue_ = bookValue;
    salvageValue_ = salvageValue;
    recoveryPeriod_ = recoveryPeriod;
    placedInService_ = placedInService;
    list_ = &list;
    list.clear();
}

} // namespace quarvex::engines
