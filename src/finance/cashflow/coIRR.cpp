/*
 * Wraps the IRR solver. Init stores a span over periodic or dated flows and clears the last
 * result, and Calculate picks the solver by Dated. InitApr and CalculateApr derive a loan's APR
 * from offset flows, and TryApr tries one start guess from AprStarts at a time. The spans are
 * views, so the caller's flows must outlive the calculation.
 */
#include "finance/cashflow/coIRR.h"

#include "base/FinanceErrors.h"
#include "finance/EngineTypes.h"

#include <cmath>
#include <utility>

namespace quarvex::engine {

namespace {

void RequirePaymentsPerYear(double pyr) {
    // NaN fails !(pyr > 0) along with zero and negative values.
    if (!(pyr > 0) || !std::isfinite(pyr)) {
        throw EInternalError::NotInitialized();
    }
}

} // namespace

void coIRR::Init(std::int32_t value, std::span<const TPeriodicCashFlow> flows, double pyr) {
    Value = value;
    PYR = pyr;
    Dated = 0;
    periodicFlows_ = flows;
    datedFlows_ = {};
    IRR = 0;
    OtherRates.clear();
}

void coIRR::Init(std::int32_t value, std::span<const TDatedCashFlow> flows, double pyr) {
    Value = value;
    PYR = pyr;
    Dated = 1;
    periodicFlows_ = {};
    datedFlows_ = flows;
    IRR = 0;
    OtherRates.clear();
}

void coIRR::Calculate() {
    // Only periodic flows check PYR here; dated flows hand it to the solver as it is.
    if (Dated == 0) {
        RequirePaymentsPerYear(PYR);
    }
    TRatesOfReturn rates = Dated != 0 ? solver_.DatedIRRs(datedFlows_, PYR, IrrStart)
                                      : solver_.IRRs(periodicFlows_, PYR, IrrStart);
    IRR = rates.Rate;
    OtherRates = std::move(rates.OtherRates);
}

void coIRR::InitApr(std::span<const TOffsetCashFlow> flows, double offset, double pyr) {
    offsetFlows_ = flows;
    Offset = offset;
    PYR = pyr;
    IRR = 0;
}

void coIRR::CalculateApr() {
    for (const double guess : AprStarts) {
        if (TryApr(guess)) {
            return;
        }
    }
    throw EFinError::CantDeriveApr();
}

bool coIRR::TryApr(long double guess) {
    RequirePaymentsPerYear(PYR);
    try {
        IRR = solver_.AprIRR(offsetFlows_, Offset, PYR, guess);
    } catch (const EFinError&) {
        return false;
    }
    // A rate of 100 % or more in either direction is rejected, but it stays in IRR until a later
    // guess overwrites it.
    return std::fabs(IRR) < 100;
}

} // namespace quarvex::engine
