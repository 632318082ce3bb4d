/*
 * Init records the rate, PYR and a view of either periodic or dated flows, and sets Dated to
 * choose the path. Calculate discounts the flows and stores NPV.
 */
#include "finance/cashflow/coNetPV.h"

#include "base/FinanceErrors.h"

#include <cfloat>
#include <cmath>

namespace quarvex::engine {

void coNetPV::Init(dates::DayNumber startDate, std::uint16_t pyr,
                   std::span<const TPeriodicCashFlow> flows, long double rate) {
    StartDate = startDate;
    PYR = pyr;
    Rate = rate;
    Dated = 0;
    periodicFlows_ = flows;
    datedFlows_ = {};
    NPV = 0;
}

void coNetPV::Init(dates::DayNumber startDate, std::uint16_t pyr,
                   std::span<const TDatedCashFlow> flows, long double rate) {
    StartDate = startDate;
    PYR = pyr;
    Rate = rate;
    Dated = 1;
    periodicFlows_ = {};
    datedFlows_ = flows;
    NPV = 0;
}

void coNetPV::Calculate() {
    long double value = 0;
    if (Dated != 0) {
        value = npv_.DatedNPV(datedFlows_, Rate);
    } else {
        if (PYR == 0) {
            throw EInternalError::NotInitialized();
        }
        // Percent a year becomes a fraction per period: 10 % with PYR 12 is 0.10 / 12, about
        // 0.00833.
        value = npv_.NPV(periodicFlows_, 0, Rate / PYR * 0.01L);
    }
    // A long double result beyond double's range is raised rather than narrowed to infinity.
    if (std::fabs(value) > DBL_MAX) {
        RaiseFinanceError(kFinOutOfRange);
    }
    NPV = static_cast<double>(value);
}

} // namespace quarvex::engine
